/*
 * Binds the marks of the dialog to a set of the caller, which is read at the start and written
 * only on OK.
 */
#include "whocat/assign/WhocatAssignmentDialog.h"

#include <QPushButton>

WhocatAssignmentDialog::WhocatAssignmentDialog(HelpContext context, QWidget* parent, const QString& title, Lists lists,
                                               WhoCatBitSet& set)
    : WhocatDialog(context, parent, title, "Show ass&ignment", std::move(lists))
    , m_set(set)
{
    // This also sets the state of OK for the first time, as calls from the base constructor do not
    // reach the override of UpdateButtons.
    SetSelection(set);
}

void WhocatAssignmentDialog::AllowAdding()
{
    CreateAddButton([this](const OXWhoCatItem& item) { SetSelection(Selection() | item.AsSet()); });
}

void WhocatAssignmentDialog::RequireSelection()
{
    m_requiresSelection = true;
    UpdateButtons();
}

void WhocatAssignmentDialog::DisableShowAssignment()
{
    // UpdateButtons leaves this button alone, so it stays grey.
    ShowButton()->setEnabled(false);
}

bool WhocatAssignmentDialog::CanClose()
{
    // With 1 and 9 in the set, 1 and 2 offered and only 2 marked, the set becomes 2 and 9.
    if (!IsReadOnly())
        m_set = OXWhoCatFilter(Offered()).Merge(Selection(), m_set);
    return true;
}

void WhocatAssignmentDialog::UpdateButtons()
{
    WhocatDialog::UpdateButtons();
    const bool lacksSelection = m_requiresSelection && Selection().IsEmpty();
    Button(QDialogButtonBox::Ok)->setEnabled(!IsReadOnly() && !lacksSelection);
}

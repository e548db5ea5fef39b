/*
 * Shows the expense type names in two columns and writes them to the working copy when the dialog
 * is accepted. The row of an edit box is the index of its type, both when the boxes are made and
 * when CanClose reads them back.
 */
#include "setup/OXExpenseTypesSetup.h"

#include "controls/edits/OXEdit.h"
#include "engine/tables/NameTable.h"
#include "os/Messages.h"
#include "setup/SetupControls.h"
#include "setup/SetupHelp.h"
#include "setup/SetupTables.h"

#include <QBoxLayout>
#include <QLabel>

namespace {
constexpr int MaxNameLength = 24;
}

OXExpenseTypesSetup::OXExpenseTypesSetup(QWidget* parent, OXExpenseType& types)
    : OXDialog(help::ExpenseTypeSetup, parent, "Setup Expense Types")
    , m_types(types)
{
    QList<FormRow> rows;
    for (int index = 0; index < OXExpenseType::Count; ++index) {
        m_edits << CreateEdit(QString("type%1").arg(index + 1), MaxNameLength, types.GetName(index));
        // The first FixedCount types can be seen but not renamed.
        m_edits.last()->setEnabled(index >= OXExpenseType::FixedCount);
        rows << FormRow{QString("%1.").arg(index + 1), m_edits.last()};
    }
    Body()->addWidget(CreateLabel("Use this dialog to change the expense type names. Changing a name will also\n"
                                  "change all existing entries assigned to that expense type."));
    Body()->addLayout(TwoColumnForm(rows));
}

bool OXExpenseTypesSetup::CanClose()
{
    // Starts past the fixed types, whose boxes are disabled, so their names are not set again.
    for (int index = OXExpenseType::FixedCount; index < m_edits.size(); ++index)
        m_types.SetName(index, m_edits[index]->text());
    return Succeeded(m_types.WriteChanges(), text::SettingsNotSaved);
}

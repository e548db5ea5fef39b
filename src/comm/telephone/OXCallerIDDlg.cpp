#include "comm/telephone/OXCallerIDDlg.h"

#include "comm/telephone/CallerLookup.h"
#include "engine/OXDatabase.h"
#include "entry/StartEntryDialog.h"
#include "shell/OXSelectionMgr.h"
#include "shell/Shell.h"
#include "shell/ViewList.h"
#include "ui/Controls.h"
#include "ui/MessageBoxes.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr HelpContext CallerIdHelp{660};
constexpr int MaxNumberLength = 20;
constexpr int ListWidth = 380;

} // namespace

OXCallerIDDlg::OXCallerIDDlg(QWidget* parent)
    : OXDialog(CallerIdHelp, parent, "Caller ID", QDialogButtonBox::Cancel)
    , m_number(Named<QLineEdit>("number"))
    , m_callers(Named<QListWidget>("callers"))
{
    m_number->setMaxLength(MaxNumberLength);
    m_callers->setMinimumWidth(ListWidth);
    // Enter in the number looks it up, rather than closing the dialog.
    auto* find = Named<QPushButton>("find", "&Find");
    find->setDefault(true);
    connect(find, &QPushButton::clicked, this, &OXCallerIDDlg::Find);
    Body()->addLayout(Row({Form({{"Phone Number:", m_number}}), find}));
    Body()->addWidget(m_callers);

    AddButton("add", "A&dd", [this] { Add(); });
    m_modify = AddButton("modify", "&Modify", [this] { Modify(); });
    m_modify->setEnabled(false);
    connect(m_callers, &QListWidget::itemSelectionChanged, this, &OXCallerIDDlg::OnSelectionChanged);
    connect(m_callers, &QListWidget::itemDoubleClicked, this, &OXCallerIDDlg::Modify);
}

void OXCallerIDDlg::Find()
{
    m_callers->clear();
    const QString number = m_number->text().trimmed();
    const int matches =
        number.isEmpty() ? 0 : FillCallerList(*m_callers, FindCallersByNumber(CurrentDatabase(), number), false);
    if (matches == 0) {
        ErrorBeep();
        m_modify->setEnabled(false);
        m_number->setFocus();
        return;
    }
    m_callers->setCurrentRow(0);
    m_modify->setEnabled(true);
    m_callers->setFocus();
}

void OXCallerIDDlg::OnSelectionChanged()
{
    m_modify->setEnabled(!m_callers->selectedItems().isEmpty());
}

void OXCallerIDDlg::CloseForEntry()
{
    done(Accepted);
    Selection().Clear();
}

void OXCallerIDDlg::Add()
{
    CloseForEntry();
    StartNewEntry(EntryType::Address);
}

void OXCallerIDDlg::Modify()
{
    const QListWidgetItem* item = m_callers->currentItem();
    if (!item || !m_modify->isEnabled())
        return;
    const EntryId id = item->data(Qt::UserRole).toInt();
    CloseForEntry();
    static_cast<void>(StartModifyEntry(id));
}

/// Without an open database there is nothing to look in, and the dialog does not open.
void RunCallerIdDialog(QWidget* parent)
{
    if (CurrentDatabase().IsOpen())
        OXCallerIDDlg(parent).exec();
}

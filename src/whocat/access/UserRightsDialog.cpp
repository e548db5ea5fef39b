/*
 * Shows a list of users, marks those who have a right and stores the marks on OK. A subclass
 * supplies the table and the meaning of the right, and calls ShowRights at the end of its
 * constructor.
 */
#include "whocat/access/UserRightsDialog.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "whocat/lists/OXListBoxSpeller.h"
#include "whocat/lists/OXWhoCatListBox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTimer>

UserRightsDialog::UserRightsDialog(HelpContext context, QWidget* parent, const QString& title, const QString& prompt,
                                   const WhoCatBitSet& users)
    : OXDialog(context, parent, title)
    , m_list(new OXWhoCatListBox("list"))
{
    m_list->Fill(CurrentDatabase().WhoCat().ItemsOf(WhoCatFamily::Assignees, users));
    Body()->addLayout(Column({CreateWrappedLabel(prompt), m_list}));
    new OXListBoxSpeller({m_list}, this);
    setMinimumWidth(CaptionWidth(*this));
}

void UserRightsDialog::ShowRights()
{
    if (!Succeeded(Table().Load())) {
        // The dialog is still being constructed and does not run yet, so the rejection waits for
        // its event loop.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    WhoCatBitSet holders;
    for (const int user : m_list->Offered().Users())
        holders.SetUser(user, HasRight(user));
    m_list->SetSelection(holders);
}

bool UserRightsDialog::CanClose()
{
    const Result result = StoreRights();
    // Changes that were not stored are dropped, so that another OK does not build on them.
    if (result != Result::Ok)
        Table().DiscardChanges();
    return Succeeded(result);
}

Result UserRightsDialog::StoreRights()
{
    // The table is reserved before it is changed and written last; the first step that fails ends
    // the sequence.
    KV_TRY(Table().Lock());
    KV_TRY(SetRights(m_list->Offered(), m_list->Selection()));
    return Table().WriteChanges();
}

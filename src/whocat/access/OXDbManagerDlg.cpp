/*
 * Offers the users except the guest, with the present manager preselected, and writes the choice
 * to the settings on closing.
 */
#include "whocat/access/OXDbManagerDlg.h"

#include "engine/DatabaseSettings.h"
#include "os/Messages.h"
#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/access/OXSharedWhoNamesListBox.h"

#include <QBoxLayout>
#include <QLabel>

OXDbManagerDlg::OXDbManagerDlg(QWidget* parent, DatabaseSettings& settings)
    : OXDialog(help::DatabaseManager, parent, "Database Manager")
    , m_settings(settings)
    , m_list(new OXSharedWhoNamesListBox(*this, UsersBut({GuestUser}), settings.GetManager()))
{
    Body()->addLayout(Column({CreateLabel("Selected user will be the database manager"), m_list}));
}

bool OXDbManagerDlg::CanClose()
{
    const std::optional<int> user = m_list->ChosenUser();
    // With no user chosen the dialog closes without a change, while a failed change keeps it open.
    return !user || Succeeded(m_settings.SetManager(*user));
}

#include "whocat/access/OXDbManagerDlg.h"

#include "engine/OXDatabase.h"
#include "engine/tables/DatabaseSettings.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/access/OXSharedWhoNamesListBox.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

Result StoreManager(int user)
{
    DatabaseSettings settings(Database());
    KV_TRY(settings.Lock());
    KV_TRY(settings.SetManager(user));
    return settings.WriteChanges();
}

} // namespace

OXDbManagerDlg::OXDbManagerDlg(QWidget* parent)
    : OXDialog(help::DatabaseManager, parent, "Database Manager")
    , m_list(new OXSharedWhoNamesListBox(*this, UsersBut({GuestUser}), Database().Settings().GetManager()))
{
    Body()->addLayout(Column({CreateLabel("Selected user will be the database manager"), m_list}));
}

bool OXDbManagerDlg::CanClose()
{
    const std::optional<int> user = m_list->ChosenUser();
    return !user || Succeeded(StoreManager(*user));
}

#include "whocat/access/OXWhoCanAddModSharedWhoCatDlg.h"

#include "engine/DatabaseSettings.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "shell/Shell.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/access/OXSharedWhoNamesListBox.h"

namespace {

/// The users whose right does not follow from their role.
WhoCatBitSet OrdinaryUsers()
{
    return UsersBut(
        {SupervisorUser, GuestUser, CurrentDatabase().Settings().GetManager(), CurrentDatabase().CurrentUser()});
}

} // namespace

OXWhoCanAddModSharedWhoCatDlg::OXWhoCanAddModSharedWhoCatDlg(QWidget* parent)
    : UserRightsDialog(help::SharedCategoryRights, parent, "Shared Category Rights",
                       "Selected users will be allowed to add and modify shared categories", OrdinaryUsers())
    , m_rights(CurrentDatabase())
{
    ShowRights();
}

Result OXWhoCanAddModSharedWhoCatDlg::SetRights(const WhoCatBitSet&, const WhoCatBitSet& holders)
{
    // A manager's own right goes with the office, so none is kept for those who are not listed.
    for (const int user : CurrentDatabase().Users().AllUsers().Users())
        m_rights.SetCanAddModifyShared(user, holders.HasUser(user));
    return Result::Ok;
}

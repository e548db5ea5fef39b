/*
 * Shows the other users with their rights to the current user's schedule, and writes the choice
 * back through m_rights.
 */
#include "whocat/access/KVWhoCanScheduleDlg.h"

#include "engine/OXDatabase.h"
#include "shell/Shell.h"
#include "whocat/access/OXSharedWhoNamesListBox.h"

KVWhoCanScheduleDlg::KVWhoCanScheduleDlg(QWidget* parent)
    : UserRightsDialog(help::None, parent, "Who Can Schedule the Current User",
                       "Selected users will be allowed to view and modify the current user's schedule",
                       UsersBut({CurrentDatabase().CurrentUser()}))
    , m_rights(CurrentDatabase(), CurrentDatabase().CurrentUser())
{
    // Called here, not in the base constructor, because HasRight needs m_rights, which is built
    // after the base.
    ShowRights();
}

Result KVWhoCanScheduleDlg::SetRights(const WhoCatBitSet& listed, const WhoCatBitSet& holders)
{
    // Writes false for unselected users too, which withdraws a right they had.
    for (const int user : listed.Users())
        m_rights.Set(user, holders.HasUser(user));
    return Result::Ok;
}

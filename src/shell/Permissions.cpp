/*
 * Decides from the current database and its user's access whether entries may be changed,
 * messaging used or data imported; the Check functions also tell the user when not.
 */
#include "shell/Permissions.h"

#include "engine/OXDatabase.h"
#include "engine/record/UserAccess.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "shell/ShellTexts.h"

bool MayChangeEntries()
{
    // The access is consulted only once a database is open.
    return CurrentDatabase().IsOpen() && CurrentDatabase().Access().CanAdd();
}

bool CheckMessagingAllowed()
{
    if (!CurrentDatabase().IsNetwork())
        ShowInformation(text::NetworkDatabaseRequired, text::ProductName);
    else if (CurrentDatabase().Access().IsGuest())
        ShowInformation(text::MembershipRequired, text::ProductName);
    else
        return true;
    return false;
}

bool CheckImportAllowed()
{
    const bool allowed = MayChangeEntries();
    if (!allowed)
        ShowWarning(text::MembershipRequired, text::ProductName);
    return allowed;
}

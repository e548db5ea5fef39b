/*
 * Opens another entry by activating its dialog if there is one and starting a modification
 * otherwise, and asks before a deletion.
 */
#include "entry/links/OtherEntries.h"

#include "os/Messages.h"
#include "shell/EntryDialogList.h"
#include "shell/EntryMessages.h"
#include "shell/Services.h"

void OpenOtherEntry(EntryId id, PackedDateTime day)
{
    if (EntryDialogs().Activate(id))
        return;
    const Result result = EntryEditing::Get()->ModifyEntry(id, day);
    // Cancelling is no failure, so it brings no message.
    if (result != Result::Ok && result != Result::Cancelled)
        ShowEntriesInUseMessage("Modify", 1, "Modify");
}

bool ConfirmDelete(const QString& what)
{
    return AskYesNo(QString("Are you sure you want to delete %1?").arg(what));
}

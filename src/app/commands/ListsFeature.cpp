/*
 * Binds Position Note to its dialog, and passes on the user's response to a message, or nothing
 * when that dialog is cancelled.
 */
#include "app/commands/ListsFeature.h"

#include "shell/Shell.h"
#include "views/messages/EmailFinishDlg.h"
#include "views/notebook/OXPositionDlg.h"

namespace {

void CmPositionNote()
{
    // Read before the commit, so the dialog gets the note that was selected when the command
    // began.
    const EntryId note = Selection().FirstEntryId();
    ActiveView()->CommitEditorText();
    OXPositionDlg(MainWindow(), note).Execute();
}

} // namespace

ListsFeature::ListsFeature()
{
    Commands().Bind(Command::PositionNote, CmPositionNote);
}

std::optional<MessageResponse> ListsFeature::ShowIncomingMessage(IncomingKind kind, EntryType type)
{
    EmailFinishDlg dialog(MainWindow(), kind, type);
    return dialog.Execute() ? std::optional(dialog.Response()) : std::nullopt;
}

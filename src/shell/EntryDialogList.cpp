/*
 * Keeps plain pointers to the open entry dialogs and settles their unsaved changes before an
 * action goes on. Saving or deleting a dialog can alter the list, so the loops run over the copy
 * that All returns, and CheckUnsavedEntryDialogs asks Contains before it uses a pointer from that
 * copy.
 */
#include "shell/EntryDialogList.h"

#include "os/Messages.h"
#include "shell/EntryMessages.h"
#include "shell/Services.h"
#include "shell/Shell.h"

namespace {

Answer AskToSave(const QString& action)
{
    const QString question = "At least one entry is being modified or added. Do you want to save before %1?";
    const Answer answer = AskYesNoCancel(question.arg(action));
    // Declining this second question counts as Cancel, so the changes stay.
    if (answer == Answer::No && !AskYesNo("Are you sure you want to lose your changes?"))
        return Answer::Cancel;
    return answer;
}

} // namespace

EntryDialog::~EntryDialog()
{
    if (Shell::Exists())
        EntryDialogs().Remove(*this);
}

void EntryDialogList::Add(EntryDialog& dialog)
{
    m_dialogs.push_back(&dialog);
}

void EntryDialogList::Remove(EntryDialog& dialog)
{
    // A dialog that was taken off earlier erases nothing when its destructor calls again, and no
    // window is raised.
    if (std::erase(m_dialogs, &dialog) > 0 && !IsEmpty())
        BringToTop(m_dialogs.front()->Window());
}

bool EntryDialogList::Contains(const EntryDialog* dialog) const
{
    return std::ranges::find(m_dialogs, dialog) != m_dialogs.end();
}

bool EntryDialogList::Activate(EntryId id) const
{
    const auto found = std::ranges::find(m_dialogs, id, &EntryDialog::EditedEntry);
    // Dialogs for new entries report NoEntry too, so a search for it could bring up an unrelated
    // one.
    if (id == NoEntry || found == m_dialogs.end())
        return false;
    BringToTop((*found)->Window());
    return true;
}

void OpenEntry(EntryId id, PackedDateTime day)
{
    if (EntryDialogs().Activate(id))
        return;
    const Result result = EntryEditing::Require().ModifyEntry(id, day);
    if (result != Result::Ok && result != Result::Cancelled)
        ShowEntriesInUseMessage("Modify", 1, "Modify");
}

bool CheckUnsavedEntryDialogs(const QString& action)
{
    EntryDialogList& dialogs = EntryDialogs();
    if (dialogs.IsEmpty())
        return true;

    const Answer answer = AskToSave(action);
    // The answer covers the dialogs that the user was asked about. Saving one may close another, or open a new one,
    // such as a reply: that one waits for the user, and so does the action.
    for (EntryDialog* asked : dialogs.All()) {
        if (!dialogs.Contains(asked))
            continue;
        if (answer == Answer::Cancel || !asked->SaveOrDiscard(answer == Answer::Yes)) {
            BringToTop(asked->Window());
            return false;
        }
        // A dialog may have closed without being deleted yet. Off the list, it no longer counts in
        // the IsEmpty test below.
        if (dialogs.Contains(asked))
            dialogs.Remove(*asked);
    }
    if (dialogs.IsEmpty())
        return true;
    BringToTop(dialogs.All().front()->Window());
    return false;
}

void DiscardEntryDialogs()
{
    for (EntryDialog* dialog : EntryDialogs().All()) {
        QWidget& window = dialog->Window();
        dialog->SaveOrDiscard(false);
        delete &window;
    }
}

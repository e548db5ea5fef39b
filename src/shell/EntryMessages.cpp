/*
 * Puts together the questions and the report that commands on entries show, from a verb, a count
 * and a noun that suits the active view.
 */
#include "shell/EntryMessages.h"

#include "os/Messages.h"
#include "shell/ViewList.h"

namespace {

QString EntriesNoun(int count)
{
    if (ActiveViewType() == ViewType::Messages)
        return count == 1 ? "message" : "messages";
    return count == 1 ? "entry" : "entries";
}

} // namespace

bool ConfirmEntryAction(const QString& action, int count)
{
    // With "Delete", 3 and the Messages view, the user reads "Are you sure you want to Delete 3
    // messages from the database?"
    const QString ending = action.compare("Delete", Qt::CaseInsensitive) == 0 ? " from the database?" : "?";
    return AskYesNo(QString("Are you sure you want to %1 %2 %3").arg(action).arg(count).arg(EntriesNoun(count)) +
                    ending);
}

bool ConfirmDelete(const QString& what)
{
    return AskYesNo(QString("Are you sure you want to delete %1?").arg(what));
}

void ShowEntriesInUseMessage(const QString& action, int count, const QString& right)
{
    ShowInformation(
        QString("Unable to %1 %2 entry(s) - entry in use, or no %3 rights.").arg(action).arg(count).arg(right));
}

// The question before a command on entries, and the report of those that it could not change.
#pragma once

#include <QString>

/// `action` is a verb: "Delete", "Finish" or "Modify".
[[nodiscard]] bool ConfirmEntryAction(const QString& action, int count);

/// `what` is a name, or such as "this entry".
[[nodiscard]] bool ConfirmDelete(const QString& what);

/// `right` names the right that the action needs: "Delete" or "Modify".
void ShowEntriesInUseMessage(const QString& action, int count, const QString& right);

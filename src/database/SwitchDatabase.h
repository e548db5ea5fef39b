// The steps that every change from one database to another shares.
#pragma once

#include <QString>

/// Empty when no database is open.
QString OpenDatabasePath();

/// Ends a pending link and closes the views. Tells the user when one of them refuses.
[[nodiscard]] bool CloseViewsForDatabaseChange();

/// Goes back to the database that was open before a failed change, if there was one. Returns whether it is open.
bool ReopenDatabase(const QString& previousPath);

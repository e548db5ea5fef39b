// Whether the databases that a random run leaves behind are sound.
#pragma once

#include <QStringList>

/// Looks at every database below the folder: its files are whole and the engine's integrity check passes, and, where
/// it can log in without a password, every entry that a search of everything finds can be read. Returns the faults.
QStringList CheckDatabasesBelow(const QString& folder, QStringList* checked = nullptr);

// The program's directory, what else is installed there, and whether it holds a newer organizer.
#pragma once

#include <QString>
#include <QVersionNumber>

/// Tells other programs, through the profile files, where the organizer is and that it serves a fax phone book.
void RegisterProgramPaths();

/// The installation that the profile names, when it holds the program; otherwise the running program's directory.
QString FindProgramDirectory();

bool AddOnPackPresent();

/// The version of a copy of the organizer, read without running it. Null for any other file.
QVersionNumber GetFileVersion(const QString& path);

/// Offers to exit when the program directory holds a newer version. Returns whether to go on.
[[nodiscard]] bool CheckForNewerVersion();

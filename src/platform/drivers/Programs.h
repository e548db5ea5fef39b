// Starting other programs, always with a list of arguments and never through a shell.
#pragma once

#include "os/Result.h"

#include <QIcon>
#include <QStringList>

/// The program and its arguments. `commandLine` is a program's path, which may hold blanks, a command with arguments
/// and double quotes, or the path of a .desktop file.
QStringList CommandWords(const QString& commandLine);

/// Lets the program run on by itself. FileNotFound when there is no such program.
Result StartProgram(const QStringList& words);

/// What the desktop calls the program, and its picture, which may be null.
QString ProgramTitle(const QString& commandLine);
QIcon ProgramIcon(const QString& commandLine);

/// The user's web browser; empty when there is none.
QStringList DefaultBrowserCommand();

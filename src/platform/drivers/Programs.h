// Starting other programs, always with a list of arguments and never through a shell.
#pragma once

#include "os/Result.h"

#include <QIcon>
#include <QStringList>

#include <functional>

/// The program and its arguments. `commandLine` is a program's path, which may hold blanks, a command with arguments
/// and double quotes, or the path of a .desktop file.
QStringList CommandWords(const QString& commandLine);

/// Lets the program run on by itself. FileNotFound when there is no such program.
Result StartProgram(const QStringList& words);

/// Hands an absolute path or an address to the program that the desktop has for it, through the desktop's opener.
/// The opener may stay until that program ends, so its answer comes later, and `failed` hears only of a failure:
/// FileNotFound, NotFound when no program takes such a file or address, Failed when the opener could not run.
void OpenWithDesktop(const QString& target, std::function<void(Result)> failed);

/// What the desktop calls the program, and its picture, which may be null.
QString ProgramTitle(const QString& commandLine);
QIcon ProgramIcon(const QString& commandLine);

/// The user's web browser; empty when there is none.
QStringList DefaultBrowserCommand();

// What the program was asked to do by its arguments.
#pragma once

#include <QStringList>

struct CommandLine {
    /// Absolute and without an extension, or empty.
    QString databasePath;
    QString userName;
    /// No main window, and no database but the one named.
    bool popupMode = false;
    bool exitAfterStart = false;
};

/// `arguments` does not hold the program's own name. Unknown options are ignored.
CommandLine ParseCommandLine(const QStringList& arguments);

/*
 * Turns the arguments into a CommandLine in one pass, testing each first as a database file, then
 * as an option, then as the user name. The last argument that gives a path wins, while the first
 * user name is kept. Popup mode is decided afterwards from the first argument alone.
 */
#include "app/CommandLine.h"

#include "engine/DatabaseFiles.h"
#include "os/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr QStringView ExitOption = u"dbnmh:";
constexpr int MaxUserNameLength = 20;

bool IsOption(const QString& argument)
{
    return argument.startsWith('-') || argument.startsWith('/');
}

QString ResolveDatabasePath(const QString& given)
{
    const QFileInfo file(given);
    // Without a base name there is no database to name, so a bare "-p" gives an empty path.
    // Otherwise only the last extension is dropped: "sales.old.x" becomes "sales.old", in the
    // files directory because it has no slash.
    if (file.completeBaseName().isEmpty())
        return {};
    const QDir directory(given.contains('/') ? file.absolutePath() : Paths::FilesDirectory());
    return directory.filePath(file.completeBaseName());
}

/// A file manager or a shell hands over a file of the database itself, and its path may begin with a slash.
bool NamesDatabaseFile(const QString& argument)
{
    const QFileInfo file(argument);
    const QString extension = '.' + file.suffix().toLower();
    return file.isFile() &&
           std::ranges::find(DatabaseFiles::Extensions, extension) != std::end(DatabaseFiles::Extensions);
}

void TakeOption(CommandLine& commandLine, const QString& option)
{
    // Text that is not a number converts to 0, so "-dbnmh:1" asks for the exit and "-dbnmh:" does
    // not.
    if (option.startsWith(ExitOption))
        commandLine.exitAfterStart = option.mid(ExitOption.size()).toInt() != 0;
    else if (option.startsWith('p', Qt::CaseInsensitive) || option.startsWith('x', Qt::CaseInsensitive))
        commandLine.databasePath = ResolveDatabasePath(option.mid(1));
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine commandLine;
    for (const QString& argument : arguments) {
        if (NamesDatabaseFile(argument))
            commandLine.databasePath =
                QFileInfo(argument).absoluteDir().filePath(QFileInfo(argument).completeBaseName());
        else if (IsOption(argument))
            TakeOption(commandLine, argument.mid(1));
        else if (commandLine.userName.isEmpty())
            commandLine.userName = argument.left(MaxUserNameLength);
    }
    const QString first = arguments.value(0);
    // The letter is matched in lower case only: "-psales" names the database and sets popup mode,
    // while "-Psales" and "-xsales" just name it.
    commandLine.popupMode = IsOption(first) && first.mid(1).startsWith('p');
    return commandLine;
}

#include "drivers/Programs.h"

#include "os/ProfileFile.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int QueryTimeoutMs = 5000;

bool IsDesktopFile(const QString& path)
{
    return path.endsWith(".desktop") && QFileInfo(path).isFile();
}

QString DesktopValue(const QString& path, const QString& key)
{
    return ProfileFile(path).ReadString("Desktop Entry", key);
}

QString ProgramName(const QString& commandLine)
{
    return QFileInfo(CommandWords(commandLine).value(0)).fileName();
}

} // namespace

QStringList CommandWords(const QString& commandLine)
{
    if (IsDesktopFile(commandLine)) {
        static const QRegularExpression withoutPlaceholder("^(?!%[a-zA-Z]$)");
        return QProcess::splitCommand(DesktopValue(commandLine, "Exec")).filter(withoutPlaceholder);
    }
    return QFileInfo(commandLine).isFile() ? QStringList(commandLine) : QProcess::splitCommand(commandLine);
}

Result StartProgram(const QStringList& words)
{
    const QString program = words.value(0);
    if (!QFileInfo::exists(program) && QStandardPaths::findExecutable(program).isEmpty())
        return Result::FileNotFound;
    return QProcess::startDetached(program, words.mid(1)) ? Result::Ok : Result::Failed;
}

QString ProgramTitle(const QString& commandLine)
{
    return IsDesktopFile(commandLine) ? DesktopValue(commandLine, "Name") : ProgramName(commandLine);
}

QIcon ProgramIcon(const QString& commandLine)
{
    const QString name = IsDesktopFile(commandLine) ? DesktopValue(commandLine, "Icon") : ProgramName(commandLine);
    return name.startsWith('/') && QFileInfo::exists(name) ? QIcon(name) : QIcon::fromTheme(name);
}

QStringList DefaultBrowserCommand()
{
    QProcess query;
    query.start("xdg-settings", {"get", "default-web-browser"});
    query.closeWriteChannel();
    query.waitForFinished(QueryTimeoutMs);
    const QString name = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    const QString desktopFile = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
    if (IsDesktopFile(desktopFile))
        return CommandWords(desktopFile);

    const QString systemBrowser = QStandardPaths::findExecutable("x-www-browser");
    return systemBrowser.isEmpty() ? QStringList() : QStringList(systemBrowser);
}

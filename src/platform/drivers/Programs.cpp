/*
 * Turns a command line, a program path or a .desktop file into words, a title or an icon, and
 * starts programs from such words. CommandWords is the common parser; StartProgram detaches the
 * program and reports only whether it started, while OpenWithDesktop keeps a QProcess to learn how
 * the opener ends. DefaultBrowserCommand asks the desktop for a .desktop file and passes it
 * through CommandWords.
 */
#include "drivers/Programs.h"

#include "os/ProfileFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int QueryTimeoutMs = 5000;

constexpr char DesktopOpener[] = "xdg-open";
/// How the desktop's opener ends when it could not open what it was given.
constexpr int OpenerFileNotFound = 2;
constexpr int OpenerToolNotFound = 3;
constexpr int OpenerActionFailed = 4;

Result OpenerResult(int exitCode, QProcess::ExitStatus status)
{
    if (status != QProcess::NormalExit)
        return Result::Failed;
    switch (exitCode) {
    case 0:
        return Result::Ok;
    case OpenerFileNotFound:
        return Result::FileNotFound;
    // Both are how the opener says that nothing on this desktop takes the file.
    case OpenerToolNotFound:
    case OpenerActionFailed:
        return Result::NotFound;
    default:
        return Result::Failed;
    }
}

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
        // Drops words that are just a field code: "viewer --new %U" becomes viewer and --new. A
        // code inside a longer word, such as --url=%u, stays.
        static const QRegularExpression withoutPlaceholder("^(?!%[a-zA-Z]$)");
        return QProcess::splitCommand(DesktopValue(commandLine, "Exec")).filter(withoutPlaceholder);
    }
    // An existing file is taken whole, so a path with blanks needs no quotes. "/opt/my app/run -x"
    // names no file and is split at its blanks.
    return QFileInfo(commandLine).isFile() ? QStringList(commandLine) : QProcess::splitCommand(commandLine);
}

Result StartProgram(const QStringList& words)
{
    const QString program = words.value(0);
    // Checked beforehand because startDetached tells only success or failure, and a missing
    // program has a result of its own.
    if (!QFileInfo::exists(program) && QStandardPaths::findExecutable(program).isEmpty())
        return Result::FileNotFound;
    return QProcess::startDetached(program, words.mid(1)) ? Result::Ok : Result::Failed;
}

void OpenWithDesktop(const QString& target, std::function<void(Result)> failed)
{
    // Owned by the application, so that it outlives the window that asked; it goes once the opener has ended.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(DesktopOpener);
    opener->setArguments({target});
    // The program that it opens inherits these, and must not fill a pipe that nobody reads.
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    // A crash also ends in this signal, with a status other than NormalExit, so it is reported
    // here and not by the handler below.
    QObject::connect(opener, &QProcess::finished, opener, [opener, failed](int exitCode, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (const Result result = OpenerResult(exitCode, status); result != Result::Ok)
            failed(result);
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
        // A process that failed to start does not emit finished, so this error must be reported
        // and cleaned up here. Handling a crash here too would call `failed` twice.
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        failed(Result::Failed);
    });
    opener->start();
}

QString ProgramTitle(const QString& commandLine)
{
    return IsDesktopFile(commandLine) ? DesktopValue(commandLine, "Name") : ProgramName(commandLine);
}

QIcon ProgramIcon(const QString& commandLine)
{
    const QString name = IsDesktopFile(commandLine) ? DesktopValue(commandLine, "Icon") : ProgramName(commandLine);
    // The Icon key may hold an absolute path or the name of a theme icon.
    return name.startsWith('/') && QFileInfo::exists(name) ? QIcon(name) : QIcon::fromTheme(name);
}

QStringList DefaultBrowserCommand()
{
    QProcess query;
    query.start("xdg-settings", {"get", "default-web-browser"});
    query.closeWriteChannel();
    // Waits up to five seconds. Without a usable answer, the lookup finds no .desktop file and the
    // fallback below is tried.
    query.waitForFinished(QueryTimeoutMs);
    const QString name = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    const QString desktopFile = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
    if (IsDesktopFile(desktopFile))
        return CommandWords(desktopFile);

    const QString systemBrowser = QStandardPaths::findExecutable("x-www-browser");
    return systemBrowser.isEmpty() ? QStringList() : QStringList(systemBrowser);
}

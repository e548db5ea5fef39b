/*
 * Records in the profile files where the program is, and compares the running version with an
 * installed copy. CheckForNewerVersion finds that copy through FindProgramDirectory, reads the
 * version out of the bytes of its program file, and asks the user when it is higher.
 */
#include "os/Installation.h"

#include "os/Messages.h"
#include "os/Paths.h"
#include "os/ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

constexpr char ProgramName[] = "kelvane";
constexpr char SetupProgramName[] = "wssetup.exe";
constexpr char FrameName[] = "KVO21_Frame";
constexpr int MaxVersionLength = 32;

void WriteIfChanged(const ProfileFile& file, const QString& section, const QString& key, const QString& value)
{
    // An unchanged value is not written again, and a failed write only logs a warning.
    if (file.ReadString(section, key) != value && file.WriteString(section, key, value) != Result::Ok)
        qWarning("Cannot write %s", qPrintable(file.Path()));
}

} // namespace

void RegisterProgramPaths()
{
    const QString link = "2,%1 ,KVO_WinFax,WinfaxPhonebook,%2";
    WriteIfChanged(ProfileFile::Private(), "Paths", "Exe", Paths::ProgramDirectory() + '/');
    // Both arguments go in with one call, so a "%2" within the program's path is left as it is.
    WriteIfChanged(ProfileFile::System(), "WfxPbLinks", text::ProductName,
                   link.arg(QCoreApplication::applicationFilePath(), FrameName));
}

QString FindProgramDirectory()
{
    const QString installed = ProfileFile::System().ReadString(text::ProductName, "Path");
    if (!installed.isEmpty() && QDir(installed).exists(ProgramName))
        return QDir::cleanPath(installed);
    return Paths::ProgramDirectory();
}

bool AddOnPackPresent()
{
    return QDir(FindProgramDirectory()).exists("grandel");
}

QVersionNumber GetFileVersion(const QString& path)
{
    QFile file(path);
    // An empty file cannot be mapped and gives a null version, like one that does not open.
    const uchar* mapped = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!mapped)
        return {};
    const QByteArrayView content(mapped, file.size());
    const QByteArray label = VersionLabel();
    const qsizetype position = content.indexOf(label);
    if (position < 0)
        return {};
    const QByteArrayView rest = content.sliced(position + label.size());
    // Parsing stops at the first character that does not fit, so "2.1.4" followed by a null byte
    // and other data gives 2.1.4.
    return QVersionNumber::fromString(QString::fromLatin1(rest.first(qMin(rest.size(), MaxVersionLength))));
}

bool CheckForNewerVersion()
{
    const QString directory = FindProgramDirectory() + '/';
    if (directory == Paths::ProgramDirectory() + '/')
        return true;
    // A null version sorts below every other, so a program file without the label never raises the
    // question.
    if (GetFileVersion(directory + ProgramName) <= QVersionNumber::fromString(ProductVersion()))
        return true;

    const QString question =
        QFile::exists(directory + SetupProgramName)
            ? QString("An updated version of Kelvane Organizer is available,\nand can be retrieved by running "
                      "%1wssetup.exe.\n\nExit program?")
                  .arg(directory)
            : QString("An updated version of Kelvane Organizer exists in %1.\n\nExit program?").arg(directory);
    // Yes means exit and gives false; with every other answer the program goes on.
    return ShowMessage({question, "Updated Version Detected", MessageKind::Warning, MessageButtons::YesNo}) !=
           Answer::Yes;
}

/*
 * Opens an attachment in one of three ways: by its own command line when it has one, directly when
 * the file is a program, and otherwise through the desktop. LaunchAttachment picks the way, and
 * the helpers above it start the process or turn a failure into a message. The caller gets nothing
 * back, so a failure shows only as one of the four fixed texts.
 */
#include "entry/attachments/LaunchAttachment.h"

#include "drivers/Programs.h"
#include "engine/record/OXAttachment.h"
#include "os/Messages.h"

#include <QDir>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr char FileNotFound[] = "File was not found.";
constexpr char PathNotFound[] = "Path was not found.";
constexpr char NoAssociation[] = "No association exists for the specified file type.";
constexpr char LaunchFailed[] = "System was unable to launch file.";

void Start(const QString& program, const QStringList& arguments)
{
    if (QProcess::startDetached(program, arguments))
        return;
    // startDetached tells only that it failed, so the cause is looked up afterwards, both as a
    // path and among the programs on the search path.
    const bool exists = QFileInfo::exists(program) || !QStandardPaths::findExecutable(program).isEmpty();
    ShowInformation(exists ? LaunchFailed : FileNotFound);
}

void StartCommandLine(const QString& start, const QString& file, const QStringList& parameters)
{
    // The path of a program needs no quotes when it stands alone.
    const QStringList words = QFileInfo(start).isFile() ? QStringList{start} : QProcess::splitCommand(start);
    // A relative name such as "-v" goes out as "./-v", which the program reads as a path.
    const QString notAnOption = file.startsWith('-') ? "./" + file : file;
    // Start "viewer -x", file "a.txt" and parameter "-p" run as: viewer -x a.txt -p.
    Start(words.value(0), words.mid(1) + QStringList{notAnOption} + parameters);
}

void ReportOpenFailure(Result result)
{
    switch (result) {
    case Result::FileNotFound:
        ShowInformation(FileNotFound);
        break;
    case Result::NotFound:
        ShowInformation(NoAssociation);
        break;
    default:
        ShowInformation(LaunchFailed);
        break;
    }
}

/// The permission alone does not tell, since network mounts often give it to every file.
bool IsProgram(const QFileInfo& file)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    return file.isExecutable() &&
           (type.inherits("application/x-executable") || type.inherits("application/x-sharedlib"));
}

} // namespace

void LaunchAttachment(const OXAttachment& attachment)
{
    const QFileInfo file(attachment.file);
    const QStringList parameters = QProcess::splitCommand(attachment.parameters);
    // The order matters: an attachment with its own command line is started without asking whether
    // the file exists.
    if (attachment.file.isEmpty())
        ShowInformation(FileNotFound);
    else if (!attachment.start.isEmpty())
        StartCommandLine(attachment.start, attachment.file, parameters);
    else if (!file.exists())
        ShowInformation(file.dir().exists() ? FileNotFound : PathNotFound);
    else if (IsProgram(file))
        Start(file.absoluteFilePath(), parameters);
    else
        OpenWithDesktop(file.absoluteFilePath(), ReportOpenFailure);
}

/*
 * Reads an installation's table of translators and runs one of them as a separate program.
 * ListTranslators turns table rows into Translator values; StartTranslator takes a lock, builds
 * the command line from such a value and starts the program without waiting for its end. The lock
 * file in the runtime directory keeps two jobs from running at once.
 */
#include "drivers/IntelliLink.h"

#include "drivers/Programs.h"
#include "os/Files.h"
#include "os/Paths.h"
#include "os/ProfileFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr char TableName[] = "tables.itb";
constexpr char ProgramName[] = "ilxlate";
constexpr char LockName[] = "intellilink.lock";
constexpr uint ImportOnlyFlag = 0x8000;
constexpr int Hexadecimal = 16;

// The numbers by which the translator knows the organizer.
constexpr char ApplicationId[] = "34";
constexpr char ClientCode[] = "669";

QStringList CommandFor(const Translator& translator, TranslatorJob job, const QString& databasePath)
{
    // The system profile may name another directory; the translator's own installation is the
    // fallback.
    const QString directory = ProfileFile::System().ReadString("ILXENG", "INSTALL", translator.installation);
    const QString program = directory + u'/' + ProgramName;
    const QString id = QString::number(translator.id);
    // The source comes before the target, so the two ids change places between import and export.
    if (job == TranslatorJob::Import)
        return {program, "import", id, ApplicationId, ClientCode, databasePath};
    return {program, "export", ApplicationId, id, ClientCode, databasePath};
}

} // namespace

std::vector<Translator> ListTranslators(const QString& installation)
{
    // A row such as "12 8000 Some Name" gives id 12 and a translator that cannot export; lines of
    // another shape are skipped. The lengths keep the id within an int and the flags within 32
    // bits.
    static const QRegularExpression row(R"(^([1-9][0-9]{0,4})[ \t]+([0-9A-Fa-f]{1,8})[ \t]+(\S.{0,30}))",
                                        QRegularExpression::MultilineOption);
    const QString table = QString::fromUtf8(ReadFile(installation + u'/' + TableName).ValueOr({}));

    std::vector<Translator> translators;
    for (const QRegularExpressionMatch& match : row.globalMatch(table)) {
        const uint flags = match.captured(2).toUInt(nullptr, Hexadecimal);
        translators.push_back(
            {match.captured(1).toInt(), match.captured(3).trimmed(), (flags & ImportOnlyFlag) == 0, installation});
    }
    return translators;
}

Result StartTranslator(const Translator& translator, TranslatorJob job, const QString& databasePath)
{
    // The translator inherits the locked file, so the lock lasts exactly as long as its job, even beyond our own end.
    const QByteArray lockPath = QFile::encodeName(Paths::RuntimeDirectory() + u'/' + LockName);
    // Opened without O_CLOEXEC, which would keep the file from the translator.
    const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
    if (lock < 0)
        return ResultFromErrno(errno, Result::Failed);
    // Closing our descriptor does not unlock while the translator holds its inherited copy; if the
    // start fails, it does.
    const auto closeLock = qScopeGuard([lock] { ::close(lock); });
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0)
        return Result::Busy;
    return StartProgram(CommandFor(translator, job, databasePath));
}

#include "engine/DatabaseFiles.h"

#include "engine/DatabaseSettings.h"
#include "engine/Schema.h"
#include "engine/sql/SqlConnection.h"
#include "os/Files.h"
#include "os/ScratchFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char ExistenceExtension[] = ".evl";
constexpr char ListedFiles[] = "*.gvl";
constexpr char JournalExtension[] = ".efl-journal";
constexpr char MarkerContent[] = "Kelvane Organizer database marker, version 1\n";

/// With the journal.
QStringList PresentExtensions(const QString& path)
{
    QStringList extensions = DatabaseFiles::PresentFiles(path);
    if (QFileInfo::exists(path + JournalExtension))
        extensions << JournalExtension;
    return extensions;
}

/// An identifier in double quotes, for a name that a statement cannot bind.
std::string QuotedName(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"").toStdString() + '"';
}

/// Runs one of SQLite's checks, which answers "ok" when it finds nothing wrong.
Result CheckPages(SqlConnection& sql, const std::string& pragma)
{
    SqlStatement check = sql.Query(pragma);
    const bool sound = check.Next() && check.Text(0) == "ok";
    KV_TRY(check.Status());
    return sound ? Result::Ok : Result::Damaged;
}

Result WriteFailure()
{
    return errno == EACCES ? Result::ReadOnly : ResultFromErrno(errno, Result::WriteFailed);
}

Result CreateFile(const QString& name, const QByteArray& content)
{
    QFile file(name);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    if (!file.open(mode, QFile::ReadOwner | QFile::WriteOwner))
        return errno == EEXIST ? Result::AlreadyExists : WriteFailure();
    if (file.write(content) == content.size() && ::fsync(file.handle()) == 0)
        return Result::Ok;
    const Result failure = WriteFailure();
    file.remove();
    return failure;
}

// Not QFile::rename, which falls back on copying.
Result RenameFile(const QString& from, const QString& to)
{
    const bool renamed = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    return renamed ? Result::Ok : WriteFailure();
}

/// For a file or a directory. Without it, a crash could keep a rename and lose the content.
Result FlushToDisk(const QString& name)
{
    return SyncToDisk(name);
}

/// A journal that stayed would be played back into whichever file has the main file's name next.
Result RetireJournal(const QString& path)
{
    const QString journal = path + JournalExtension;
    if (!QFileInfo::exists(journal))
        return Result::Ok;
    // Reading rolls an unfinished write back, so the old data is whole without it. A damaged file has nothing to lose.
    SqlConnection sql;
    const Result opened = sql.Open(QFileInfo(path + DatabaseFiles::MainExtension).absoluteFilePath());
    if ((opened == Result::Ok ? CheckSchema(sql) : opened) == Result::Busy)
        return Result::DatabaseInUse;
    sql.Close();
    return QFile::remove(journal) || !QFileInfo::exists(journal) ? Result::Ok : WriteFailure();
}

bool IsSameFile(const QString& one, const QString& other)
{
    struct stat first {
    }, second{};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(other).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

/// Whether every file of `backup` that is there is the same file as the database's of its extension: then the
/// backup's names are only a second name of the database, and removing them loses nothing.
bool IsOnlyASecondName(const QString& backup, const QString& database)
{
    const QStringList present = PresentExtensions(backup);
    const auto sameFile = [&](const QString& extension) {
        return IsSameFile(backup + extension, database + extension);
    };
    const bool apart = QFileInfo(backup + DatabaseFiles::MainExtension).absoluteFilePath() !=
                       QFileInfo(database + DatabaseFiles::MainExtension).absoluteFilePath();
    return apart && !present.isEmpty() && std::ranges::all_of(present, sameFile);
}

/// Another user who may write the directory could leave a note, so only one of our own folders is believed, but for
/// what can be checked: links that are all the database's own files are a second name of it, which never stays, from
/// whomever the note is. A note that also names the database is of a backup made of links to its files: it is whole
/// once the database's main file is another one, the rebuilt one, and until then it is the database itself under a
/// second name.
void RemovePendingBackup(const QString& folder)
{
    const QFileInfo info(folder);
    const QStringList names =
        QString::fromUtf8(ReadFile(QDir(folder).filePath(DatabaseFiles::PendingBackupNote)).ValueOr({})).split('\n');
    if (names.size() > 1 && IsPlainFileName(names[0]) && IsPlainFileName(names[1]) &&
        IsOnlyASecondName(info.dir().filePath(names[0]), info.dir().filePath(names[1]))) {
        static_cast<void>(DatabaseFiles::Remove(info.dir().filePath(names[0])));
        return;
    }
    if (info.ownerId() != ::geteuid())
        return;
    const QString backup = info.dir().filePath(names.first());
    if (!IsPlainFileName(names.first()))
        return;
    if (names.size() > 1) {
        if (!IsPlainFileName(names[1]))
            return;
        const QString mainFile = backup + DatabaseFiles::MainExtension;
        const QString database = info.dir().filePath(names[1]);
        if (QFileInfo::exists(mainFile) && !IsSameFile(mainFile, database + DatabaseFiles::MainExtension))
            return;
    }
    static_cast<void>(DatabaseFiles::Remove(backup));
}

} // namespace

bool DatabaseFiles::Exists(const QString& path)
{
    return QFileInfo::exists(path + ExistenceExtension);
}

QStringList DatabaseFiles::ListDatabases(const QString& directory)
{
    QStringList names;
    for (const QFileInfo& file :
         QDir(directory).entryInfoList({ListedFiles}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        names << file.completeBaseName();
    return names;
}

Result DatabaseFiles::Create(const QString& path, DatabaseKind kind)
{
    if (!PresentExtensions(path).isEmpty())
        return Result::AlreadyExists;

    QStringList made;
    for (const QString extension : Extensions) {
        const Result result = CreateFile(path + extension, extension == MainExtension ? "" : MarkerContent);
        if (result != Result::Ok) {
            for (const QString& name : made)
                QFile::remove(name);
            return result;
        }
        made << path + extension;
    }
    // Each file's content is on the disk (CreateFile), else a power cut could leave the markers empty. Their names are
    // once the first write of the main file commits: its journal's first sync syncs the folder too.
    SetPermissions(path, kind);
    return Result::Ok;
}

QStringList DatabaseFiles::PresentFiles(const QString& path)
{
    QStringList extensions(std::begin(Extensions), std::end(Extensions));
    for (const char* extension : SideExtensions)
        extensions << extension;
    extensions.removeIf([&](const QString& extension) { return !QFileInfo::exists(path + extension); });
    return extensions;
}

void DatabaseFiles::SetPermissions(const QString& path, DatabaseKind kind)
{
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (kind == DatabaseKind::Network)
        permissions |= QFile::ReadGroup | QFile::WriteGroup;
    for (const QString& extension : PresentExtensions(path))
        QFile::setPermissions(path + extension, permissions);
}

Result DatabaseFiles::Rename(const QString& from, const QString& to)
{
    if (!PresentExtensions(to).isEmpty())
        return Result::AlreadyExists;

    QStringList renamed;
    for (const QString& extension : PresentExtensions(from)) {
        const Result result = RenameFile(from + extension, to + extension);
        if (result != Result::Ok) {
            for (const QString& done : renamed)
                static_cast<void>(RenameFile(to + done, from + done));
            return result;
        }
        renamed << extension;
    }
    QFile::remove(from + LogonExtension);
    // The rename is done once the new names are on the disk: else a power cut soon after could undo some of them.
    const QString toFolder = QFileInfo(to).absolutePath();
    const QString fromFolder = QFileInfo(from).absolutePath();
    Result synced = FlushToDisk(toFolder);
    if (synced == Result::Ok && fromFolder != toFolder)
        synced = FlushToDisk(fromFolder);
    if (synced != Result::Ok) {
        for (const QString& done : renamed)
            static_cast<void>(RenameFile(to + done, from + done));
    }
    return synced;
}

Result DatabaseFiles::Remove(const QString& path)
{
    for (const QString& extension : PresentExtensions(path)) {
        if (!QFile::remove(path + extension))
            return WriteFailure();
    }
    QFile::remove(path + LogonExtension);
    // Else a power cut soon after could bring some of the files back.
    return FlushToDisk(QFileInfo(path).absolutePath());
}

Result DatabaseFiles::CheckIntegrity(const QString& path)
{
    return CheckIntegrity(path, {});
}

Result DatabaseFiles::CheckIntegrity(const QString& path, const QStringList& indexedAtOnce)
{
    for (const char* extension : Extensions) {
        if (QFileInfo(path + extension).size() == 0)
            return Result::Damaged;
    }
    const QString mainFile = QFileInfo(path + MainExtension).absoluteFilePath();
    SqlConnection sql;
    KV_TRY(sql.Open(mainFile));
    KV_TRY(CheckSchema(sql));
    if (indexedAtOnce.isEmpty())
        return CheckPages(sql, "PRAGMA integrity_check(1)");

    // The pages of the whole file, each used once, with every table's rows and constraints, on one connection; the
    // rows of each other table against its indexes on another, beside it.
    std::vector<std::string> tables;
    {
        SqlStatement rows = sql.Query("SELECT name FROM sqlite_schema WHERE type = 'table' AND sql NOT LIKE 'CREATE "
                                      "VIRTUAL %'");
        while (rows.Next()) {
            if (!indexedAtOnce.contains(rows.Text(0)))
                tables.push_back(QuotedName(rows.Text(0)));
        }
        KV_TRY(rows.Status());
    }
    Result tablesChecked = Result::Ok;
    {
        const std::jthread tableChecker([&] {
            SqlConnection other;
            tablesChecked = other.Open(mainFile);
            for (const std::string& table : tables) {
                if (tablesChecked == Result::Ok)
                    tablesChecked = CheckPages(other, "PRAGMA integrity_check(" + table + ')');
            }
        });
        KV_TRY(CheckPages(sql, "PRAGMA quick_check(1)"));
    }
    return tablesChecked;
}

void DatabaseFiles::RemoveAbandonedWork(const QString& directory)
{
    const QDir folder(directory);
    ScratchFolder::RemoveAbandoned(folder.filePath(RebuildStaging), RemovePendingBackup);
    ScratchFolder::RemoveAbandoned(folder.filePath(RestoreStaging));
    ScratchFolder::RemoveAbandoned(folder.filePath(RebuildWork));
}

Result DatabaseFiles::Replace(const QString& from, const QString& to)
{
    SqlConnection sql;
    KV_TRY(sql.Open(QFileInfo(from + MainExtension).absoluteFilePath()));
    SetPermissions(from, DatabaseSettings::StoredKind(sql));
    sql.Close();

    // The main file goes first: the old markers serve it just as well, and a new name is not listed without them.
    QStringList extensions = PresentExtensions(from);
    extensions.removeOne(MainExtension);
    extensions.prepend(MainExtension);
    for (const QString& extension : extensions)
        KV_TRY(FlushToDisk(from + extension));
    KV_TRY(RetireJournal(to));
    for (const QString& extension : extensions)
        KV_TRY(RenameFile(from + extension, to + extension));

    for (const char* extension : SideExtensions) {
        if (!extensions.contains(extension))
            QFile::remove(to + extension);
    }
    return FlushToDisk(QFileInfo(to).absolutePath());
}

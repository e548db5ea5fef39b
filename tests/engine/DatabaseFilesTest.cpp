/*
 * Tests the database as a set of files: creating, renaming and deleting them, opening damaged or
 * foreign ones, and writing where the disk or the folder refuses. Many tests close the database,
 * keep the main file's bytes as `sound`, write back a changed copy and look at what the next open,
 * read, idle moment or integrity check reports. The closing matters, since the file is replaced
 * beneath the program. Damage is found in three ways here: by a read that meets it, by PageCheck
 * reading in the background, and by CheckIntegrity, which also compares indexes with their tables.
 */
#include "engine/locks/KVLogonRegistry.h"
#include "engine/sql/PageCheck.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"
#include "os/Clock.h"
#include "os/Files.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DatabaseFilesTest : public testing::Test {
protected:
    QString MainFile() const { return db.Path() + DatabaseFiles::MainExtension; }
    // Lists whatever shares the base name, sorted by name, so that two listings can be compared
    // directly.
    QStringList Files(const QString& name) const { return QDir(db.Directory()).entryList({name + ".*"}, QDir::Files); }

    // Writes a new note of the greatest length, which needs more room than the file has to spare.
    // It returns the result instead of asserting it, because several callers expect a refusal.
    Result WriteLongNote()
    {
        OXEntry entry(db);
        entry.InitNew(EntryType::Note);
        entry.Record().text = QString(EntryRecord::MaxTextLength, u'x');
        return entry.Write();
    }

    TestDatabase db;
    // Stored before each test begins; that it can still be read shows that a refused or failed
    // operation did no harm.
    const EntryId note = AddEntry(db, EntryType::Note, "precious");
};

} // namespace

TEST_F(DatabaseFilesTest, CreateMakesNinePrivateFilesAndOverwritesNothing)
{
    for (const char* extension : DatabaseFiles::Extensions) {
        const QFileInfo file(db.Path() + extension);
        EXPECT_GT(file.size(), 0) << extension;
        EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther)) << extension;
    }
    const TestDatabase shared(DatabaseKind::Network, "shared");
    // Unlike the private files above, the logon file of a network database must be writable for
    // the group.
    EXPECT_TRUE(QFileInfo(shared.Path() + DatabaseFiles::LogonExtension).permission(QFile::WriteGroup));
    EXPECT_EQ(DatabaseFiles::ListDatabases(db.Directory()), QStringList({"shared", "test"}));

    // The refused creation must leave the existing files as they are, which the reopening and the
    // note confirm.
    EXPECT_EQ(db.Create(db.Path(), DatabaseKind::SingleUser), Result::AlreadyExists);
    ASSERT_OK(db.Open(db.Path()));
    EXPECT_TRUE(EntryExists(db, note));
}

TEST_F(DatabaseFilesTest, RenameAndDeleteTakeAllFilesAndNeedTheDatabaseAlone)
{
    // A further file with the same base name has to move and go along with the others.
    ASSERT_OK(WriteFile(db.Path() + ".bkt", "side"));
    {
        // This second login blocks both operations until the end of the block takes it away.
        const TestDatabase second(db.Path(), "Supervisor");
        EXPECT_EQ(db.Rename(TestPath("new")), Result::DatabaseInUse);
        EXPECT_EQ(db.DeleteDatabase(), Result::DatabaseInUse);
    }
    const TestDatabase occupied(DatabaseKind::SingleUser, "occupied");
    EXPECT_EQ(db.Rename(occupied.Path()), Result::AlreadyExists);
    ASSERT_OK(db.Rename(TestPath("new")));
    EXPECT_THAT(Files("test"), testing::IsEmpty());
    EXPECT_TRUE(Files("new").contains("new.bkt"));

    // A refusal by the listener leaves the database open and usable.
    db.listener.confirmDelete = false;
    EXPECT_EQ(db.DeleteDatabase(), Result::Cancelled);
    EXPECT_TRUE(EntryExists(db, note));
    db.listener.confirmDelete = true;
    ASSERT_OK(db.DeleteDatabase());
    EXPECT_THAT(Files("new"), testing::IsEmpty());
    EXPECT_EQ(db.Open(TestPath("new")), Result::FileNotFound);
}

TEST_F(DatabaseFilesTest, ExclusiveAccessOverlooksOnlyTheOwnLoginAndBarsNewOnes)
{
    // It has the registry open but no login of its own, so the login of `db` is a stranger's to it
    // and bars exclusive access. For `db` the same login is its own and is overlooked.
    KVLogonRegistry outsider;
    ASSERT_OK(outsider.Open(db.Path()));
    EXPECT_FALSE(outsider.AcquireExclusive());

    OXDatabase latecomer(db.listener);
    {
        // Held until the block ends; an open that comes meanwhile is refused and succeeds later.
        const ExclusiveAccess alone = db.Logons().AcquireExclusive();
        ASSERT_TRUE(alone);
        EXPECT_EQ(latecomer.Open(db.Path()), Result::DatabaseInUse);
    }
    EXPECT_FALSE(outsider.AcquireExclusive()) << "the login outlasts its exclusive access";
    EXPECT_OK(latecomer.Open(db.Path()));
}

TEST_F(DatabaseFilesTest, ASnapshotCanReplaceTheMainFile)
{
    ASSERT_OK(db.WriteSnapshot(TestPath("snapshot")));
    const EntryId later = AddEntry(db, EntryType::Note, "later");
    // Closed first, so that the reopening takes everything from the replaced file. Nothing beside
    // it may bring back the note that was added after the snapshot.
    db.Close();
    ASSERT_OK(WriteFile(MainFile(), *ReadFile(TestPath("snapshot"))));
    ASSERT_OK(db.Open(db.Path()));
    EXPECT_TRUE(EntryExists(db, note));
    EXPECT_FALSE(EntryExists(db, later));
}

TEST_F(DatabaseFilesTest, AnUnusableFileIsExplainedAndLeftAlone)
{
    db.Close();
    const QByteArray sound = *ReadFile(MainFile());
    // Places in SQLite's file header: four bytes each for the version and the application id, high
    // byte first.
    constexpr int VersionOffset = 60;
    constexpr int ApplicationOffset = 68;
    // Bytes 62 and 63 are the low half of the version, and 0x0101 makes it at least 257, newer
    // than this program knows. The cut at 200 keeps the header but ruins the rest of the first
    // page, while the cut at 4096 keeps that page whole and ruins those after it.
    const std::pair<QByteArray, Result> cases[] = {
        {"", Result::NotADatabase},
        {QByteArray("A letter to the editor.").repeated(99), Result::NotADatabase},
        {QByteArray(sound).replace(ApplicationOffset, 4, "else"), Result::NotADatabase},
        {QByteArray(sound).replace(VersionOffset + 2, 2, "\x01\x01"), Result::NewerVersion},
        {sound.left(sound.size() / 2), Result::Damaged},
        {sound.left(200).leftJustified(sound.size(), '\xEE'), Result::Damaged},
        {sound.left(4096).leftJustified(sound.size(), '\xEE'), Result::Damaged},
    };
    for (const auto& [content, expected] : cases) {
        ASSERT_OK(WriteFile(MainFile(), content));
        EXPECT_EQ(db.Open(db.Path()), expected) << content.size();
        EXPECT_FALSE(db.IsOpen());
        // A refused open must not have changed a byte, not even to repair something.
        EXPECT_TRUE(*ReadFile(MainFile()) == content);
    }
}

TEST_F(DatabaseFilesTest, DamageToAnyOnePageNeverCrashesOrPassesUnnoticed)
{
    constexpr int PageSize = 4096;
    db.Close();
    const QByteArray sound = *ReadFile(MainFile());
    // Each round ruins a single page of an otherwise sound copy, so damage does not add up from
    // round to round.
    for (qsizetype page = 0; page < sound.size(); page += PageSize) {
        ASSERT_OK(WriteFile(MainFile(), QByteArray(sound).replace(page, PageSize, QByteArray(PageSize, '\xEE'))));
        OXEntry entry(db);
        Result result = db.Open(db.Path());
        if (result == Result::Ok)
            result = entry.ReadById(note);
        // The open and the read did not meet the ruined page, so the text must be right, and the
        // write may still run into it.
        if (result == Result::Ok) {
            EXPECT_EQ(entry.Record().text, "precious");
            result = entry.Write();
        }
        // Ok is allowed, as the page may be one that these steps do not touch. NotADatabase is for
        // the first page, which carries the header.
        EXPECT_THAT(result, testing::AnyOf(Result::Ok, Result::Damaged, Result::NotADatabase)) << page;
        db.Close();
    }
}

TEST_F(DatabaseFilesTest, TheIntegrityCheckFindsAnIndexThatDisagreesWithItsTableInAnyTable)
{
    // The link gives links_by_other a row; an empty index would agree with any definition.
    ASSERT_OK(db.LinkEntries(note, AddEntry(db, EntryType::Note, "other")));
    db.Close();
    ASSERT_OK(DatabaseFiles::CheckIntegrity(db.Path()));
    const QByteArray sound = *ReadFile(MainFile());
    // The index is left as it was made, and said to hold other values: only the comparing of an index with its table
    // tells, as a file damaged in a way that the pages do not show.
    const std::pair<const char*, const char*> changes[] = {
        {"entries_by_date", "CREATE INDEX entries_by_date ON entries (created + 1)"},
        {"links_by_other", "CREATE INDEX links_by_other ON links (other + 1)"},
    };
    for (const auto& [index, made] : changes) {
        ASSERT_OK(WriteFile(MainFile(), sound));
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(MainFile()).constData(), &raw), SQLITE_OK);
        // With writable_schema on, the stored definition changes without a rebuild. The index
        // still holds `created`, while its definition now asks for `created + 1`, so each key is
        // off by one.
        const std::string change = std::string("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = '") + made +
                                   "' WHERE name = '" + index + "';";
        EXPECT_EQ(sqlite3_exec(raw, change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << index;
        sqlite3_close(raw);
        EXPECT_EQ(DatabaseFiles::CheckIntegrity(db.Path()), Result::Damaged) << index;
        // The rebuild's check leaves out only the entries' indexes, which it has just made from their rows.
        if (std::string_view(index) != "entries_by_date")
            EXPECT_EQ(DatabaseFiles::CheckIntegrity(db.Path(), {"entries"}), Result::Damaged) << index;
    }
}

TEST_F(DatabaseFilesTest, TheRebuildsCheckStillReadsEveryPageOfTheEntriesIndexes)
{
    db.Close();
    ASSERT_OK(DatabaseFiles::CheckIntegrity(db.Path(), {"entries"}));
    qint64 rootPage = 0;
    {
        SqlConnection sql;
        ASSERT_OK(sql.Open(MainFile()));
        // If the index is not found this gives 0, which the assertion below stops before it
        // becomes a negative offset. Page 1 is ruled out too, as it holds the schema itself.
        rootPage = sql.QueryNumber("SELECT rootpage FROM sqlite_schema WHERE name = 'entries_by_date'").value_or(0);
    }
    ASSERT_GT(rootPage, 1);
    constexpr int PageSize = 4096;
    const QByteArray sound = *ReadFile(MainFile());
    // SQLite counts pages from 1, so root page 5, for example, begins at byte 4 * 4096 = 16384.
    ASSERT_OK(WriteFile(MainFile(),
                        QByteArray(sound).replace((rootPage - 1) * PageSize, PageSize, QByteArray(PageSize, '\xEE'))));
    EXPECT_EQ(DatabaseFiles::CheckIntegrity(db.Path(), {"entries"}), Result::Damaged);
}

namespace {

/// What the program's idle moments say until the look through the file for damage, which reads on a thread of its
/// own, has told its finding or the time is up.
Result IdleUntilTheFileWasRead(OXDatabase& db)
{
    constexpr int LongestWaitMs = 10000;
    QElapsedTimer waiting;
    waiting.start();
    Result result = Result::Ok;
    // An Ok at the end can also mean that the time ran out, so this suits callers that expect
    // damage.
    while ((result = db.Idle()) == Result::Ok && waiting.elapsed() < LongestWaitMs)
        QThread::msleep(1);
    return result;
}

} // namespace

TEST_F(DatabaseFilesTest, DamageThatTheOpenDoesNotMeetIsFoundOnceTheProgramIsIdle)
{
    constexpr int PageSize = 4096;
    db.Close();
    const QByteArray sound = *ReadFile(MainFile());
    int opened = 0;
    // Begins at the second page, because a file without its header does not open at all.
    for (qsizetype page = PageSize; page < sound.size(); page += PageSize) {
        ASSERT_OK(WriteFile(MainFile(), QByteArray(sound).replace(page, PageSize, QByteArray(PageSize, '\xEE'))));
        if (db.Open(db.Path()) != Result::Ok)
            continue;
        ++opened;
        EXPECT_EQ(IdleUntilTheFileWasRead(db), Result::Damaged) << page;
        // Once is enough: the user has been told.
        EXPECT_EQ(db.Idle(), Result::Ok) << page;
        db.Close();
    }
    // Without this the test would also pass if each damaged copy had been refused by the open.
    EXPECT_GT(opened, 0);

    ASSERT_OK(WriteFile(MainFile(), sound));
    ASSERT_OK(db.Open(db.Path()));
    EXPECT_OK(db.Idle());
    // An Ok from Idle may just mean that the reading is still going on, so the sound file is also
    // checked by a PageCheck that is waited for.
    PageCheck check(MainFile());
    while (!check.IsDone())
        QThread::msleep(1);
    EXPECT_FALSE(check.TakeDamage());
}

TEST_F(DatabaseFilesTest, TheLookForDamageKeepsNoWriterWaitingAndReadsTheFileOnceItIsQuiet)
{
    db.Close();
    SqlConnection writer;
    ASSERT_OK(writer.Open(MainFile()));
    // Held by pointer, so that it can be ended while the check goes on.
    auto transaction = std::make_unique<Transaction>(writer);
    // Changes no value, but takes the write lock and keeps it until the commit.
    transaction->Execute("UPDATE text_index_state SET last_entry = last_entry");
    PageCheck check(MainFile());
    // Well past the quiet that it waits for: a reading begun meanwhile would have ended long ago in a file this small.
    QThread::msleep(600);
    EXPECT_FALSE(check.IsDone());
    EXPECT_OK(transaction->Commit());
    transaction.reset();

    QElapsedTimer waiting;
    waiting.start();
    while (!check.IsDone() && waiting.elapsed() < 10'000)
        QThread::msleep(1);
    EXPECT_TRUE(check.FoundSound());
    EXPECT_FALSE(check.TakeDamage());
}

TEST_F(DatabaseFilesTest, TheWholeFileIsReadOnceADayAndDamageMetByAnyReadIsOfferedMeanwhile)
{
    // Ends when no check is running any more, so Ok can be had without waiting out the ten
    // seconds. Idle comes first in the condition, so that a check which it begins is waited for.
    const auto idleWhileChecking = [this] {
        QElapsedTimer waiting;
        waiting.start();
        Result result = Result::Ok;
        while ((result = db.Idle()) == Result::Ok && db.IsCheckingPages() && waiting.elapsed() < 10'000)
            QThread::msleep(1);
        return result;
    };
    // 150 notes of some 400 characters make about 60,000 bytes, enough pages for one to be ruined
    // without the open meeting it.
    std::vector<EntryId> notes;
    for (int index = 0; index < 150; ++index)
        notes.push_back(AddEntry(db, EntryType::Note, QString("Filler %1 ").arg(index).repeated(40)));
    EXPECT_OK(idleWhileChecking());
    EXPECT_FALSE(db.IsCheckingPages());

    // Another program that opens it the same day does not read it again.
    ASSERT_OK(db.Open(db.Path()));
    EXPECT_OK(db.Idle());
    EXPECT_FALSE(db.IsCheckingPages());

    db.Close();
    QByteArray main = *ReadFile(MainFile());
    constexpr int PageSize = 4096;
    const qsizetype found = main.indexOf("Filler 75 Filler");
    ASSERT_GT(found, 0);
    // The division drops the remainder to reach the start of the page: a text found at 10000 lies
    // in the page at 10000 / 4096 * 4096 = 8192.
    main.replace(found / PageSize * PageSize, PageSize, QByteArray(PageSize, '\x5A'));
    ASSERT_OK(WriteFile(MainFile(), main));
    ASSERT_OK(db.Open(db.Path()));
    // Today's reading was done before the damage, so the damage stays unnoticed until something
    // reads that page.
    EXPECT_OK(db.Idle());
    EXPECT_FALSE(db.IsCheckingPages());
    // A list that reads the notes meets the damage, and the next idle moment tells of it, once.
    Result read = Result::Ok;
    // Goes on after a failure, as a list would; the failure must still be known when the next idle
    // moment comes.
    for (const EntryId id : notes) {
        OXEntry entry(db);
        if (const Result result = entry.ReadById(id); result != Result::Ok)
            read = result;
    }
    EXPECT_EQ(read, Result::Damaged);
    EXPECT_EQ(db.Idle(), Result::Damaged);
    EXPECT_OK(db.Idle());

    // The next day the whole file is read again, and its damage found without a read that meets it.
    Clock::Advance(std::chrono::hours(24));
    ASSERT_OK(db.Open(db.Path()));
    EXPECT_EQ(idleWhileChecking(), Result::Damaged);
}

TEST_F(DatabaseFilesTest, APassOverALargeFileKeepsFewOfItsPagesInMemory)
{
    constexpr qint64 Mebibyte = 1024 * 1024;
    constexpr int Rows = 6000;
    constexpr int RowBytes = 8000;
    // Less than the 48,000,000 bytes of the rows, so a cache that kept the whole table would fail.
    constexpr qint64 MostKept = 40 * Mebibyte;
    db.Close();
    SqlConnection sql;
    ASSERT_OK(sql.Open(MainFile()));
    ASSERT_OK(sql.ExecuteScript("CREATE TABLE filler(bytes BLOB)"));
    ASSERT_OK(sql.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                          "INSERT INTO filler SELECT randomblob(?) FROM n",
                          Rows, RowBytes));
    sql.Close();

    // Some 48 MiB of rows, read through as a view's pass over a large file would.
    ASSERT_OK(sql.Open(MainFile()));
    const qint64 before = sqlite3_memory_used();
    // hex() makes SQLite load the bytes of each row, where length() alone could be answered from
    // the row's header. It gives two characters a byte, hence the factor of 2.
    EXPECT_EQ(sql.QueryNumber("SELECT sum(length(hex(bytes))) FROM filler"), qint64(Rows) * RowBytes * 2);
    EXPECT_LT(sqlite3_memory_used() - before, MostKept);
    sql.Close();

    // The look for damaged pages keeps almost none of them.
    constexpr qint64 MostForTheCheck = Mebibyte;
    const qint64 untouched = sqlite3_memory_used();
    // Resets the peak to the present use, so that the figure read below is the highest reached
    // during the check and not that of the pass before it.
    sqlite3_memory_highwater(1);
    PageCheck check(MainFile());
    while (!check.IsDone())
        QThread::msleep(1);
    EXPECT_FALSE(check.TakeDamage());
    EXPECT_LT(sqlite3_memory_highwater(0) - untouched, MostForTheCheck);
}

TEST_F(DatabaseFilesTest, AFileOfThisVersionWithoutOneOfItsTablesIsDamaged)
{
    QStringList tables;
    {
        SqlStatement names =
            db.Sql().Query("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
        while (names.Next())
            tables << names.Text(0);
    }
    // Guards against a query that finds nothing, with which the loop below would pass without
    // testing anything.
    ASSERT_GT(tables.size(), 10);
    db.Close();
    // Each table in turn goes by another name, and comes back.
    const auto rename = [&](const QString& from, const QString& to) {
        // The connection closes as the lambda returns, before the database is opened. A failed
        // assertion in here leaves the lambda and not the test.
        SqlConnection sql;
        ASSERT_OK(sql.Open(MainFile()));
        ASSERT_OK(sql.Execute(QString("ALTER TABLE %1 RENAME TO %2").arg(from, to).toStdString()));
    };
    for (const QString& table : tables) {
        rename(table, "elsewhere");
        EXPECT_EQ(db.Open(db.Path()), Result::Damaged) << table.toStdString();
        EXPECT_FALSE(db.IsOpen());
        rename("elsewhere", table);
    }
    ASSERT_OK(db.Open(db.Path()));
}

TEST_F(DatabaseFilesTest, AFullDiskRefusesTheWriteAndHarmsNothing)
{
    const qint64 stamp = db.ChangeStamp();
    {
        // The file may not grow, which is all that a full disk means to it.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Copies the limits before they are lowered. Since the soft limit alone is lowered, the
        // process may raise it again.
        const auto restore = qScopeGuard([limit] { setrlimit(RLIMIT_FSIZE, &limit); });
        // The signal would otherwise end the process at the first write beyond the limit; ignored,
        // it lets the write fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = QFileInfo(MainFile()).size();
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_THAT(WriteLongNote(), testing::AnyOf(Result::DiskFull, Result::WriteFailed));
    }
    // SQLite does not go below the pages that the file already has, so this forbids any growth.
    // The limit belongs to the connection, and the reopening below lifts it.
    ASSERT_OK(db.Sql().ExecuteScript("PRAGMA max_page_count = 1"));
    EXPECT_EQ(WriteLongNote(), Result::DiskFull);
    // An unchanged stamp shows that neither failed write left a change behind.
    EXPECT_EQ(db.ChangeStamp(), stamp);

    ASSERT_OK(db.Open(db.Path()));
    EXPECT_EQ(ReadEntry(db, note).Record().text, "precious");
    EXPECT_OK(WriteLongNote());
}

TEST_F(DatabaseFilesTest, AReadOnlyDirectoryCanBeReadButNotWritten)
{
    // The superuser writes anywhere, so the test steps down for its length.
    constexpr uid_t Nobody = 65534;
    const bool isSuperuser = geteuid() == 0;
    const QString directory = db.Directory();
    const QFile::Permissions usual = QFile::permissions(directory);
    // The user id has to come back first, as the stepped-down user may not change the directory's
    // permissions.
    const auto restore = qScopeGuard([&] {
        EXPECT_TRUE(!isSuperuser || setresuid(0, 0, 0) == 0);
        QFile::setPermissions(directory, usual);
    });
    const QStringList files = Files("test");
    // The files are private to their owner, so they must belong to the user that the test becomes,
    // or it could not even read them.
    for (const QString& file : files)
        ASSERT_TRUE(!isSuperuser || chown(qPrintable(directory + '/' + file), Nobody, Nobody) == 0);
    ASSERT_EQ(chmod(qPrintable(directory), 0555), 0);
    // The saved user id stays 0, which is what lets the guard above return to the superuser.
    ASSERT_TRUE(!isSuperuser || setresuid(Nobody, Nobody, 0) == 0);

    EXPECT_EQ(WriteLongNote(), Result::ReadOnly);
    EXPECT_EQ(db.DeleteDatabase(), Result::ReadOnly);
    EXPECT_TRUE(EntryExists(db, note));
    EXPECT_EQ(db.Create(TestPath("new"), DatabaseKind::SingleUser), Result::ReadOnly);

    // Opened anew, it still shows what it holds.
    ASSERT_OK(db.Open(db.Path()));
    EXPECT_EQ(ReadEntry(db, note).Record().text, "precious");
    EXPECT_EQ(WriteLongNote(), Result::ReadOnly);
    // The refused operations must neither leave a new file behind nor remove one.
    EXPECT_EQ(Files("test"), files);
}

TEST_F(DatabaseFilesTest, AFolderRemovedWhileTheDatabaseIsOpenIsSaidToBeGone)
{
    ASSERT_TRUE(QDir().mkpath(TestPath("shared")));
    TestDatabase shared(DatabaseKind::SingleUser, "shared/team");
    const EntryId kept = AddEntry(shared, EntryType::Note, "kept");
    ASSERT_TRUE(QDir(TestPath("shared")).removeRecursively());

    OXEntry entry(shared);
    entry.InitNew(EntryType::Note);
    entry.Record().text = "lost";
    const Result result = entry.Write();
    EXPECT_EQ(result, Result::FolderGone);
    EXPECT_THAT(DescribeResult(result).toStdString(), testing::HasSubstr("folder"));
    // Files that are open stay readable after their folder is removed, so what was stored can
    // still be shown.
    EXPECT_EQ(ReadEntry(shared, kept).Record().text, "kept");
}

/*
 * Backs a database up into a single archive file, restores it under another name, and checks the
 * bytes, the messages and the files left behind. The fixture makes a small database with one note
 * and a sound archive of it; a test then alters the archive, the database or the surroundings and
 * restores into a separate folder. The listing of that folder shows what a run left. Expected
 * messages are announced to the dialog script before the run that raises them. Progress callbacks
 * serve to cancel a run midway or to try the target while it is being written.
 */
#include "database/archive/BackupObject.h"
#include "database/archive/RestoreObject.h"
#include "engine/locks/KVLogonRegistry.h"
#include "engine/sql/SqlConnection.h"
#include "os/Clock.h"
#include "os/Files.h"
#include "os/ProfileFile.h"
#include "os/ScratchFolder.h"
#include "support/DialogScript.h"
#include "support/FirstVersionFile.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>

namespace {

// The header takes 896 bytes, the sum of the fields in the layout test, and the first member
// follows it.
constexpr int FirstMember = BackupHeader::Size;
// Four bytes of compressed size and four of CRC come before the name.
constexpr int FirstName = FirstMember + 8;
constexpr int FirstStream = FirstMember + BackupMemberHeader::Size;

/// While it lives, no file can grow past the given size.
class FullDisk {
public:
    // The signal is ignored before the limit drops: by default SIGXFSZ ends the process, but while
    // it is ignored a write past the limit fails with an error that the caller can report.
    explicit FullDisk(rlim_t size)
        : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // The hard limit stays as it was, since an ordinary process could not raise it again and
        // the destructor must restore the old state.
        const rlimit small{size, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        // Undone in reverse, so no write meets the small limit with the old handler back in place.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    sighandler_t m_handler;
    rlimit m_limit;
};

struct Cancelling : KVTaskFeedbackProtocol {
    // False asks the run to stop. With a total of 900 it goes on up to 449 and stops at 450; a
    // total of 1 stops at once, because the division gives 0.
    bool Step(qint64 done, qint64 total) override { return done < total / 2; }
};

class Archive : public testing::Test {
protected:
    Archive()
    {
        EXPECT_EQ(BackupObject(path, NoFeedback()).WriteDatabase(database, ArchiveKind::Backup).ValueOr(0), 9);
        EXPECT_TRUE(QDir().mkpath(TestPath("target")));
    }

    Result Restore(KVTaskFeedbackProtocol& feedback = NoFeedback())
    {
        // Opens the archive anew on each call, so a test can replace the file between calls. If it
        // does not open, its result is returned and the target is not tried.
        RestoreObject restore;
        KV_TRY(restore.OpenBackupArchive(path));
        return restore.Restore(target, feedback);
    }

    static QMap<QString, QByteArray> TargetFiles()
    {
        // Folders and hidden entries are listed too, so a forgotten scratch folder shows up. A
        // folder cannot be read as a file and gets empty bytes under its name.
        QMap<QString, QByteArray> files;
        for (const QFileInfo& file :
             QDir(TestPath("target")).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            files[file.fileName()] = ReadFile(file.filePath()).ValueOr({});
        return files;
    }

    // Declaration order matters: the note is added to the database when entry is initialised, and
    // the constructor's body then archives both.
    TestDatabase database;
    EntryId entry = AddEntry(database, EntryType::Note, "Kept safe");
    QString path = TestPath("save.dbk");
    QString target = TestPath("target/copy");
    DialogScript script;
};

} // namespace

TEST_F(Archive, HasTheFixedLayout)
{
    // Fixes the date and time in the header: the year 2000 appears as 100, counted from 1900, and
    // minute 545 of the day is 9:05.
    Clock::Set(PackedDateTime(2000, 1, 1, 545));
    ASSERT_OK(WriteFile(TestPath("old.gfl"), "123456789"));
    ASSERT_OK(BackupObject(path, NoFeedback()).WriteFiles("old", {TestPath("old.gfl")}));

    // Text fields are filled up with zero bytes, while the last 6 + 256 bytes of the header are
    // blanks.
    const auto field = [](const QByteArray& text, int size) { return text.leftJustified(size, '\0'); };
    const QByteArray bytes = *ReadFile(path);
    EXPECT_EQ(bytes.left(FirstMember), field("KVO V2.1 - PKWARE DCL V1.11 - 1995", 100) + field("old", 515) +
                                           field("1", 5) + field("1-1-100", 10) + field("545", 4) +
                                           QByteArray(6 + 256, ' '));
    // With a single member the stream runs to the end of the file, so its stated size can be
    // checked against the file's length.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.data() + FirstMember), bytes.size() - FirstStream);
    // The 521 bytes are four of CRC, 515 of name and the two that follow. The file holds the
    // customary check text for CRC-32, whose value 0xCBF43926 stands here lowest byte first.
    EXPECT_EQ(bytes.mid(FirstMember + 4, 521), "\x26\x39\xF4\xCB" + field("old.gfl", 515) + "\x01\x06");
}

TEST_F(Archive, RestoresOverAnotherDatabaseWithoutItsJournalAndSideFiles)
{
    ASSERT_OK(OXDatabase(database.listener).Create(target, DatabaseKind::SingleUser));
    // SQLite looks for a journal beside a database and may roll its pages back into the file, so
    // one that belonged to the replaced database must not meet the restored one.
    ASSERT_OK(WriteFile(target + ".efl-journal", "left by a crash"));
    ASSERT_OK(WriteFile(target + ".alr", "other alarms"));
    EditEntry(database, entry, [](EntryRecord& record) { record.text = "Changed since"; });

    ASSERT_OK(Restore());
    EXPECT_THAT(TargetFiles().keys(), testing::Not(testing::Contains(testing::AnyOf("copy.alr", "copy.efl-journal"))));
    TestDatabase restored(target, {});
    EXPECT_EQ(ReadEntry(restored, entry).Record().text, "Kept safe");
}

TEST_F(Archive, ABackupOfAFileOfTheFirstVersionRestoresAndOpensUpgraded)
{
    ASSERT_OK(database.Sql().ExecuteScript(FirstVersionChangeLog));
    const EntryId added = AddEntry(database, EntryType::Task, "Logged the old way");
    ASSERT_EQ(BackupObject(path, NoFeedback()).WriteDatabase(database, ArchiveKind::Backup).ValueOr(0), 9);

    ASSERT_OK(Restore());
    TestDatabase restored(target, {});
    constexpr qint64 PresentVersion = 2;
    EXPECT_EQ(restored.Sql().QueryNumber("PRAGMA user_version"), PresentVersion);
    EXPECT_EQ(ReadEntry(restored, added).Record().text, "Logged the old way");
    // The fixture's note was stored before the script ran and is not in the log; the entry added
    // afterwards is.
    EXPECT_THAT(restored.ChangesSince(0), testing::ElementsAre(added));
    // Read before the edit, so the list that follows shows whether the upgraded log records new
    // changes.
    const qint64 stamp = restored.ChangeStamp();
    EditEntry(restored, entry, [](EntryRecord& record) { record.text = "Changed after the restore"; });
    EXPECT_THAT(restored.ChangesSince(stamp), testing::ElementsAre(entry));
}

TEST_F(Archive, OnlyASharedDatabaseIsRestoredForTheGroup)
{
    ASSERT_OK(Restore());
    EXPECT_FALSE(QFile::permissions(target + ".efl") & (QFile::ReadGroup | QFile::ReadOther));

    // The second restore goes over the private files of the first, so it must widen the
    // permissions it finds there.
    TestDatabase shared(DatabaseKind::Network, "shared");
    ASSERT_TRUE(BackupObject(path, NoFeedback()).WriteDatabase(shared, ArchiveKind::Backup));
    ASSERT_OK(Restore());
    EXPECT_TRUE(QFile::permissions(target + ".efl") & QFile::WriteGroup);
}

TEST_F(Archive, PluginDataEndsWithTheSettingsWhichAreNotRestored)
{
    ASSERT_OK(ProfileFile::Private().WriteString("Paths", "Exe", "kelvane"));
    ASSERT_OK(WriteFile(database.Path() + ".alr", "alarms"));
    ASSERT_OK(WriteFile(database.Path() + ".bkt", "side"));
    // The nine database files, the .bkt file and the settings make eleven. The .alr file is not
    // among them, though an ordinary backup takes it along.
    EXPECT_EQ(BackupObject(path, NoFeedback()).WriteDatabase(database, ArchiveKind::PluginData).ValueOr(0), 11);
    const QByteArray bytes = *ReadFile(path);
    EXPECT_EQ(bytes.indexOf("test.bfl"), FirstName);
    EXPECT_GT(bytes.indexOf("kelvane.ini"), bytes.indexOf("test.bkt"));

    ASSERT_OK(Restore());
    // The nine files, the side file and the logon file by which the restore kept others out.
    EXPECT_EQ(TargetFiles().size(), 11);
    EXPECT_FALSE(TargetFiles().contains("copy.ini"));
    EXPECT_EQ(TargetFiles()["copy.bkt"], "side");
}

TEST_F(Archive, ABadArchiveGivesItsMessageAndChangesNoFile)
{
    // Fills the target, so the cases below can show that a refused archive leaves a complete
    // database as it was.
    ASSERT_OK(Restore());
    const QMap<QString, QByteArray> before = TargetFiles();
    const QByteArray good = *ReadFile(path);
    // Overwrites a copy of the sound archive without changing its length, so later offsets stay
    // good. The count of members begins at 615, after 100 + 515 bytes: "10" asks for one that is
    // not there, "8" leaves one out.
    const auto patched = [&good](int offset, const QByteArray& bytes) {
        return QByteArray(good).replace(offset, bytes.size(), bytes);
    };
    // Messages speak of copy, not test, because members are expanded under the target's name. 300
    // bytes end inside the field for the main name, which runs from 100 to 615, and a byte missing
    // at the end hits the last member, copy.pvl.
    const std::pair<QByteArray, const char*> cases[] = {
        {patched(0, "X"), "Wrong file"},
        {good.left(300), "main file name"},
        {patched(615, "-1"), "number of files"},
        {patched(615, "10"), "Failed to read file header"},
        {patched(615, "8"), "usable database"},
        {good.chopped(1), "Error Uncompressing file: copy.pvl"},
        {patched(FirstMember + 1, "\x01"), "Compressed size is in error"},
        {patched(FirstMember + 4, "crc!"), "CRC of copy.gfl"},
        {patched(FirstStream, "\x07"), "Error Uncompressing file: copy.gfl\nUnknown Pkerr"},
        {patched(FirstName, "a./../../evil.sh"), "unexpected file"},
        {patched(FirstName, "test.efl-journal"), "unexpected file"},
        {patched(FirstName, "test.bfl"), "unexpected file"},
    };
    for (const auto& [bytes, message] : cases) {
        ASSERT_OK(WriteFile(path, bytes));
        script.ExpectMessage(message);
        EXPECT_NE(Restore(), Result::Ok);
        EXPECT_TRUE(TargetFiles() == before) << message;
    }
}

TEST_F(Archive, ASoundArchiveOfADamagedDatabaseIsRefused)
{
    database.Close();
    QByteArray main = *ReadFile(database.Path() + ".efl");
    // As many bytes go in as come out, so the size stays the same. The archive is made from the
    // damaged file and its CRCs agree, which leaves it to the look at the database itself to
    // refuse it.
    ASSERT_OK(WriteFile(database.Path() + ".efl", main.replace(main.size() / 2, 8192, QByteArray(8192, 'x'))));
    QStringList files;
    for (const char* extension : DatabaseFiles::Extensions)
        files << database.Path() + extension;
    ASSERT_OK(BackupObject(path, NoFeedback()).WriteFiles("../test", files));

    RestoreObject restore;
    ASSERT_OK(restore.OpenBackupArchive(path));
    EXPECT_EQ(restore.MainName(), "");
    script.ExpectMessage("usable database");
    EXPECT_EQ(restore.Restore(target, NoFeedback()), Result::Damaged);
    EXPECT_TRUE(TargetFiles().isEmpty());
}

TEST_F(Archive, AFailedOrCancelledRunLeavesTheOldFiles)
{
    const QByteArray before = *ReadFile(path);
    Cancelling cancelling;
    EXPECT_EQ(BackupObject(path, cancelling).WriteDatabase(database, ArchiveKind::Backup).Status(), Result::Cancelled);
    EXPECT_EQ(Restore(cancelling), Result::Cancelled);
    {
        // The archive can grow ten bytes past the start of its first stream, so writing breaks off
        // inside a member. The limit holds for the whole process and so also stops the files that
        // the restore expands, but not the reading of the archive.
        const FullDisk disk(FirstStream + 10);
        script.ExpectMessage("Compress File Failed");
        EXPECT_NE(BackupObject(path, NoFeedback()).WriteFiles("test", {database.Path() + ".gfl"}), Result::Ok);
        script.ExpectMessage("Error Uncompressing file: copy.efl");
        EXPECT_NE(Restore(), Result::Ok);
    }
    ASSERT_OK(WriteFile(database.Path() + ".pvl", {}));
    script.ExpectMessage("test.pvl is of zero length");
    EXPECT_FALSE(BackupObject(path, NoFeedback()).WriteDatabase(database, ArchiveKind::Backup));

    // Judges all five runs at once: three backups that must not replace the archive and two
    // restores that must leave nothing.
    EXPECT_EQ(*ReadFile(path), before);
    EXPECT_TRUE(TargetFiles().isEmpty());
}

TEST_F(Archive, ARestoreKeepsEveryoneOutOfTheTargetForAsLongAsItRuns)
{
    ASSERT_OK(Restore());
    const QMap<QString, QByteArray> before = TargetFiles();
    {
        // Counts as a logged-on user until this block ends, which frees the target for the later
        // restore.
        TestDatabase user(target, {});
        script.ExpectMessage("CANNOT restore to a database which is in use.");
        EXPECT_EQ(Restore(), Result::DatabaseInUse);
    }
    EXPECT_TRUE(TargetFiles() == before);

    // Whoever tries to log in while the files are expanded is refused.
    struct LoggingIn : KVTaskFeedbackProtocol {
        bool Step(qint64, qint64) override
        {
            KVLogonRegistry registry;
            // Opening must succeed and logging on must fail, so a registry that does not open is
            // not taken for a refusal. One refusal among many steps is enough, as |= keeps it.
            refused |= registry.Open(path) == Result::Ok && registry.LogOn() == Result::DatabaseInUse;
            return true;
        }
        QString path;
        bool refused = false;
    } loggingIn;
    loggingIn.path = target;
    ASSERT_OK(Restore(loggingIn));
    EXPECT_TRUE(loggingIn.refused);
}

TEST_F(Archive, WhatAKilledBackupOrRestoreLeftGoesWithTheNextRunAndWhatARunHoldsStays)
{
    const QString leftFile = path + ".k1ll3d";
    const QString leftFolder = TestPath("target/.restore-k1ll3d");
    ASSERT_OK(WriteFile(leftFile, "half an archive"));
    ASSERT_TRUE(QDir().mkpath(leftFolder));
    // This file is held through its open handle and the folder below through the object that made
    // it, so both must live until the runs are over. Their endings have six characters, like the
    // XXXXXX of the pattern; "kept" has four.
    QFile running(path + ".h3ld00");
    ASSERT_TRUE(running.open(QIODevice::WriteOnly));
    HoldScratchFile(running.handle());
    const ScratchFolder restoring(TestPath("target/.restore-XXXXXX"));
    // A file that the user named after the pattern is no leftover.
    ASSERT_OK(WriteFile(path + ".kept", "mine"));

    ASSERT_EQ(BackupObject(path, NoFeedback()).WriteDatabase(database, ArchiveKind::Backup).ValueOr(0), 9);
    ASSERT_OK(Restore());
    EXPECT_FALSE(QFileInfo::exists(leftFile));
    EXPECT_FALSE(QFileInfo::exists(leftFolder));
    EXPECT_TRUE(QFileInfo::exists(restoring.Path()));
    EXPECT_TRUE(QFileInfo::exists(path + ".kept"));
    EXPECT_TRUE(QFileInfo::exists(running.fileName()));
}

TEST_F(Archive, TheLogonFileThatAKilledRestoreLeftBesideNoDatabaseGoesAndOneThatARunHoldsStays)
{
    // Killed restores left the logon files of another name and of the target, whose next restore is cancelled.
    ASSERT_OK(WriteFile(TestPath("target/gone.lic"), {}));
    ASSERT_OK(WriteFile(target + ".lic", {}));
    KVLogonRegistry running;
    ASSERT_OK(running.Open(TestPath("target/busy")));
    // Must outlive the restores: it marks busy.lic as in use, although no database stands beside
    // that file.
    const ExclusiveAccess held = running.AcquireExclusive();
    ASSERT_TRUE(held);
    Cancelling cancelling;
    EXPECT_EQ(Restore(cancelling), Result::Cancelled);
    // The cancelled restore also takes away copy.lic, since there is no database for it to belong
    // to.
    EXPECT_EQ(TargetFiles().keys(), QStringList{"busy.lic"});

    ASSERT_OK(Restore());
    EXPECT_TRUE(TargetFiles().contains("copy.lic"));
}

// A reader written apart from the program, from the description of the format, must read every member back.
TEST_F(Archive, IsReadBackByAnIndependentReader)
{
    const QString python = QStandardPaths::findExecutable("python3");
    ASSERT_FALSE(python.isEmpty()) << "python3 reads the archive apart from the program";
    // Six characters 3000 times give the 18000 bytes that the reader must report, and the
    // additional file raises the count from nine to ten.
    ASSERT_OK(WriteFile(database.Path() + ".alr", QByteArray("alarm ").repeated(3000)));
    ASSERT_EQ(BackupObject(path, NoFeedback()).WriteDatabase(database, ArchiveKind::Backup).ValueOr(0), 10);
    const QString expanded = TestPath("expanded");
    ASSERT_TRUE(QDir().mkpath(expanded));

    QProcess reader;
    reader.start(python, {ARCHIVE_READER, path, expanded});
    ASSERT_TRUE(reader.waitForFinished(60'000));
    const QString output = reader.readAllStandardOutput();
    ASSERT_EQ(reader.exitCode(), 0) << output.toStdString();
    EXPECT_THAT(output.toStdString(), testing::HasSubstr("name test\ncount 10\n"));
    EXPECT_THAT(output.toStdString(), testing::HasSubstr("member test.alr 18000 literals 06"));

    // Closed so that the files compared below no longer change. The main file is judged by opening
    // the expanded copy and reading its note.
    database.Close();
    for (const char* extension : {".gfl", ".evl", ".pvl", ".alr"})
        EXPECT_EQ(*ReadFile(expanded + "/test" + extension), *ReadFile(database.Path() + extension)) << extension;
    TestDatabase copy(expanded + "/test", {});
    EXPECT_EQ(ReadEntry(copy, entry).Record().text, "Kept safe");
}

/*
 * Runs the operations that create, back up, restore, rebuild, rename and delete a database with
 * the power cut at one point after another, and judges what is left on the disk. The fixture
 * builds a template folder; a walk copies it afresh, lets an operation run under a disk model and
 * asks the model to leave what the disk held. A check then reads the result and answers with an
 * empty string or a complaint. The operation's own result says whether it claims to be done, and
 * such a claim makes the check stricter.
 */
#include "DiskModel.h"

#include "database/archive/BackupObject.h"
#include "database/archive/RestoreObject.h"
#include "engine/maintenance/KVDBRebuilder.h"
#include "engine/sql/SqlConnection.h"
#include "support/DialogScript.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>

namespace {

/// The operations report their failures, which are what a cut brings: each message is taken as read.
class AnswerEveryMessage : public QObject {
public:
    // A filter on the application object sees events before the objects they are meant for, so a
    // box need not be known beforehand.
    AnswerEveryMessage() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show)
            return false;
        // QDialog::exec() shows the box before it starts its event loop, so done() called right
        // here would come too early to end that loop. The zero timer fires once the loop runs, and
        // with the box as its context it is dropped if the box goes first.
        QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
        return true;
    }
};

/// What a database holds: the titles of its notes, or why it cannot be read.
QString Contents(const QString& path)
{
    // A failure comes back as text that matches no list of titles, so callers can compare one
    // string and still catch it.
    if (const Result sound = DatabaseFiles::CheckIntegrity(path); sound != Result::Ok)
        return "unsound: " + DescribeResult(sound);
    RecordingListener listener;
    OXDatabase database(listener);
    if (const Result opened = database.Open(path, "Supervisor"); opened != Result::Ok)
        return "it does not open: " + DescribeResult(opened);
    QStringList titles;
    for (const EntryId id : database.ChangesSince(0)) {
        OXEntry entry(database);
        const Result read = entry.ReadById(id);
        // An id in the change log may belong to an entry deleted since, which is no damage.
        if (read == Result::NotFound)
            continue;
        // Twelve characters tell the notes apart: "alpha" repeated 300 times shows as
        // "alphaalphaal".
        titles << (read == Result::Ok ? entry.Record().text.left(12) : "(damaged)");
    }
    // Makes the text independent of the order of changes. The bracket sorts before letters, so a
    // damaged entry comes first, which the rebuild test relies on when it removes "(damaged) "
    // with its trailing space.
    titles.sort();
    return titles.join(' ');
}

class PowerCutOperations : public testing::Test {
protected:
    using Operation = std::function<bool()>;
    /// Given whether the operation said it was done; empty when what the disk holds is right.
    using Check = std::function<QString(bool confirmed)>;

    PowerCutOperations()
    {
        QDir().mkpath(templateFolder);
        RecordingListener listener;
        OXDatabase made(listener);
        EXPECT_OK(made.Create(templateFolder + "/team", DatabaseKind::Network, {}, {.supervisor = SupervisorPassword}));
        EXPECT_OK(made.Open(templateFolder + "/team", "Supervisor"));
        for (const char* title : {"alpha", "beta", "gamma"})
            AddEntry(made, EntryType::Note, QString(title).repeated(300));
        // An archive that holds one more note than the database.
        const EntryId archived = AddEntry(made, EntryType::Note, "archived");
        // ValueOr(0) turns a failure into 0, which fails the comparison with the nine members as
        // well.
        EXPECT_EQ(BackupObject(templateFolder + "/save.dbk", NoFeedback())
                      .WriteDatabase(made, ArchiveKind::Backup)
                      .ValueOr(0),
                  9);
        // Deleted after the backup, so the archive holds four notes and the database three. The
        // restore test needs this difference to tell the old database from the restored one.
        OXEntry gone(made);
        EXPECT_OK(gone.ReadById(archived, ReadMode::ForChange));
        EXPECT_OK(gone.DeleteEntry());
        made.Close();
        live = Contents(templateFolder + "/team");
        EXPECT_EQ(live, "alphaalphaal betabetabeta gammagammaga");
    }

    /// Cuts the power at every change that the operation makes to the files in turn, and once it is done, and checks
    /// what is left.
    QStringList Walk(const Operation& operation, const Check& check, int seeds = 2)
    {
        // The count from this uncut run sets the range of the loop below. The operation must make
        // the same number of changes whenever it starts from the same files, or the cut points and
        // the expectation on HasCut() no longer fit.
        int changes = 0;
        {
            Fresh();
            const DiskModel model(folder, 0, 0);
            EXPECT_TRUE(operation());
            changes = model.Changes();
        }
        EXPECT_EQ(check(true), "") << "without a cut";
        QStringList damage;
        // The last point is just after the operation said it was done.
        for (int cutAt = 1; cutAt <= changes + 1; ++cutAt) {
            for (int seed = 0; seed < seeds; ++seed) {
                Fresh();
                bool confirmed = false;
                {
                    // The number handed to the model differs between the rounds at one cut: with
                    // 10 changes and a cut at 3, two seeds give 3 and 13. The model ends with this
                    // block, so the check below runs without it and can restore or open databases
                    // uncut.
                    DiskModel model(folder, cutAt, quint32(seed * changes + cutAt));
                    confirmed = operation();
                    EXPECT_EQ(model.HasCut(), cutAt <= changes);
                    // Comes after the operation has returned and its database objects are gone, so
                    // none of them writes over the state left here.
                    model.LeaveWhatTheDiskHeld();
                }
                // Complaints are gathered instead of asserted, so the walk reaches its last cut
                // and the test can show the first few with their total.
                if (const QString wrong = check(confirmed); !wrong.isEmpty())
                    damage << QString("cut at %1 of %2, seed %3%4: %5")
                                  .arg(cutAt)
                                  .arg(changes)
                                  .arg(seed)
                                  .arg(confirmed ? ", done" : "")
                                  .arg(wrong);
            }
        }
        // Without changes to cut, the loop would pass having tried next to nothing.
        EXPECT_GT(changes, 3);
        return damage;
    }

    // Gives a run nothing left over from the one before. Both folders are removed first because
    // QFile::copy does not overwrite an existing file.
    void Fresh()
    {
        QDir(folder).removeRecursively();
        QDir(outside).removeRecursively();
        QDir().mkpath(folder);
        QDir().mkpath(outside);
        for (const QString& name : QDir(templateFolder).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(templateFolder + '/' + name, folder + '/' + name));
    }

    // Members are initialised in the order they stand here, before the constructor's body: team is
    // built from folder and must come after it.
    const QString templateFolder = TestPath("template");
    const QString folder = TestPath("walk");
    const QString outside = TestPath("outside");
    const QString team = folder + "/team";
    QString live;
    DialogScript script;
    AnswerEveryMessage answers;
};

} // namespace

TEST_F(PowerCutOperations, ADatabaseThatWasMadeIsWholeAfterACutAtAnyPoint)
{
    const QString made = folder + "/made";
    const auto create = [&] {
        RecordingListener listener;
        return OXDatabase(listener).Create(made, DatabaseKind::SingleUser) == Result::Ok;
    };
    // An unconfirmed creation may leave anything. A confirmed one must read as a database without
    // notes, which Contents gives as an empty string; a title or a reason for failure becomes the
    // complaint.
    const auto check = [&](bool confirmed) -> QString {
        if (!confirmed)
            return {};
        const QString contents = Contents(made);
        return contents.isEmpty() ? QString() : contents;
    };
    const QStringList damage = Walk(create, check, 4);
    // Comparing the first five complaints with an empty list prints them when the test fails.
    EXPECT_EQ(damage.mid(0, 5), QStringList()) << damage.size();
}

TEST_F(PowerCutOperations, ABackupThatSaidItWasDoneRestoresAfterACutAtAnyPoint)
{
    const QString archive = folder + "/copy.dbk";
    const auto backup = [&] {
        RecordingListener listener;
        OXDatabase database(listener);
        if (database.Open(team, "Supervisor") != Result::Ok)
            return false;
        return BackupObject(archive, NoFeedback()).WriteDatabase(database, ArchiveKind::Backup).ValueOr(0) == 9;
    };
    const auto check = [&](bool confirmed) -> QString {
        // The source must keep its notes whether or not the backup was done. The archive is judged
        // after a confirmed run, by restoring it into the outside folder, which Fresh has emptied.
        if (const QString contents = Contents(team); contents != live)
            return "the database holds " + contents;
        if (!confirmed)
            return {};
        RestoreObject restore;
        if (restore.OpenBackupArchive(archive) != Result::Ok ||
            restore.Restore(outside + "/copy", NoFeedback()) != Result::Ok)
            return "the archive does not restore";
        const QString restored = Contents(outside + "/copy");
        return restored == live ? QString() : "the archive holds " + restored;
    };
    const QStringList damage = Walk(backup, check);
    EXPECT_EQ(damage.mid(0, 5), QStringList()) << damage.size();
}

TEST_F(PowerCutOperations, ARestoreLeavesTheOldDatabaseOrTheRestoredOneAfterACutAtAnyPoint)
{
    const QString restoredContents = "alphaalphaal archived betabetabeta gammagammaga";
    const auto restore = [&] {
        RestoreObject restore;
        return restore.OpenBackupArchive(folder + "/save.dbk") == Result::Ok &&
               restore.Restore(team, NoFeedback()) == Result::Ok;
    };
    const auto check = [&](bool confirmed) -> QString {
        const QString contents = Contents(team);
        // A finished restore must show four notes, an unfinished one may also show the old three.
        // A mixture or an unreadable database matches neither.
        if (contents == restoredContents || (!confirmed && contents == live))
            return {};
        return "the database holds " + contents;
    };
    const QStringList damage = Walk(restore, check);
    EXPECT_EQ(damage.mid(0, 5), QStringList()) << damage.size();
}

TEST_F(PowerCutOperations, ARebuildLeavesTheDatabaseWholeAndItsBackupAfterACutAtAnyPoint)
{
    // The rebuild drops an entry that cannot be read, which tells the rebuilt file from the old one.
    {
        // The damage goes into the template, so the copies for both walks carry it. The connection
        // ends with this block, before Contents opens the same file.
        SqlConnection sql;
        ASSERT_OK(sql.Open(templateFolder + "/team" + DatabaseFiles::MainExtension));
        ASSERT_OK(sql.Execute("UPDATE entry_bodies SET fields = fields || 'garbage' WHERE entry = "
                              "(SELECT min(entry) FROM entry_bodies)"));
    }
    const QString old = Contents(templateFolder + "/team");
    ASSERT_TRUE(old.contains("(damaged)")) << qPrintable(old);
    // Beside the database the backup is made of links to the old files; in another folder, of copies.
    QString backup;
    // backup is captured by reference and set in the loop below, so one lambda serves both places.
    // Fresh removes the folder "elsewhere", so it is made again here.
    const auto rebuild = [&] {
        QDir().mkpath(QFileInfo(backup).path());
        return KVDBRebuilder().Rebuild(backup, team, outside, NoFeedback()) == Result::Ok;
    };
    const auto check = [&](bool confirmed) -> QString {
        // Its next open clears away what the rebuild left.
        const QString contents = Contents(team);
        // A text such as "unsound: ..." also lacks "(damaged)" and counts as rebuilt here; the
        // next comparison rejects it. "(damaged) betabetabeta gammagammaga", for example, must
        // become "betabetabeta gammagammaga".
        const bool rebuilt = !contents.contains("(damaged)");
        if (contents != old && (!rebuilt || contents != QString(old).remove("(damaged) ")))
            return "the database holds " + contents;
        if (confirmed && !rebuilt)
            return "the rebuild was done, but the database is the old one";
        if (!rebuilt)
            return {};
        // The old files are kept, once the rebuilt ones stand in their place.
        const QString kept = Contents(backup);
        // The backup must still show the damaged entry, even if the cut came before the rebuild
        // could report success.
        return kept == old ? QString() : "the backup holds " + kept;
    };
    for (const QString& kept : {folder + "/old", folder + "/elsewhere/old"}) {
        backup = kept;
        const QStringList damage = Walk(rebuild, check, 1);
        EXPECT_EQ(damage.mid(0, 5), QStringList()) << damage.size() << " " << qPrintable(kept);
    }
}

TEST_F(PowerCutOperations, ARenameOrDeletionThatSaidItWasDoneStaysDoneAfterACut)
{
    const QString renamed = folder + "/renamed";
    const auto rename = [&] {
        RecordingListener listener;
        OXDatabase database(listener);
        return database.Open(team, "Supervisor") == Result::Ok && database.Rename(renamed) == Result::Ok;
    };
    const auto isRenamed = [&](bool confirmed) -> QString {
        if (!confirmed)
            return {};
        const QString contents = Contents(renamed);
        return contents == live ? QString() : "the new name holds " + contents;
    };
    const QStringList renameDamage = Walk(rename, isRenamed, 1);
    EXPECT_EQ(renameDamage.mid(0, 5), QStringList()) << renameDamage.size();

    const auto remove = [&] {
        RecordingListener listener;
        OXDatabase database(listener);
        return database.Open(team, "Supervisor") == Result::Ok && database.DeleteDatabase() == Result::Ok;
    };
    // Looks for files instead of opening the database, since a single one that reappears is
    // already wrong.
    const auto isGone = [&](bool confirmed) -> QString {
        if (!confirmed)
            return {};
        const QStringList left = DatabaseFiles::PresentFiles(team);
        return left.isEmpty() ? QString() : "these files came back: " + left.join(' ');
    };
    const QStringList removeDamage = Walk(remove, isGone, 1);
    EXPECT_EQ(removeDamage.mid(0, 5), QStringList()) << removeDamage.size();
}

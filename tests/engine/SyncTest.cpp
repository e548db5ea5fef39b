/*
 * Runs the synchronisation of two database copies end to end and checks what each copy holds
 * afterwards. Most tests edit the central copy directly and the remote one through a short login,
 * then let a manager prepare, count and run, and compare both sides. The manager keeps the remote
 * copy open, so a test drops it before opening that copy itself. Many tests prepare once more at
 * the end, because a finished run must leave no change to carry. Conflicts depend on times, so the
 * tests that need an older and a newer version set the clock before each edit.
 */
#include "engine/maintenance/KVDBRebuilder.h"
#include "engine/maintenance/KVDBSynchroMgr.h"
#include "os/Clock.h"
#include "support/StoredEntries.h"
#include "support/TestDatabase.h"
#include "support/TestUsers.h"

#include <random>

#include <csignal>
#include <sys/resource.h>

namespace {

// Keeps what the manager shows so that a test can compare it; modification dates and progress are
// dropped.
struct SilentListener : KVDBSynchroMgrListener {
    void ShowEntryType(const QString& type) override { shownType = type; }
    void ShowModified(const QString&, const QString&) override {}
    void AddLinePair(const QString& central, const QString& remote, bool first) override
    {
        // The first pair of an entry empties the list, so it holds the lines of the entry shown
        // last and not those of every entry so far.
        if (first)
            lines.clear();
        lines.push_back({central, remote});
    }
    void ShowProgress(const QString&) override {}

    QString shownType;
    std::vector<std::pair<QString, QString>> lines;
};

/// Two copies of one database, both open: the central one, and the remote one that the manager opens itself.
class Sync : public testing::Test {
protected:
    // The remote copy starts as a file copy, so the two entries made here have the same ids on
    // both sides. Entries added later need not, which is why tests look those up by text.
    Sync()
    {
        shared = AddEntry(central, EntryType::Note, "Shared note");
        other = AddEntry(central, EntryType::Task, "Shared task");
        // Closed before the files are copied, so that the copy is not taken from files that an
        // open database is still using.
        central.Close();
        for (const char* extension : DatabaseFiles::Extensions)
            EXPECT_TRUE(QFile::copy(central.Path() + extension, remotePath + extension));
        EXPECT_OK(central.Open(central.Path()));
    }

    /// Prepares a manager of its own, and gives what it found.
    SyncPreparation Prepare()
    {
        // The assignment destroys any earlier manager, which may still hold the remote copy,
        // before the new one opens that copy in the next step.
        manager = std::make_unique<KVDBSynchroMgr>(central, listener);
        const Fallible<SyncPreparation> prepared = manager->Prepare(remotePath);
        EXPECT_OK(prepared.Status());
        // After a failure the result is SameDatabase, so a test that asserts Ready stops here too
        // instead of running an unprepared manager.
        return prepared.ValueOr(SyncPreparation::SameDatabase);
    }

    // A failed assertion ends this helper but not the test that called it. Since the helper
    // insists on Ready, the copies must differ or have been synchronised before: untouched copies
    // give Duplicates.
    void Synchronize(SyncRule rule = SyncRule::KeepNewest)
    {
        ASSERT_EQ(Prepare(), SyncPreparation::Ready);
        ASSERT_OK(manager->Run(rule));
        // Lets go of the remote copy, so that the next step of a test can open it.
        manager.reset();
    }

    /// The texts of the remote copy, as another program would see them.
    QStringList RemoteTexts()
    {
        TestDatabase remote(remotePath, "Supervisor");
        QStringList texts = StoredTexts(remote);
        // Sorted, so that comparing the two copies does not depend on the order in which each one
        // stores its entries.
        texts.sort();
        return texts;
    }

    QStringList CentralTexts()
    {
        QStringList texts = StoredTexts(central);
        texts.sort();
        return texts;
    }

    TestDatabase central;
    EntryId shared = NoEntry;
    EntryId other = NoEntry;
    QString remotePath = TestPath("remote");
    SilentListener listener;
    // Declared last and therefore destroyed first, while the database and the listener it was
    // given still exist.
    std::unique_ptr<KVDBSynchroMgr> manager;
};

/// Edits the remote copy while the manager is not holding it.
template <typename Edit>
void InRemote(const QString& path, const Edit& edit)
{
    // The login lasts as long as the edit. An ASSERT inside the edit leaves the edit alone, and
    // the test goes on after it.
    TestDatabase remote(path, "Supervisor");
    edit(remote);
}

EntryId IdOf(OXDatabase& database, const QString& text)
{
    return StoredRecord(database, text).id;
}

constexpr WhoCatKind PersonalAssignees{WhoCatFamily::Assignees, WhoCatPart::PersonalNames};

/// Whether the two copies have nothing left to bring across.
bool NothingToDo(KVDBSynchroMgr& manager)
{
    // Meant for a manager whose Prepare has just given Ready; the sum is zero when neither side
    // has a change to carry.
    return manager.CountChanged(SyncSide::Central) + manager.CountChanged(SyncSide::Remote) == 0;
}

} // namespace

TEST_F(Sync, CopiesNeverSynchronisedAreDuplicatesAndTheSameFileIsRefused)
{
    EXPECT_EQ(Prepare(), SyncPreparation::Duplicates);
    // The second name leads to the same file, so comparing the paths alone would miss that both
    // sides are one database.
    ASSERT_TRUE(QFile::link(central.Path() + ".efl", TestPath("alias.efl")));
    manager = std::make_unique<KVDBSynchroMgr>(central, listener);
    // The fallback is Ready here, unlike in the fixture's Prepare: with SameDatabase as the
    // fallback, an error would pass for the expected answer.
    EXPECT_EQ(manager->Prepare(TestPath("alias")).ValueOr(SyncPreparation::Ready), SyncPreparation::SameDatabase);
}

// The changes do not overlap: central adds one entry and edits the task, remote adds one and
// deletes the note. That makes two changes on each side and none in both, so the rule given to Run
// has nothing to decide.
TEST_F(Sync, CopiesNewChangedAndDeletedEntriesBothWaysAndThenFindsNothingToDo)
{
    AddEntry(central, EntryType::Note, "New in central");
    EditEntry(central, other, [](EntryRecord& record) { record.text = "Task, changed centrally"; });
    InRemote(remotePath, [&](OXDatabase& remote) {
        AddEntry(remote, EntryType::Note, "New in remote");
        OXEntry entry(remote);
        // The central id is valid here because the note existed before the files were copied.
        ASSERT_OK(entry.ReadById(shared, ReadMode::ForChange));
        ASSERT_OK(entry.DeleteEntry());
    });

    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    EXPECT_EQ(manager->CountChanged(SyncSide::Central), 2);
    EXPECT_EQ(manager->CountChanged(SyncSide::Remote), 2);
    EXPECT_EQ(manager->CountInBoth(), 0);
    ASSERT_OK(manager->Run(SyncRule::KeepCentral));
    manager.reset();

    // Written in sorted order, as the helpers return it. The deleted note is missing: four entries
    // existed across the two copies, and three remain.
    const QStringList expected{"New in central", "New in remote", "Task, changed centrally"};
    EXPECT_EQ(CentralTexts(), expected);
    EXPECT_EQ(RemoteTexts(), expected);
    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    EXPECT_EQ(manager->CountChanged(SyncSide::Central) + manager->CountChanged(SyncSide::Remote), 0);
    EXPECT_FALSE(manager->GetLastSyncDate().isEmpty());
}

TEST_F(Sync, AChangeInBothIsSettledByTheRuleOrByTheUser)
{
    // One conflict for each row. Two empty choices leave the decision to the rule; given choices
    // override it, so false and true keep the remote version although the rule says central. With
    // true on both sides the versions live on as two entries. The number in the expected texts is
    // the index of the row.
    const struct {
        SyncRule rule;
        std::optional<bool> keepCentral;
        std::optional<bool> keepRemote;
        QStringList expected;
    } cases[] = {
        {SyncRule::KeepCentral, {}, {}, {"Central 0", "Shared task"}},
        {SyncRule::KeepRemote, {}, {}, {"Remote 1", "Shared task"}},
        {SyncRule::KeepNewest, {}, {}, {"Remote 2", "Shared task"}},
        {SyncRule::KeepOldest, {}, {}, {"Central 3", "Shared task"}},
        {SyncRule::KeepCentral, false, true, {"Remote 4", "Shared task"}},
        {SyncRule::KeepCentral, true, true, {"Central 5", "Remote 5", "Shared task"}},
    };
    int round = 0;
    for (const auto& [rule, keepCentral, keepRemote, expected] : cases) {
        // The number is taken before the increment, so the first row has number 0 while round is
        // already 1 and its edits fall on 2 January.
        const QString number = QString::number(round++);
        // The note sorts first in every round: "Shared note" comes before "Shared task", and so do
        // the later texts that begin with "Central" or "Remote".
        const EntryId note = IdOf(central, CentralTexts().first());
        Clock::Set(PackedDateTime(2026, 1, 1 + round, 600));
        EditEntry(central, note, [&](EntryRecord& record) { record.text = "Central " + number; });
        // Later than the central edit of the same day, so the remote version is the newest and the
        // central one the oldest. The expected texts of KeepNewest and KeepOldest rest on this.
        Clock::Set(PackedDateTime(2026, 1, 1 + round, 660));
        InRemote(remotePath, [&](OXDatabase& remote) {
            EditEntry(remote, IdOf(remote, RemoteTexts().first()),
                      [&](EntryRecord& record) { record.text = "Remote " + number; });
        });

        ASSERT_EQ(Prepare(), SyncPreparation::Ready);
        ASSERT_EQ(manager->CountInBoth(), 1);
        // Shows the entry in conflict to the listener. It comes before SetKeep, which names no
        // entry and so depends on the one shown.
        manager->NextEntry();
        EXPECT_EQ(listener.shownType, "Note");
        EXPECT_EQ(listener.lines.front(), std::pair(QString("Central " + number), QString("Remote " + number)));
        manager->SetKeep(keepCentral, keepRemote);
        ASSERT_OK(manager->Run(rule));
        manager.reset();
        EXPECT_EQ(CentralTexts(), expected) << number.toStdString();
        EXPECT_EQ(RemoteTexts(), expected) << number.toStdString();
        ASSERT_EQ(Prepare(), SyncPreparation::Ready);
        EXPECT_TRUE(NothingToDo(*manager)) << number.toStdString();
        manager.reset();
        // Just the row that keeps both versions expects three texts. Deleting the extra entry
        // brings the copies back to two, the state that a row added after it would need to start
        // from.
        if (expected.size() == 3) {
            OXEntry extra(central);
            ASSERT_OK(extra.ReadById(IdOf(central, "Remote 5"), ReadMode::ForChange));
            ASSERT_OK(extra.DeleteEntry());
            Synchronize();
        }
    }
}

TEST_F(Sync, ShowsBothVersionsLineByLineWithTheTitleOnce)
{
    // Makes an edit for a given body. The body is captured by copy, so the returned edit does not
    // depend on how long the argument lives.
    const auto edit = [](const QString& body) {
        return [body](EntryRecord& record) {
            record.title = "Budget";
            record.text = body + "\nSecond line";
        };
    };
    EditEntry(central, shared, edit("Central body"));
    InRemote(remotePath,
             [&](OXDatabase& remote) { EditEntry(remote, IdOf(remote, "Shared note"), edit("Remote body")); });
    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    manager->NextEntry();
    // The title takes one pair ahead of the text, and the text follows line by line. Lines that
    // are equal on both sides are listed too, so the user sees the whole entry.
    const std::vector<std::pair<QString, QString>> expected{
        {"Budget", "Budget"}, {"Central body", "Remote body"}, {"Second line", "Second line"}};
    EXPECT_EQ(listener.lines, expected);
}

TEST_F(Sync, CarriesSeriesExceptionsAndLinks)
{
    const EntryId series =
        AddSeries(central, EntryType::Schedule, "Stand-up", {.kind = RecurrenceKind::Daily, .weekdaySet = 127},
                  PackedDateTime(2026, 3, 2, 540), PackedDateTime(2026, 3, 9, 540));
    // The first run gives both copies the series. The second then has to carry an exception and a
    // link added to entries that both sides already know.
    Synchronize();
    EditEntry(central, series, [](EntryRecord& record) { record.exceptions = {QDate(2026, 3, 4)}; });
    ASSERT_OK(central.LinkEntries(shared, other));
    Synchronize();

    {
        TestDatabase remote(remotePath, "Supervisor");
        const EntryRecord copy = StoredRecord(remote, "Stand-up");
        EXPECT_EQ(copy.exceptions, std::vector{QDate(2026, 3, 4)});
        // Links are given as ids of the database that was asked, so the expected id is looked up
        // in the remote copy as well.
        EXPECT_EQ(remote.LinkedEntries(IdOf(remote, "Shared note")), std::vector{IdOf(remote, "Shared task")});
        // Taken away on one side, the link goes on the other as well.
        ASSERT_OK(remote.LinkEntries(IdOf(remote, "Shared note"), IdOf(remote, "Shared task"), LinkKind::Unlink));
    }
    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    // Removing a link counts as one change on the side that did it, although two entries are
    // involved, and as none on the other side.
    EXPECT_EQ(manager->CountChanged(SyncSide::Remote), 1);
    EXPECT_EQ(manager->CountChanged(SyncSide::Central), 0);
    manager.reset();
    Synchronize();
    EXPECT_TRUE(central.LinkedEntries(shared).empty());
}

TEST_F(Sync, CopiesEditedAtRandomConverge)
{
    // The fixed seed makes each run repeat the same edits, so a failure can be reproduced. The
    // numbers are used directly with a remainder, not through a library distribution, whose
    // results may differ between implementations.
    std::mt19937 random(12);
    for (int round = 0; round < 3; ++round) {
        // The null pointer stands for the remote copy. It is opened for its turn alone and closed
        // when the turn ends, before Synchronize needs it.
        for (OXDatabase* side : std::vector<OXDatabase*>{&central, nullptr}) {
            std::unique_ptr<TestDatabase> opened;
            if (!side)
                side = (opened = std::make_unique<TestDatabase>(remotePath, "Supervisor")).get();
            for (int change = 0; change < 12; ++change) {
                // Read again before each change, because the previous one may have added or
                // deleted an entry.
                const std::vector<EntryRecord> records = StoredRecords(*side);
                const int pick = records.empty() ? 0 : int(random() % records.size());
                // An empty copy can only be added to; this also avoids a remainder by zero when
                // picking an entry.
                switch (records.empty() ? 0 : random() % 3) {
                case 0:
                    AddEntry(*side, EntryType::Note, QString("Added %1").arg(random()));
                    break;
                case 1:
                    EditEntry(*side, records[pick].id,
                              [&](EntryRecord& record) { record.text += QString(" edit %1").arg(random() % 100); });
                    break;
                default: {
                    OXEntry entry(*side);
                    ASSERT_OK(entry.ReadById(records[pick].id, ReadMode::ForChange));
                    ASSERT_OK(entry.DeleteEntry());
                }
                }
            }
        }
        // Each round uses another rule, since the test asks that the copies agree and not which
        // version wins. The remainder keeps the value among the four rules if rounds are added.
        Synchronize(SyncRule(round % 4));
        EXPECT_EQ(CentralTexts(), RemoteTexts()) << round;
        ASSERT_EQ(Prepare(), SyncPreparation::Ready);
        EXPECT_EQ(manager->CountChanged(SyncSide::Central) + manager->CountChanged(SyncSide::Remote), 0) << round;
        manager.reset();
    }
}

TEST_F(Sync, AFullDiskLeavesBothDatabasesAsTheyWere)
{
    InRemote(remotePath, [](OXDatabase& remote) {
        // Gives the run plenty to write: the shortest text has 14 characters, repeated 30 times,
        // so 300 notes bring at least 126,000 characters to the central copy.
        for (int index = 0; index < 300; ++index)
            AddEntry(remote, EntryType::Note, QString("Remote note %1 ").arg(index).repeated(30));
    });
    EditEntry(central, shared, [](EntryRecord& record) { record.text = "Changed centrally"; });
    // Both lists are taken before Prepare, because RemoteTexts opens the remote copy itself.
    const QStringList centralBefore = CentralTexts();
    const QStringList remoteBefore = RemoteTexts();

    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    {
        // The default action of this signal ends the process. With the signal ignored, a write
        // beyond the limit fails with an error that Run has to report.
        const sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        const qint64 largest =
            std::max(QFileInfo(central.Path() + ".efl").size(), QFileInfo(remotePath + ".efl").size());
        // The limit applies to each file and not to their sum, and leaves 4096 bytes above the
        // larger main file. The hard limit stays as it was, because an ordinary process could not
        // raise it again.
        const rlimit small{rlim_t(largest + 4096), limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        // An EXPECT, so that the limit and the signal handler are put back even if the run
        // succeeds. An ASSERT would leave the test here with the process still limited.
        EXPECT_NE(manager->Run(SyncRule::KeepNewest), Result::Ok);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }
    manager.reset();
    EXPECT_EQ(CentralTexts(), centralBefore);
    EXPECT_EQ(RemoteTexts(), remoteBefore);
    // The failed run must not stand in the way of a later one: with room again, the same changes
    // go across.
    Synchronize();
    EXPECT_EQ(CentralTexts(), RemoteTexts());
}

TEST_F(Sync, CategoriesGoAcrossByName)
{
    const OXWhoCatItem sales = AddWhoCat(central, {SharedCategories, "Sales"});
    InRemote(remotePath, [](OXDatabase& remote) {
        // Added ahead of "Sales", so that this category need not have the same slot in both
        // copies. An entry that took its slot number across unchanged could then end up in another
        // category.
        AddWhoCat(remote, {SharedCategories, "Alpha"});
        const OXWhoCatItem remoteSales = AddWhoCat(remote, {SharedCategories, "Sales"});
        AddEntry(remote, EntryType::Note, "Quote",
                 [&](EntryRecord& record) { record.categories = remoteSales.AsSet(); });
    });
    Synchronize();
    EXPECT_EQ(StoredRecord(central, "Quote").categories, sales.AsSet());
}

TEST_F(Sync, AssigneesGoAcrossByNameBothWays)
{
    // An extra name comes first in the central copy, while the remote's single name is the first
    // of its own list. Equal slots may thus mean different people, and the names must decide.
    AddWhoCat(central, {PersonalAssignees, "Chen Wei"});
    const OXWhoCatItem dana = AddWhoCat(central, {PersonalAssignees, "Dana Fox"});
    EditEntry(central, shared, [&](EntryRecord& record) { record.assignees = dana.AsSet(); });
    InRemote(remotePath, [](OXDatabase& remote) {
        const OXWhoCatItem emil = AddWhoCat(remote, {PersonalAssignees, "Emil Sorensen"});
        EditEntry(remote, IdOf(remote, "Shared task"), [&](EntryRecord& record) { record.assignees = emil.AsSet(); });
    });
    Synchronize();

    // Compares the names as text, because the same person may have a different slot in each copy.
    const auto assignees = [](OXDatabase& database, const QString& text) {
        return database.WhoCat().FormatAssignment(StoredRecord(database, text), AssignmentText::Assignees);
    };
    EXPECT_EQ(assignees(central, "Shared task"), "Emil Sorensen");
    TestDatabase remote(remotePath, "Supervisor");
    EXPECT_EQ(assignees(remote, "Shared note"), "Dana Fox");
}

TEST(SyncRights, AnotherUsersPrivateEntryIsLeftAloneAndTheRestGoesAcross)
{
    TestDatabase supervisor(DatabaseKind::Network, "team");
    const int annSlot = AddUser(supervisor, "Ann");
    {
        TestDatabase ann(supervisor.Path(), "Ann");
        AddEntry(ann, EntryType::Note, "Ann's own", [&](EntryRecord& record) {
            // Private for viewing as well as changing, so the supervisor's login, which the
            // manager works with, has no access to the entry.
            record.rights = {annSlot, Sharing::Private, Sharing::Private, false, {}, {}};
        });
    }
    TestDatabase other(DatabaseKind::Network, "other");
    AddEntry(other, EntryType::Note, "From the other copy");
    other.Close();

    SilentListener listener;
    KVDBSynchroMgr manager(supervisor, listener);
    ASSERT_EQ(manager.Prepare(other.Path()).ValueOr(SyncPreparation::SameDatabase), SyncPreparation::Ready);
    ASSERT_OK(manager.Run(SyncRule::KeepCentral));
    // The private entry is counted as refused, yet the run succeeds and carries the rest.
    EXPECT_EQ(manager.Refused(), 1);
    EXPECT_EQ(StoredTexts(supervisor), QStringList{"From the other copy"});
    // Read through the manager's own connection, since the manager still has the remote copy open.
    EXPECT_EQ(StoredTexts(manager.Remote()), QStringList{"From the other copy"});
}

TEST_F(Sync, ADeletionAgainstAChangeIsSettledByTheRuleAndStaysSettled)
{
    // The side that deletes, and whether the rule keeps the entry alive.
    const struct {
        // Each rule is tried with each side deleting. The change is always newer than the
        // deletion, so KeepNewest saves the entry and KeepOldest does not, whoever deletes.
        // KeepCentral and KeepRemote save it when the side they favour is the one that changed it.
        SyncSide deleter;
        SyncRule rule;
        bool survives;
    } cases[] = {
        {SyncSide::Central, SyncRule::KeepCentral, false}, {SyncSide::Central, SyncRule::KeepRemote, true},
        {SyncSide::Central, SyncRule::KeepNewest, true},   {SyncSide::Central, SyncRule::KeepOldest, false},
        {SyncSide::Remote, SyncRule::KeepCentral, true},   {SyncSide::Remote, SyncRule::KeepRemote, false},
        {SyncSide::Remote, SyncRule::KeepNewest, true},    {SyncSide::Remote, SyncRule::KeepOldest, false},
    };
    int round = 0;
    for (const auto& [deleter, rule, survives] : cases) {
        const QString name = QString("Round %1").arg(round++);
        Clock::Set(PackedDateTime(2026, 2, round, 540));
        AddEntry(central, EntryType::Note, name);
        // Brings the new entry to the remote copy first; otherwise that side would have nothing to
        // delete or change.
        Synchronize();

        // The deletion comes first, so that the change is the newer.
        const auto erase = [&](OXDatabase& side) {
            OXEntry entry(side);
            ASSERT_OK(entry.ReadById(IdOf(side, name), ReadMode::ForChange));
            ASSERT_OK(entry.DeleteEntry());
        };
        const auto change = [&](OXDatabase& side) {
            EditEntry(side, IdOf(side, name), [&](EntryRecord& record) { record.text = name + " changed"; });
        };
        Clock::Set(PackedDateTime(2026, 2, round, 600));
        deleter == SyncSide::Central ? erase(central) : InRemote(remotePath, erase);
        Clock::Set(PackedDateTime(2026, 2, round, 660));
        deleter == SyncSide::Central ? InRemote(remotePath, change) : change(central);

        ASSERT_EQ(Prepare(), SyncPreparation::Ready);
        ASSERT_EQ(manager->CountInBoth(), 1) << name.toStdString();
        manager->NextEntry();
        // The first half of a pair belongs to the central copy and the second to the remote one,
        // so the marker must stand in the half of the side that deleted.
        EXPECT_EQ(deleter == SyncSide::Central ? listener.lines.front().first : listener.lines.front().second,
                  "(deleted)");
        ASSERT_OK(manager->Run(rule));
        manager.reset();
        // Looks for the text of this round alone, since entries that survived earlier rounds are
        // still there.
        EXPECT_EQ(CentralTexts().contains(name + " changed"), survives) << name.toStdString();
        EXPECT_EQ(CentralTexts(), RemoteTexts()) << name.toStdString();

        ASSERT_EQ(Prepare(), SyncPreparation::Ready);
        EXPECT_TRUE(NothingToDo(*manager)) << name.toStdString();
        manager.reset();
    }
}

TEST_F(Sync, TheSameChangeOnBothSidesIsNoConflictThenOrLater)
{
    EditEntry(central, shared, [](EntryRecord& record) { record.text = "Agreed"; });
    InRemote(remotePath, [](OXDatabase& remote) {
        EditEntry(remote, IdOf(remote, "Shared note"), [](EntryRecord& record) { record.text = "Agreed"; });
    });
    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    EXPECT_EQ(manager->CountInBoth(), 0);
    // Run even though no conflict is left to settle: it lets the manager take the agreed text as
    // the common state, against which the next central edit is a change on one side only.
    ASSERT_OK(manager->Run(SyncRule::KeepNewest));
    manager.reset();

    // Only the central copy changes afterwards: that is no conflict, and no rule may undo it.
    EditEntry(central, shared, [](EntryRecord& record) { record.text = "Changed afterwards"; });
    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    EXPECT_EQ(manager->CountInBoth(), 0);
    EXPECT_EQ(manager->CountChanged(SyncSide::Central), 1);
    ASSERT_OK(manager->Run(SyncRule::KeepRemote));
    manager.reset();
    EXPECT_EQ(RemoteTexts(), (QStringList{"Changed afterwards", "Shared task"}));
}

TEST_F(Sync, ASeriesWhoseExceptionsChangedOnBothSidesIsReconciled)
{
    const EntryId series =
        AddSeries(central, EntryType::Schedule, "Stand-up", {.kind = RecurrenceKind::Daily, .weekdaySet = 127},
                  PackedDateTime(2026, 3, 2, 540), PackedDateTime(2026, 3, 9, 540));
    Synchronize();
    Clock::Set(PackedDateTime(2026, 3, 1, 600));
    EditEntry(central, series, [](EntryRecord& record) { record.exceptions = {QDate(2026, 3, 4)}; });
    Clock::Set(PackedDateTime(2026, 3, 1, 660));
    InRemote(remotePath, [](OXDatabase& remote) {
        EditEntry(remote, IdOf(remote, "Stand-up"),
                  [](EntryRecord& record) { record.exceptions = {QDate(2026, 3, 5)}; });
    });

    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    ASSERT_EQ(manager->CountInBoth(), 1);
    // The central edit is the older one. Its list of exceptions wins as a whole: 4 March stays and
    // 5 March is dropped on both sides, with no merging of the two.
    ASSERT_OK(manager->Run(SyncRule::KeepOldest));
    manager.reset();
    EXPECT_EQ(StoredRecord(central, "Stand-up").exceptions, std::vector{QDate(2026, 3, 4)});
    {
        TestDatabase remote(remotePath, "Supervisor");
        EXPECT_EQ(StoredRecord(remote, "Stand-up").exceptions, std::vector{QDate(2026, 3, 4)});
    }
    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    EXPECT_TRUE(NothingToDo(*manager));
}

TEST_F(Sync, ALinkToAnEntryThatTheOtherSideDeletedGoesWithIt)
{
    // The link exists in the central copy alone when the remote deletes its target. The deletion
    // must remove both the entry and this link, leaving none that points nowhere.
    ASSERT_OK(central.LinkEntries(shared, other));
    InRemote(remotePath, [](OXDatabase& remote) {
        OXEntry entry(remote);
        ASSERT_OK(entry.ReadById(IdOf(remote, "Shared task"), ReadMode::ForChange));
        ASSERT_OK(entry.DeleteEntry());
    });
    Synchronize();
    EXPECT_EQ(CentralTexts(), QStringList{"Shared note"});
    EXPECT_EQ(RemoteTexts(), QStringList{"Shared note"});
    EXPECT_TRUE(central.LinkedEntries(shared).empty());
    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    EXPECT_TRUE(NothingToDo(*manager));
}

TEST_F(Sync, AnEntryKeptAgainstItsDeletionKeepsItsLinks)
{
    ASSERT_OK(central.LinkEntries(shared, other));
    // Both copies hold the link before the deletion. The remote then loses it together with the
    // task, and that loss must not be taken for a wish to unlink.
    Synchronize();
    Clock::Set(PackedDateTime(2026, 4, 1, 600));
    InRemote(remotePath, [](OXDatabase& remote) {
        OXEntry entry(remote);
        ASSERT_OK(entry.ReadById(IdOf(remote, "Shared task"), ReadMode::ForChange));
        ASSERT_OK(entry.DeleteEntry());
    });
    Clock::Set(PackedDateTime(2026, 4, 1, 660));
    EditEntry(central, other, [](EntryRecord& record) { record.text = "Shared task, still needed"; });

    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    ASSERT_EQ(manager->CountInBoth(), 1);
    ASSERT_OK(manager->Run(SyncRule::KeepNewest));
    manager.reset();
    EXPECT_EQ(central.LinkedEntries(shared), std::vector{other});
    {
        TestDatabase remote(remotePath, "Supervisor");
        // The remote gets back the task with its changed text and also the link from the note,
        // found by the remote's own ids.
        EXPECT_EQ(remote.LinkedEntries(IdOf(remote, "Shared note")),
                  std::vector{IdOf(remote, "Shared task, still needed")});
    }
    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    EXPECT_TRUE(NothingToDo(*manager));
}

TEST_F(Sync, ARebuiltCopyStillKnowsWhatWasSynchronised)
{
    ASSERT_OK(central.LinkEntries(shared, other));
    Synchronize();
    // Closed for the rebuild, which works on the database by its path, and opened again afterwards
    // from the same path.
    central.Close();
    KVDBRebuilder rebuilder;
    ASSERT_OK(rebuilder.Rebuild(TestPath("before-rebuild"), central.Path(), TestPath("")));
    EXPECT_FALSE(rebuilder.LostRows());
    ASSERT_OK(central.Open(central.Path()));

    // Taken away on the other copy since the last run, the link must not come back.
    InRemote(remotePath, [](OXDatabase& remote) {
        ASSERT_OK(remote.LinkEntries(IdOf(remote, "Shared note"), IdOf(remote, "Shared task"), LinkKind::Unlink));
    });
    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    EXPECT_FALSE(manager->GetLastSyncDate().isEmpty());
    // Had the rebuilt copy forgotten the last run, the link held by central alone would look newly
    // made and be carried to the remote again.
    ASSERT_OK(manager->Run(SyncRule::KeepNewest));
    manager.reset();
    EXPECT_TRUE(central.LinkedEntries(shared).empty());
}

TEST_F(Sync, AnEntryOfACategoryRenamedOnOneSideKeepsItsCategoryByName)
{
    const OXWhoCatItem sales = AddWhoCat(central, {SharedCategories, "Sales"});
    EditEntry(central, shared, [&](EntryRecord& record) { record.categories = sales.AsSet(); });
    Synchronize();

    WhoCatEditRecord renamed = central.WhoCat().ReadItem(sales);
    renamed.name = "Revenue";
    // Renames the category in the central copy alone. The remote entry still carries the old name
    // when its new text goes across.
    ASSERT_OK(central.WhoCat().ModifyItem(sales, renamed));
    InRemote(remotePath, [](OXDatabase& remote) {
        EditEntry(remote, IdOf(remote, "Shared note"), [](EntryRecord& record) { record.text = "Quote"; });
    });
    Synchronize();
    const EntryRecord copy = StoredRecord(central, "Quote");
    // The name that the entry had in the remote copy arrives with it, so the central entry is in
    // "Sales" again and not in the renamed category.
    EXPECT_EQ(central.WhoCat().FormatAssignment(copy, AssignmentText::Categories), "Sales");
    ASSERT_EQ(Prepare(), SyncPreparation::Ready);
    EXPECT_TRUE(NothingToDo(*manager));
}

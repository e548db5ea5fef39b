/*
 * Tests how entries are stored: writing and reading back, locks, deletion with tombstones,
 * transactions, import, changes by pattern, note order, purging and field history, with UUIDs and
 * phone numbers at the end. Helpers put entries in, an OXEntry or the database changes them, and a
 * fresh read shows what was stored. A lock taken by reading for change ends at the latest with the
 * OXEntry that took it, so the scope of those objects matters.
 */
#include "engine/entry/EntryStore.h"
#include "engine/entry/KVFieldHistory.h"
#include "engine/sql/Transaction.h"
#include "os/Clock.h"
#include "support/StoredEntries.h"
#include "support/TestDatabase.h"

#include <QThread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EntryTest : public testing::Test {
protected:
    TestDatabase db;
};

/// Gives every field outside the type's own a value too: the store must not care.
void FillEveryField(EntryRecord& record)
{
    for (int code = 0; code < static_cast<int>(FieldKind::EmptySlot); ++code) {
        // A kind that holds no text gives null and is skipped. The text carries quotes, a comment
        // mark and characters beyond ASCII, which would do harm if it were pasted into SQL or
        // stored in a narrower encoding.
        if (QString* field = record.TextField(static_cast<FieldKind>(code)))
            *field = QString("Field \"%1\" ü€'; --").arg(code);
    }
    record.entryDate = {2099, 12, 31, 1439};
    record.alarmMinute = 0;
    record.advanceNotice = {3, DateUnit::Month};
    record.keep = false;
    record.urgent = record.incoming = record.submitted = true;
    record.priority = 17;
    record.callMinutes = 7;
    record.callStatus = 5;
    record.expenseType = 15;
    record.amount = -98765432109;
    record.expense.mileage = 120;
    record.expense.rate = 31;
    record.layout = {4, 50, 650};
    record.timing = {TestNow, 30, 40, false};
    record.address.phones[5] = {44, "20", "79460958", "12", "Pager", 3, 2};
    record.address.emails[3].label = "Web";
    record.address.format = 4;
    record.call.phone.SetNumber("555-0142", "206");
    record.attachments = {{"/a b.txt", "viewer", "-r"}, {"/c.pdf"}};
    record.categories =
        WhoCatBitSet::Of(WhoCatPart::PersonalNames, 239) | WhoCatBitSet::Of(WhoCatPart::SharedGroups, 47);
    record.rights = {SupervisorUser, Sharing::Everyone, Sharing::Shared, true, {}, WhoCatBitSet::OfUser(719)};
}

} // namespace

TEST_F(EntryTest, EveryFieldOfEveryTypeSurvivesReopening)
{
    std::vector<EntryRecord> written;
    for (const EntryType type : AllEntryTypes) {
        OXEntry entry(db);
        entry.InitNew(type);
        FillEveryField(entry.Record());
        ASSERT_OK(entry.Write());
        written.push_back(entry.Record());
    }
    ASSERT_OK(db.Open(db.Path()));
    for (const EntryRecord& record : written)
        EXPECT_TRUE(ReadEntry(db, record.id).Record() == record) << qPrintable(EntryTypeName(record.type));
}

TEST_F(EntryTest, ReadingAheadGivesTheStoredRecordsButNeverForChange)
{
    const EntryId plain = AddEntry(db, EntryType::Task, "Plain");
    const EntryId series =
        AddSeries(db, EntryType::Schedule, "Series", {}, PackedDateTime{2026, 3, 9, 600}, {2026, 3, 13, 600});
    EditEntry(db, series, [](EntryRecord& record) { record.exceptions = {QDate(2026, 3, 10), QDate(2026, 3, 12)}; });
    const EntryId missing = series + 100;

    OXEntry ahead(db);
    // A missing id among the others must not fail the whole read, and the reads below ask in a
    // different order from this list.
    const std::vector<EntryId> ids{series, missing, plain};
    ASSERT_OK(ahead.ReadAhead(ids));
    for (const EntryId id : {plain, series}) {
        ASSERT_OK(ahead.ReadById(id));
        EXPECT_TRUE(ahead.Record() == ReadEntry(db, id).Record()) << id;
    }
    EXPECT_THAT(ahead.Record().exceptions, ElementsAre(QDate(2026, 3, 10), QDate(2026, 3, 12)));
    EXPECT_EQ(ahead.ReadById(missing), Result::NotFound);

    // Changes the entry behind the back of the records read ahead. A read for change has to fetch
    // the stored one, or writing it back would undo this edit.
    EditEntry(db, plain, [](EntryRecord& record) { record.text = "Changed"; });
    ASSERT_OK(ahead.ReadById(plain, ReadMode::ForChange));
    EXPECT_EQ(ahead.Record().text, "Changed");
}

TEST_F(EntryTest, LockKeepsOthersOutUntilItsHolderGoes)
{
    const EntryId id = AddEntry(db, EntryType::Note, "first");
    OXEntry other = ReadEntry(db, id);
    {
        OXEntry holder = ReadEntry(db, id, ReadMode::ForChange);
        EXPECT_EQ(other.ReadById(id, ReadMode::ForChange), Result::EntryInUse);
        EXPECT_EQ(other.Write(), Result::EntryInUse);
        EXPECT_EQ(other.DeleteEntry(), Result::EntryInUse);
        EXPECT_EQ(db.MoveNote(id, OXDatabase::TopOfNotes), Result::EntryInUse);

        holder.Record().text = "second";
        ASSERT_OK(holder.Write(WriteMode::KeepLock));
        EXPECT_TRUE(db.EntryAccess(id));
    }
    // The lock has gone with its holder, yet the write is still refused, now because the stored
    // entry is newer than this copy. Reading again clears that.
    EXPECT_EQ(other.Write(), Result::EntryInUse) << "it would overwrite a change that it has not seen";
    EXPECT_OK(other.ReadById(id, ReadMode::ForChange));
    EXPECT_EQ(other.Record().text, "second");
}

TEST_F(EntryTest, DeletingLeavesATombstoneAndNeverFreesTheId)
{
    const EntryId kept = AddEntry(db, EntryType::Note, "kept");
    const EntryId gone = AddEntry(db, EntryType::Task, "gone");
    ASSERT_OK(db.LinkEntries(kept, gone));
    EXPECT_THAT(db.LinkedEntries(gone), ElementsAre(kept));
    // Taken after the setup, so the changes listed later are those of the deletion alone. Both ids
    // appear there because the surviving entry loses its link.
    const qint64 stamp = db.ChangeStamp();

    OXEntry entry = ReadEntry(db, gone);
    ASSERT_OK(entry.DeleteEntry());
    EXPECT_FALSE(ReadEntry(db, kept).Record().linked);
    EXPECT_THAT(db.ChangesSince(stamp), testing::UnorderedElementsAre(kept, gone));
    EXPECT_EQ(db.Sql().QueryNumber("SELECT revision FROM tombstones WHERE uuid = ?", entry.Record().uuid.toRfc4122()),
              entry.Record().revision);
    EXPECT_EQ(entry.Write(), Result::NotFound);
    // The deleted entry had the highest id, so numbering on from the highest id still in use would
    // hand it out again here.
    EXPECT_GT(AddEntry(db, EntryType::Task, "later"), gone);
}

TEST_F(EntryTest, AnImportThatBringsBackADeletedEntrysUuidTakesItsTombstoneAway)
{
    OXEntry deleted = ReadEntry(db, AddEntry(db, EntryType::Note, "gone"));
    const QByteArray uuid = deleted.Record().uuid.toRfc4122();
    ASSERT_OK(deleted.DeleteEntry());
    const auto tombstones = [&] {
        return db.Sql().QueryNumber("SELECT count(*) FROM tombstones WHERE uuid = ?", uuid);
    };
    ASSERT_EQ(tombstones(), 1);

    OXEntry back(db);
    back.InitNew(EntryType::Note);
    back.Record().text = "back";
    back.Record().uuid = QUuid::fromRfc4122(uuid);
    ASSERT_OK(back.WriteImported());
    EXPECT_EQ(ReadEntry(db, back.Id()).Record().uuid.toRfc4122(), uuid);
    EXPECT_EQ(tombstones(), 0);
}

TEST_F(EntryTest, ListenerHearsOnlyOfCommittedWork)
{
    db.listener.writes = 0;
    {
        // Left without Commit, so its end rolls the entry back. Neither the change list nor the
        // listener may know of it.
        const Transaction abandoned(db.Sql());
        AddEntry(db, EntryType::Note, "rolled back");
    }
    EXPECT_THAT(db.ChangesSince(0), IsEmpty());
    EXPECT_EQ(db.listener.writes, 0);
    AddEntry(db, EntryType::Note, "kept");
    EXPECT_EQ(db.listener.writes, 1);
}

TEST_F(EntryTest, AJoinedTransactionLeftAfterWritingUndoesTheWholeBatch)
{
    {
        Transaction batch(db.Sql());
        AddEntry(db, EntryType::Note, "kept");
        {
            // A joined transaction that wrote nothing may be left without Commit: the batch around
            // it can still be committed, with what it wrote before and after.
            const Transaction refused(db.Sql(), Nesting::Joined);
        }
        AddEntry(db, EntryType::Note, "also kept");
        EXPECT_OK(batch.Commit());
    }
    {
        Transaction batch(db.Sql());
        AddEntry(db, EntryType::Note, "undone");
        {
            // This one has written and is left without Commit. The batch around it is then spoilt:
            // its own Commit fails, and the note added before goes too.
            const Transaction halfDone(db.Sql(), Nesting::Joined);
            EXPECT_OK(db.Sql().Execute("UPDATE entry_bodies SET note = 'half done'"));
        }
        EXPECT_NE(batch.Commit(), Result::Ok);
    }
    EXPECT_THAT(StoredTexts(db), ElementsAre("kept", "also kept"));
}

TEST_F(EntryTest, ImportKeepsDatesAndIdentityButACopyDoesNot)
{
    const EntryRecord original = ReadEntry(db, AddEntry(db, EntryType::Note, "old")).Record();
    // Moves on nine days, so a creation date set by the import would differ from the original's.
    Clock::Set(TestNow.AddDays(9));
    TestDatabase other(DatabaseKind::SingleUser, "other");
    const auto import = [&] {
        OXEntry entry(other);
        entry.Record() = original;
        entry.Record().id = NoEntry;
        EXPECT_OK(entry.WriteImported());
        return entry;
    };

    OXEntry entry = import();
    EXPECT_TRUE(entry.Record() == original);
    // The first import already holds the original's UUID, so the second must be given another.
    EXPECT_NE(import().Record().uuid, original.uuid);
    ASSERT_OK(entry.WriteAsNew());
    EXPECT_NE(entry.Record().uuid, original.uuid);
    EXPECT_EQ(entry.Record().created, TestNow.AddDays(9));
}

TEST_F(EntryTest, MultipleModifyChangesOnlyTheMarkedFields)
{
    const auto category = [](int slot) { return WhoCatBitSet::Of(WhoCatPart::PersonalNames, slot); };
    // Starts at 22:00 and runs 90 minutes. Shifted by 60 it starts at 23:00, where only 60 minutes
    // are left of the day, so the duration is cut to 60.
    const EntryId id = AddSchedule(db, "Late", TestNow.WithMinute(22 * 60), 90);
    EditEntry(db, id, [&](EntryRecord& record) { record.categories = category(1) | category(2); });

    OXEntry pattern(db);
    pattern.InitNew(EntryType::Schedule);
    pattern.PrepareMultipleModify();
    pattern.Record().text = "not marked";
    pattern.Record().categories = category(3);
    // Categories change by the difference between the pattern and its reference copy: 1 is only in
    // the reference and is removed, 3 is only in the pattern and is added, and 2 is in neither and
    // stays as it was.
    pattern.ReferenceCopy()->categories = category(1);
    pattern.ModifyOptions().timeShift = 60;
    pattern.MarkChanged(EntryChange::Categories | EntryChange::BeginTime | EntryChange::Date);
    ASSERT_OK(ReadEntry(db, id, ReadMode::ForChange).ApplyChangedFields(pattern));

    const EntryRecord record = ReadEntry(db, id).Record();
    EXPECT_EQ(record.text, "Late");
    EXPECT_EQ(record.categories, category(2) | category(3));
    EXPECT_EQ(record.entryDate, TestNow.WithMinute(23 * 60));
    EXPECT_EQ(record.duration.Minutes(), 60) << "it ends with the day";
}

TEST_F(EntryTest, ChangingTheTypeLosesNoText)
{
    OXEntry entry = ReadEntry(db, AddAddress(db, "Ann", "Lee", "Harbor Works"), ReadMode::ForChange);
    const EntryId id = entry.Id();
    entry.Record().text = "Met in May";
    entry.Record().address.phones[1].SetNumber("555 0142 x7", "206");
    ASSERT_OK(entry.ChangeType(EntryType::Schedule));
    ASSERT_OK(entry.Write());

    const EntryRecord record = ReadEntry(db, id).Record();
    // The parts of the address become lines ahead of the old text: name, company, then the number
    // under the label of phone slot 1.
    EXPECT_EQ(record.text, "Ann Lee\nHarbor Works\nFAX: (206) 555-0142 x7\nMet in May");
    EXPECT_EQ(record.entryDate, TestNow.WithMinute(NoTime));
    EXPECT_EQ(db.Sql().QueryNumber("SELECT count(*) FROM phone_numbers"), 0);
}

TEST_F(EntryTest, FinishingATaskStopsItsTimerAtTheTimeSpent)
{
    const EntryId id = AddEntry(db, EntryType::Task, "Report", [](EntryRecord& record) {
        record.timing.SetElapsed(100, TestNow);
        record.timing.SetRunning(true, TestNow);
    });
    // The timer ran from TestNow with 100 already on it, and the time until 10:00 adds 600. Asked
    // five days later it must still give 700, which shows that it stopped.
    Clock::Set(TestNow.WithMinute(10 * 60));
    ASSERT_OK(ReadEntry(db, id).FinishTask());

    const EntryRecord record = ReadEntry(db, id).Record();
    EXPECT_EQ(record.FilingDate(), TestNow.WithMinute(10 * 60));
    EXPECT_EQ(record.timing.Elapsed(TestNow.AddDays(5)), 700);
}

TEST_F(EntryTest, NotesKeepTheirOrderHoweverOftenTheyAreMoved)
{
    const EntryId first = AddEntry(db, EntryType::Note, "a");
    EntryId second = AddEntry(db, EntryType::Note, "b");
    EntryId third = AddEntry(db, EntryType::Note, "c");
    const auto position = [&](EntryId id) { return ReadEntry(db, id).Record().notePosition; };

    // Often enough to use up the gap between two positions.
    for (int move = 0; move < 20; ++move) {
        // Puts c behind a, which gives a, c, b; the swap then renames the two so that second and
        // third again follow the stored order. Each round thus squeezes a note into the gap right
        // after a.
        ASSERT_OK(db.MoveNote(third, first));
        std::swap(second, third);
        ASSERT_LT(position(first), position(second));
        ASSERT_LT(position(second), position(third));
    }
    ASSERT_OK(db.MoveNote(third, OXDatabase::TopOfNotes));
    EXPECT_LT(position(third), position(first));
    ASSERT_OK(db.MoveNote(first, OXDatabase::BottomOfNotes));
    EXPECT_LT(position(second), position(first));
}

TEST_F(EntryTest, PurgeTakesOnlyOldMarkedEntriesThatNobodyHolds)
{
    const auto add = [&](int age, bool keep) {
        const EntryId id = AddSchedule(db, "old", TestNow.AddDays(-age));
        EditEntry(db, id, [&](EntryRecord& record) { record.keep = keep; });
        return id;
    };
    const EntryId expired = add(61, false);
    const EntryId series = AddSeries(db, EntryType::Schedule, "series", {}, TestNow.AddDays(-90));
    EditEntry(db, series, [](EntryRecord& record) { record.keep = false; });
    const OXEntry held = ReadEntry(db, add(61, false), ReadMode::ForChange);
    // Each has one thing that saves it: a day too young, marked to be kept, a series, or held by a
    // lock. The object held must outlive the call to Idle, or its lock would be gone.
    const EntryId survivors[] = {add(60, false), add(61, true), series, held.Id()};

    ASSERT_OK(db.Idle());
    EXPECT_FALSE(EntryExists(db, expired));
    for (const EntryId id : survivors)
        EXPECT_TRUE(EntryExists(db, id)) << id;
}

TEST_F(EntryTest, FieldHistoryCompletesAndStepsIgnoringCase)
{
    // The two spellings of Acme count as one, shown in the one added last: stepping back from
    // Spokane Mills gives Acme once and then nothing.
    for (const char* company : {"Spokane Mills", "acme", "Springfield Gas", "Acme"})
        AddAddress(db, "Ann", "Lee", company);
    KVFieldHistory history(db, HistoryList::Company);
    EXPECT_EQ(history.FindCompletion("sp"), "Spokane Mills");
    // A failed search leaves the place at Spokane Mills, from which the next step goes back.
    EXPECT_EQ(history.FindCompletion("spx"), std::nullopt);
    EXPECT_EQ(history.PreviousEntry(), "Acme");
    EXPECT_EQ(history.PreviousEntry(), std::nullopt);
    // Stepping off the start has kept the place at Acme, so one step forward gives Spokane Mills.
    EXPECT_EQ(history.NextEntry(), "Spokane Mills");
}

TEST(EntryUuid, NewOnesAreStandardTimeOrderedUuidsThatDoNotRepeat)
{
    // Qt names no version past 5, so the test reads the version's bits itself.
    constexpr int TimeOrderedVersion = 7;
    constexpr int VersionShift = 12;
    constexpr int Count = 10000;
    std::set<QUuid> seen;
    for (int made = 0; made < Count; ++made) {
        const QUuid uuid = NewEntryUuid();
        ASSERT_EQ(uuid.data3 >> VersionShift, TimeOrderedVersion) << uuid.toString().toStdString();
        ASSERT_EQ(uuid.variant(), QUuid::DCE) << uuid.toString().toStdString();
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), std::size_t{Count});

    // The indexes compare the stored bytes: one made a moment later sorts after.
    const QByteArray earlier = NewEntryUuid().toRfc4122();
    // A UUID of this version starts with a count of milliseconds, so a wait of 2 makes sure that
    // the two counts differ.
    QThread::msleep(2);
    const QByteArray later = NewEntryUuid().toRfc4122();
    EXPECT_LT(earlier, later);
}

TEST(PhoneField, ReadsNumbersAndReadsBackWhatItShows)
{
    // The digits are country code, area code and local number without the extension, so 5550142
    // with the area code 206 gives 12065550142. What cannot be read as a number stays as typed,
    // and just its digits count: 1-800-FLOWERS gives 1800.
    const struct {
        const char* typed;
        const char* shown;
        const char* digits;
    } cases[] = {
        {"5550142", "(206) 555-0142", "12065550142"},
        {"1-425.555.0142", "(425) 555-0142", "14255550142"},
        {"+1 (425) 555 0142 ext. 31", "(425) 555-0142 x31", "14255550142"},
        {"+44 (0)20 7946 0958", "+44 (20) 7946-0958", "442079460958"},
        {"030 1234567", "030 1234567", "0301234567"},
        {"1-800-FLOWERS", "1-800-FLOWERS", "1800"},
        {"  ", "", ""},
    };
    for (const auto& [typed, shown, digits] : cases) {
        KVPhoneField phone;
        phone.SetNumber(typed, "206");
        EXPECT_EQ(phone.GetPart(PhonePart::Complete), shown);
        EXPECT_EQ(phone.IndexDigits(), digits);
        KVPhoneField again;
        // Another area code is passed here on purpose: what is shown has to be enough to rebuild
        // the field, so 999 must not turn up in the result.
        again.SetNumber(shown, "999");
        EXPECT_TRUE(again == phone) << typed;
    }
}

/*
 * Tests which entries CheckForConflicts reports for a given entry: those that overlap it in time
 * and share an assignee with it. The entries are stored in a TestDatabase, and ConflictsOf reduces
 * the answer to ids for comparison. The checked entry may differ from what is stored, as some
 * tests change its record in memory and ask again without writing it.
 */
#include "engine/query/CheckForConflicts.h"
#include "support/TestUsers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Bit 3 of the set is Wednesday, the weekday on which TestNow falls.
constexpr RecurrencePattern Wednesdays{.kind = RecurrenceKind::Weekly, .weekdaySet = 1 << 3};

// Keeps the order of the answer, which some tests compare. A failed check is reported as a test
// failure and gives an empty list.
std::vector<EntryId> ConflictsOf(const OXEntry& entry)
{
    std::vector<EntryId> ids;
    const auto conflicts = CheckForConflicts(entry);
    EXPECT_OK(conflicts.Status());
    for (const Conflict& conflict : conflicts.ValueOr({}))
        ids.push_back(conflict.id);
    return ids;
}

} // namespace

TEST(Conflicts, NeedOverlappingTime)
{
    TestDatabase db;
    const EntryId meeting = AddSchedule(db, "Meeting", TestNow);
    const auto at = [&](int offset, int length) {
        return AddSchedule(db, "Other", TestNow.WithMinute(TestNow.Minute() + offset), length);
    };
    // Entries that merely touch do not conflict: this one ends as the meeting starts, and the next
    // starts once it is over.
    at(-60, 60);
    at(60, 30);
    AddSchedule(db, "Tomorrow", TestNow.AddDays(1));
    AddSchedule(db, "Untimed", TestNow.WithMinute(NoTime), 0);
    // Starts 30 minutes early and lasts 31, so it reaches one minute into the meeting.
    const EntryId earlier = at(-30, 31);
    // An entry without length still conflicts when its moment lies within the meeting.
    const EntryId moment = at(59, 0);
    const EntryId trip = AddEntry(db, EntryType::Schedule, "Trip", [](EntryRecord& record) {
        record.SetMultiDay(TestNow.AddDays(-1), TestNow.AddDays(1));
    });

    EXPECT_THAT(ConflictsOf(ReadEntry(db, meeting)), testing::UnorderedElementsAre(earlier, moment, trip));
}

TEST(Conflicts, FollowSeriesButNotTheOccurrenceBeingEdited)
{
    TestDatabase db;
    const auto addSeries = [&] {
        const EntryId id = AddSeries(db, EntryType::Schedule, "Weekly", Wednesdays, TestNow);
        EditEntry(db, id, [](EntryRecord& record) { record.duration = DurationWord::OfMinutes(60); });
        return id;
    };
    const EntryId series = addSeries();
    AddSchedule(db, "Thursday", TestNow.AddDays(1));
    // 70 days are ten whole weeks, so this falls on a Wednesday of the series.
    const EntryId later = AddSchedule(db, "In ten weeks", TestNow.AddDays(70));
    EXPECT_THAT(ConflictsOf(ReadEntry(db, series)), ElementsAre(later));

    // The copy stands for the occurrence in a week, so the series does not conflict with it on
    // that day. Moved to the week after, it meets another occurrence of the same series.
    OXEntry copy = ReadEntry(db, series, ReadMode::ForChange);
    copy.MakeOccurrenceCopy(TestNow.AddDays(7));
    EXPECT_THAT(ConflictsOf(copy), IsEmpty());
    copy.Record().MoveToDay(TestNow.AddDays(14));
    EXPECT_THAT(ConflictsOf(copy), ElementsAre(series));

    // The twin meets the series from the first week on and so comes before the entry in ten weeks.
    const EntryId twin = addSeries();
    EXPECT_THAT(ConflictsOf(ReadEntry(db, series)), ElementsAre(twin, later));
}

TEST(Conflicts, NeedACommonAssigneeAndIncludeHiddenEntries)
{
    TestDatabase db(DatabaseKind::Network);
    const int ann = AddUser(db, "Ann");
    AddUser(db, "Bob");
    const OXWhoCatItem sales = AddWhoCat(
        db, {.kind = SharedAssigneeGroups, .name = "Sales", .isUser = true, .membership = WhoCatBitSet::OfUser(ann)});
    TestDatabase asAnn(db.Path(), "Ann");
    TestDatabase asBob(db.Path(), "Bob");
    const EntryId hers = AddSchedule(asAnn, "Private", TestNow);

    OXEntry entry = ReadEntry(asBob, AddSchedule(asBob, "Review", TestNow));
    EXPECT_THAT(ConflictsOf(entry), IsEmpty());
    // Ann belongs to Sales, so the group gives the two entries a common assignee. The conflict
    // then names Ann herself and not the group.
    entry.Record().assignees |= sales.AsSet();
    ASSERT_THAT(ConflictsOf(entry), ElementsAre(hers));
    EXPECT_EQ(CheckForConflicts(entry)->front().assignees, WhoCatBitSet::OfUser(ann));
}

/*
 * Checks busy time from a single item up to whole days of several people. A day is 96 slices of 15
 * minutes, and ranges of them exclude their end. The first two tests need no database; the last
 * gathers days through a query of one user over another's private entry.
 */
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXOpentimeCollector.h"
#include "support/TestUsers.h"

namespace {

SliceMap Slices(std::initializer_list<SliceRange> ranges)
{
    SliceMap map;
    for (const SliceRange range : ranges) {
        for (int slice = range.begin; slice < range.end; ++slice)
            map.set(slice);
    }
    return map;
}

TEST(BusyTime, AnItemTakesEverySliceThatItTouches)
{
    // Minutes 550 to 560 touch slices 36 and 37, so the range ends at 38. An item without length
    // still takes one slice, except at minute 0, and one running past midnight is cut at 96.
    const struct {
        int minute;
        DurationWord duration;
        SliceRange slices;
    } cases[] = {
        {540, DurationWord::OfMinutes(60), {36, 40}},    {550, DurationWord::OfMinutes(10), {36, 38}},
        {540, DurationWord::OfMinutes(0), {36, 37}},     {0, DurationWord::OfMinutes(0), {}},
        {1380, DurationWord::OfMinutes(120), {92, 96}},  {NoTime, DurationWord::OfMinutes(60), {}},
        {NoTime, DurationWord::OfExtraDays(2), {0, 96}},
    };
    for (const auto& each : cases) {
        EntryHeader item;
        item.entryDate = TestNow.WithMinute(each.minute);
        item.duration = each.duration;
        EXPECT_EQ(SlicesOf(item), Slices({each.slices})) << each.minute << " for " << each.duration.Raw();
    }
}

TEST(BusyTime, AFreeRunIsLongEnoughAndStaysInItsRange)
{
    // Free are 33 to 35 and 62 to 67, so a run of 6 skips the first gap and 7 finds none.
    const SliceMap used = Slices({{32, 33}, {36, 62}});
    const SliceRange day{32, 68};
    EXPECT_EQ(FindFreeRun(used, day, 0), SliceRange(33, 36));
    EXPECT_EQ(FindFreeRun(used, day, 3), SliceRange(33, 36));
    EXPECT_EQ(FindFreeRun(used, day, 6), SliceRange(62, 68));
    EXPECT_EQ(FindFreeRun(used, day, 7), std::nullopt);
}

TEST(BusyTime, HiddenItemsCountButAnotherOwnersPersonalAssigneesDoNot)
{
    TestDatabase database(DatabaseKind::Network);
    const OXWhoCatItem ann = OXWhoCatItem::OfUser(AddUser(database, "Ann"));
    AddUser(database, "Ben");
    TestDatabase asAnn(database.Path(), "Ann");
    TestDatabase asBen(database.Path(), "Ben");
    const OXWhoCatItem annsDog = AddWhoCat(asAnn, {.kind = {}, .name = "Dog"});
    const OXWhoCatItem bensCat = AddWhoCat(asBen, {.kind = {}, .name = "Cat"});
    // Both personal assignees have the same number, so the set stored by Ann would match Ben's Cat
    // if owners were ignored.
    ASSERT_EQ(annsDog, bensCat);
    const EntryId vet = AddSchedule(asAnn, "Vet", TestNow);
    EditEntry(asAnn, vet, [&](EntryRecord& record) {
        record.assignees = ann.AsSet() | annsDog.AsSet();
        record.rights.view = record.rights.modify = Sharing::Private;
    });
    ASSERT_FALSE(ReadEntry(asBen, vet).CanView());

    const KVViewQuery query(asBen);
    // Starts a day early: the first index is the day, with the entry on day 1, and the second
    // follows the order of assignees given.
    const auto days = OXOpentimeCollector(query).GatherBusyTime({ann, bensCat}, TestNow.AddDays(-1), 2);
    ASSERT_OK(days.Status());
    EXPECT_TRUE((*days)[0][0].busy.none());
    EXPECT_EQ((*days)[1][0].busy, Slices({{36, 40}}));
    EXPECT_TRUE((*days)[1][1].busy.none());
}

} // namespace

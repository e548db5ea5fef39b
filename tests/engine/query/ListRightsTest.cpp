#include "engine/DatabaseSettings.h"
#include "engine/OXEntry.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"
#include "support/TestUsers.h"

#include <set>

namespace {

using enum Sharing;

/// Entries of Ann's with every kind of right, and other users who look at them. A list leaves the rights to the
/// database, so its rows must be exactly those that the rights allow one entry at a time.
class ListRights : public testing::Test {
protected:
    ListRights()
    {
        const WhoCatBitSet nobody;
        const WhoCatBitSet bob = WhoCatBitSet::OfUser(bobSlot);
        const WhoCatBitSet cy = WhoCatBitSet::OfUser(cySlot);
        const WhoCatBitSet team =
            AddWhoCat(supervisor, {.kind = SharedAssigneeGroups, .name = "Team", .isUser = true, .membership = bob})
                .AsSet();
        const Sharing sharings[] = {Private, Shared, Everyone};
        const WhoCatBitSet sharedWith[] = {nobody, bob, team, cy};
        for (const Sharing view : sharings) {
            for (const Sharing modify : sharings) {
                for (const WhoCatBitSet& with : sharedWith) {
                    Add(EntryType::Note, {annSlot, view, modify, false, with, nobody});
                    Add(EntryType::Task, {annSlot, view, modify, false, nobody, with});
                }
            }
        }
        // Sharing means nothing to a message: only its sender and those who hold it in a folder see it.
        for (const Sharing view : sharings) {
            Add(EntryType::Message, {annSlot, view, view, false, bob, bob}, {.inBasket = bob});
            Add(EntryType::Message, {annSlot, view, view, false, bob, bob}, {.inHistory = bob | cy});
            Add(EntryType::Message, {annSlot, view, view, false, bob, bob}, {.answered = bob});
        }
        Add(EntryType::Schedule, {.owner = bobSlot});
        Add(EntryType::Schedule, {.owner = SupervisorUser, .view = Everyone});
    }

    void Add(EntryType type, const EntryRights& rights, const RecipientStates& delivery = {})
    {
        OXEntry entry(supervisor);
        entry.InitNew(type);
        EntryRecord& record = entry.Record();
        record.text = QString("entry %1").arg(ids.size());
        record.entryDate = TestNow;
        record.rights = rights;
        record.assignees = rights.viewUsers;
        if (type == EntryType::Message)
            record.recipients = rights.viewUsers;
        record.delivery = delivery;
        ASSERT_OK(entry.WriteImported());
        ids.push_back(entry.Id());
        if (type == EntryType::Schedule)
            schedules.insert(entry.Id());
    }

    /// What a list of all entries shows to the user of that login.
    static std::set<EntryId> Listed(OXDatabase& viewer, Grouping grouping, bool showsBusyTime = false,
                                    CollectorKind kind = CollectorKind::AllByModification)
    {
        const KVViewQuery query(viewer);
        OXEntryCollector collector(kind, query);
        collector.SetGrouping(grouping);
        collector.SetShowsBusyTime(showsBusyTime);
        std::set<EntryId> listed;
        for (const OXKey& row : collector.AllRows())
            listed.insert(row.id);
        EXPECT_OK(collector.Status());
        return listed;
    }

    std::set<EntryId> Viewable(OXDatabase& viewer) const
    {
        std::set<EntryId> viewable;
        for (const EntryId id : ids) {
            if (ReadEntry(viewer, id).CanView())
                viewable.insert(id);
        }
        return viewable;
    }

    void ExpectListsAsEntriesAllow(OXDatabase& viewer, const char* name) const
    {
        SCOPED_TRACE(name);
        const std::set<EntryId> viewable = Viewable(viewer);
        EXPECT_EQ(Listed(viewer, Grouping::None), viewable);
        EXPECT_EQ(Listed(viewer, Grouping::ByAssignee), viewable);
        EXPECT_EQ(Listed(viewer, Grouping::ByCategory), viewable);

        // A pane tests the rights itself, entry by entry, and lists the hidden schedule items as busy time.
        std::set<EntryId> withBusyTime = viewable;
        withBusyTime.insert(schedules.begin(), schedules.end());
        EXPECT_EQ(Listed(viewer, Grouping::None, true), withBusyTime);

        // The list of all dated entries reads another index, which holds the same columns of the rights.
        EXPECT_EQ(Listed(viewer, Grouping::None, false, CollectorKind::Dated), viewable);
        EXPECT_EQ(Listed(viewer, Grouping::None, true, CollectorKind::Dated), withBusyTime);
    }

    TestDatabase supervisor{DatabaseKind::Network};
    const int annSlot = AddUser(supervisor, "Ann");
    const int bobSlot = AddUser(supervisor, "Bob");
    const int cySlot = AddUser(supervisor, "Cy");
    std::vector<EntryId> ids;
    std::set<EntryId> schedules;
};

TEST(ListCounting, TheOpenTasksAreCountedInStepsPastTheFinishedOnesWhateverTheRightsAdmit)
{
    // Ann's finished tasks before her open ones; Bob may view one in four of each. A step seeks the tasks by their
    // type and asks the tally of both the open tasks' condition and the rights.
    constexpr int Finished = 300;
    constexpr int Open = 40;
    constexpr int Step = 16;
    TestDatabase supervisor{DatabaseKind::Network};
    const int annSlot = AddUser(supervisor, "Ann");
    AddUser(supervisor, "Bob");
    {
        Transaction adding(supervisor.Sql());
        for (int number = 0; number < Finished + Open; ++number) {
            OXEntry entry(supervisor);
            entry.InitNew(EntryType::Task);
            EntryRecord& record = entry.Record();
            record.text = QString("task %1").arg(number);
            const bool finished = number < Finished;
            record.entryDate = *DateAdd(TestNow, number - Finished, DateUnit::Day);
            record.finished = finished;
            if (finished)
                record.finishedOn = record.entryDate;
            record.rights = {.owner = annSlot, .view = number % 4 == 0 ? Sharing::Everyone : Sharing::Private};
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    }
    TestDatabase bob(supervisor.Path(), "Bob");
    const KVViewQuery query(bob);
    OXEntryCollector whole(CollectorKind::TasksByDate, query);
    whole.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());
    OXEntryCollector collector(CollectorKind::TasksByDate, query);
    collector.SetCountingStep(Step);
    ASSERT_FALSE(collector.IsCounted());
    // The first step passed over finished tasks alone; the first screen met the open ones, and tells how few of them
    // Bob sees: the bar is about as long as his list, not the plan's estimate of all the open tasks.
    EXPECT_EQ(collector.Rows(OXKey::Lowest(), 20).size(), std::size_t{Open / 4});
    ASSERT_FALSE(collector.IsCounted());
    EXPECT_LE(collector.EstimatedCount(), Open / 2);
    int steps = 1;
    while (!collector.CountOn() && steps <= Finished + Open)
        ++steps;
    EXPECT_GE(steps, (Finished + Open) / Step / 2);
    EXPECT_EQ(collector.Count(), Open / 4);
    EXPECT_EQ(collector.AllRows(), whole.AllRows());
}

} // namespace

TEST_F(ListRights, AListShowsWhatEachUserMayView)
{
    TestDatabase ann(supervisor.Path(), "Ann");
    TestDatabase bob(supervisor.Path(), "Bob");
    TestDatabase cy(supervisor.Path(), "Cy");
    TestDatabase guest(supervisor.Path(), {});
    for (const auto& [viewer, name] :
         {std::pair<OXDatabase*, const char*>{&supervisor, "Supervisor"}, {&ann, "Ann"}, {&bob, "Bob"}, {&cy, "Cy"}})
        ExpectListsAsEntriesAllow(*viewer, name);
    const std::size_t seenByCy = Viewable(cy).size();
    EXPECT_GT(seenByCy, 0U);
    EXPECT_LT(seenByCy, ids.size()) << "the fixture hides nothing";

    // Bob's group is the only way to some of them.
    ASSERT_OK(supervisor.WhoCat().SetMembers(OXWhoCatItem::OfUser(bobSlot), {}));
    ExpectListsAsEntriesAllow(bob, "Bob without his group");

    // What a guest may do decides whether sharing for changes lets the guest see the entry, or anything.
    const std::pair<GuestAccess, const char*> guestAccesses[] = {{GuestAccess::Write, "Guest who writes"},
                                                                 {GuestAccess::View, "Guest who views"},
                                                                 {GuestAccess::None, "No guest"}};
    for (const auto& [access, name] : guestAccesses) {
        ASSERT_OK(ChangeTable(DatabaseSettings(supervisor), [&](auto& settings) { settings.SetGuestAccess(access); }));
        ExpectListsAsEntriesAllow(guest, name);
    }
}

TEST(ListCounting, AStepPassesOverAboutItsRowsOfTheIndexHoweverFewTheRightsAdmit)
{
    // Ann's entries, one in a hundred of which Bob may view: the rights refuse the rest within the statement, and a
    // step or a window bounded only by the rows that come back would pass over all of them at once.
    constexpr int Entries = 400;
    constexpr int Step = 16;
    TestDatabase supervisor{DatabaseKind::Network};
    const int annSlot = AddUser(supervisor, "Ann");
    AddUser(supervisor, "Bob");
    const WhoCatBitSet rare = AddWhoCat(supervisor, {SharedCategories, "Rare"}).AsSet();
    {
        Transaction adding(supervisor.Sql());
        for (int number = 0; number < Entries; ++number) {
            for (const EntryType type : {EntryType::Address, EntryType::PhoneCall}) {
                OXEntry entry(supervisor);
                entry.InitNew(type);
                EntryRecord& record = entry.Record();
                record.text = QString("entry %1").arg(number);
                record.address.lastName = QString::number(1000 + number);
                record.entryDate = *DateAdd(TestNow, -number, DateUnit::Day);
                const bool seen = number % 100 == 50;
                record.rights = {.owner = annSlot, .view = seen ? Sharing::Everyone : Sharing::Private};
                record.categories = seen ? rare : WhoCatBitSet();
                ASSERT_OK(entry.WriteImported());
            }
        }
        ASSERT_OK(adding.Commit());
    }
    TestDatabase bob(supervisor.Path(), "Bob");
    const KVViewQuery query(bob);

    for (const CollectorKind kind : {CollectorKind::AddressesByName, CollectorKind::PhoneCalls}) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind));
        OXEntryCollector whole(kind, query);
        whole.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());
        OXEntryCollector collector(kind, query);
        collector.SetCountingStep(Step);
        ASSERT_FALSE(collector.IsCounted());
        // The steps tell how little of the index Bob sees, for the scroll bar's range: not the 400 of the index.
        int steps = 1;
        ASSERT_FALSE(collector.CountOn());
        EXPECT_LT(collector.EstimatedCount(), 40);
        while (!collector.CountOn() && steps <= Entries)
            ++steps;
        EXPECT_GE(steps, Entries / Step / 2);
        EXPECT_LE(steps, 2 * Entries / Step + 4);
        EXPECT_EQ(collector.AllRows(), whole.AllRows());
        EXPECT_EQ(collector.Count(), 4);
    }

    // A window of a grouped list that leaves out more rows than it may, refused by the rights or in other groups,
    // stops short, and the list is counted instead. (The list of everything would be counted at its first step: its
    // entries were all changed within one minute, and a step ends with the whole of a minute.)
    OXEntryCollector grouped(CollectorKind::PhoneCalls, query);
    grouped.SetGrouping(Grouping::ByCategory);
    grouped.SetCountingStep(Step);
    grouped.SetMostRowsLeftOut(64);
    ASSERT_FALSE(grouped.IsCounted());
    EXPECT_EQ(grouped.Rows(OXKey::Lowest(), 40, Direction::Forward).size(), 4U);
    EXPECT_TRUE(grouped.IsCounted());
}

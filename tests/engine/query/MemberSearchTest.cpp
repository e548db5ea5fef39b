/*
 * Checks how searches by category, grouping and each user's rights decide what a collector lists.
 * The tests put items and entries into a networked file, set criteria on a KVViewQuery and compare
 * the listing's text. A collector shows a change of its query's search at the next read, so one
 * collector serves a whole series of criteria. Where users differ, each has a TestDatabase of
 * their own on the same path.
 */
#include "engine/query/Listing.h"
#include "engine/sql/SqlConnection.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Clock.h"

namespace {

using enum WhoCatFamily;
using enum WhoCatPart;

class MemberSearch : public testing::Test {
protected:
    // Takes the database as an argument so that a test can add an item through another user's
    // connection. When adding fails, the expectation records it and the empty set keeps the test
    // running.
    static WhoCatBitSet AddItem(OXDatabase& database, const WhoCatEditRecord& record)
    {
        const Fallible<OXWhoCatItem> item = database.WhoCat().AddItem(record);
        EXPECT_OK(item.Status());
        return item ? item->AsSet() : WhoCatBitSet();
    }

    WhoCatBitSet AddCategory(const QString& name) { return AddItem(db, {{Categories, SharedNames}, name}); }
    WhoCatBitSet AddUser(const QString& name) { return AddItem(db, {SharedAssigneeNames, name, {}, true}); }

    void AddNote(const QString& text, const WhoCatBitSet& categories)
    {
        AddEntry(db, EntryType::Note, text, [&](EntryRecord& record) { record.categories = categories; });
    }

    TestDatabase db{DatabaseKind::Network};
    KVViewQuery query{db};
};

TEST_F(MemberSearch, OperatorsGroupsAndTheDefaultSearch)
{
    const WhoCatBitSet red = AddCategory("Red");
    const WhoCatBitSet blue = AddCategory("Blue");
    // Warm has Red as its member, and the tie works both ways below: a search for Warm finds
    // entries in Red, and one for Red finds the entry filed under Warm.
    const WhoCatBitSet warm = AddItem(db, {.kind = {Categories, SharedGroups}, .name = "Warm", .membership = red});
    AddNote("red", red);
    AddNote("blue", blue);
    AddNote("both", red | blue);
    AddNote("warm", warm);
    AddNote("none", {});
    const OXEntryCollector notes(CollectorKind::NotesByPosition, query);

    // And wants every chosen category on the entry, so Red with Blue leaves just both. Not Blue
    // keeps whatever lacks it, which takes in the entry without a category.
    const std::pair<MemberCriterion, const char*> cases[] = {
        {{blue}, "blue both"},
        {{red}, "red both warm"},
        {{warm}, "red both warm"},
        {{red | blue, BooleanOperator::And}, "both"},
        {{blue, BooleanOperator::Not}, "red warm none"},
        {{}, ""},
    };
    for (const auto& [criterion, expected] : cases) {
        query.Search().categories = criterion;
        EXPECT_EQ(Listing(notes), expected);
    }

    query.ClearSearch();
    EXPECT_EQ(Listing(notes), "red blue both warm none");
    // The default search takes force because the query has no search of its own; SelectAll then
    // sets it aside and all five notes count again.
    ASSERT_OK(db.WhoCat().SetDefaultSearch(Categories, blue));
    EXPECT_EQ(Listing(notes), "blue both");
    query.SelectAll();
    EXPECT_EQ(notes.Count(), 5);
}

TEST_F(MemberSearch, GroupingGivesARowForEachMembershipInEitherDirection)
{
    const WhoCatBitSet red = AddCategory("Red");
    // The listings put blue before Red, so names are ordered without regard to case; by character
    // code the capital R would come first.
    const WhoCatBitSet blue = AddCategory("blue");
    AddSchedule(db, "none", TestNow);
    const RecurrencePattern daily{.kind = RecurrenceKind::Daily};
    // The series has two occurrences and two categories, which makes 2 x 2 = 4 rows beside the one
    // of none.
    EditEntry(db, AddSeries(db, EntryType::Schedule, "both", daily, TestNow, TestNow.AddDays(1)),
              [&](EntryRecord& record) { record.categories = red | blue; });
    OXEntryCollector dated(CollectorKind::Dated, query);

    dated.SetGrouping(Grouping::ByCategory);
    EXPECT_EQ(Listing(dated), "blue:both@3/11 blue:both@3/12 Red:both@3/11 Red:both@3/12 :none");
    // Backward turns round the groups alone: within each group 11 March still comes before 12
    // March.
    dated.SetGrouping(Grouping::ByCategory, Direction::Backward);
    EXPECT_EQ(Listing(dated), ":none Red:both@3/11 Red:both@3/12 blue:both@3/11 blue:both@3/12");
    EXPECT_EQ(dated.GroupName(*dated.SeekKey(OXKey::EndOfDay(TestNow), Direction::Backward)), "blue");
}

TEST_F(MemberSearch, AGroupedListByModificationKeepsTheOrderInEachGroup)
{
    const WhoCatBitSet red = AddCategory("Red");
    const WhoCatBitSet blue = AddCategory("blue");
    const auto add = [&](const QString& text, const WhoCatBitSet& categories, int day) {
        // The clock is moved before each write, as the list sorts by the time of modification. The
        // notes are added out of that order, so a listing by id would not pass.
        Clock::Set(TestNow.AddDays(day));
        AddEntry(db, EntryType::Note, text, [&](EntryRecord& record) { record.categories = categories; });
    };
    add("late", red | blue, 3);
    add("early", red, 1);
    add("plain", {}, 2);
    add("middle", blue, 2);
    OXEntryCollector collector(CollectorKind::AllByModification, query);

    collector.SetGrouping(Grouping::ByCategory);
    EXPECT_EQ(Listing(collector), "blue:middle blue:late Red:early Red:late :plain");
    collector.SetGrouping(Grouping::ByCategory, Direction::Backward);
    EXPECT_EQ(Listing(collector), ":plain Red:early Red:late blue:middle blue:late");
}

TEST_F(MemberSearch, HiddenEntriesShowOnlyAsBusyTime)
{
    AddUser("Ann");
    const WhoCatBitSet merger = AddCategory("Merger");
    const WhoCatBitSet boss = WhoCatBitSet::OfUser(SupervisorUser);
    const auto secret = [&](EntryRecord& record) {
        record.entryDate = TestNow;
        record.rights.view = record.rights.modify = Sharing::Private;
        record.assignees = boss;
        record.categories = merger;
    };
    const EntryId meeting = AddEntry(db, EntryType::Schedule, "secret", secret);
    // As hidden as the meeting, but a task does not show as busy time, so the count below stays at
    // one.
    AddEntry(db, EntryType::Task, "secret", secret);

    TestDatabase ann(db.Path(), "Ann");
    KVViewQuery hers(ann);
    OXEntryCollector dated(CollectorKind::Dated, hers);
    EXPECT_EQ(dated.Count(), 0);

    dated.SetShowsBusyTime(true);
    dated.SetAttendees(boss);
    dated.SetGrouping(Grouping::ByCategory);
    ASSERT_EQ(dated.Count(), 1);
    EXPECT_EQ(dated.First()->id, meeting);
    EXPECT_EQ(dated.GroupName(*dated.First()), "");

    // Searching must not reveal what the busy row hides: neither the category nor the word may
    // find the meeting, though it has both.
    hers.Search().categories = MemberCriterion{merger};
    EXPECT_EQ(dated.Count(), 0);
    hers.ClearSearch();
    ASSERT_TRUE(hers.Search().words.SetText("secret", true));
    EXPECT_EQ(dated.Count(), 0);
    hers.SelectOnly({meeting});
    EXPECT_TRUE(hers.CollectSearchIds()->IsEmpty());
}

TEST_F(MemberSearch, AnotherUsersPersonalCategoryIsNotMine)
{
    AddUser("Ann");
    TestDatabase ann(db.Path(), "Ann");
    const WhoCatBitSet mine = AddItem(db, {{Categories, PersonalNames}, "Golf"});
    // The test depends on both personal categories getting the same bits, so that the search must
    // tell them apart by whose they are.
    ASSERT_EQ(AddItem(ann, {{Categories, PersonalNames}, "Choir"}), mine);
    AddNote("golf", mine);
    AddEntry(ann, EntryType::Note, "choir", [&](EntryRecord& record) {
        record.categories = mine;
        // Everyone may view it, so its absence from the search below comes from the category and
        // not from the rights.
        record.rights.view = Sharing::Everyone;
    });

    EXPECT_EQ(Listing(query), "golf choir");
    query.Search().categories = MemberCriterion{mine};
    EXPECT_EQ(Listing(query), "golf");
}

TEST_F(MemberSearch, MessageFoldersAreEachUsersOwn)
{
    const WhoCatBitSet recipients = AddUser("Ann") | AddUser("Bob");
    const EntryId message =
        AddEntry(db, EntryType::Message, "hello", [&](EntryRecord& record) { record.recipients = recipients; });
    TestDatabase ann(db.Path(), "Ann");
    TestDatabase bob(db.Path(), "Bob");
    // Taken out of the in-basket, the message moves to Ann's history, while Bob's folders and the
    // sender's stay as they were.
    ASSERT_OK(ReadEntry(ann, message).RemoveFromInBasket(true));

    const auto folders = [](OXDatabase& database) {
        using enum CollectorKind;
        const KVViewQuery all(database);
        return Listing(all, IncomingMessages) + "|" + Listing(all, MessageHistory) + "|" +
               Listing(all, OutgoingMessages);
    };
    // The folders read the same through their indexes as by a pass over the table, in a file that lacks them.
    for (const char* index : {"entries_in_folders", "entries_by_type"}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(folders(bob), "hello||");
        EXPECT_EQ(folders(ann), "|hello|");
        EXPECT_EQ(folders(db), "||hello");
        // Dropped at the end of a pass: the first pass has both indexes, the second lacks
        // entries_in_folders, and the checks after the loop run without either.
        ASSERT_OK(db.Sql().Execute(std::string("DROP INDEX ") + index));
    }
    EXPECT_EQ(folders(bob), "hello||");
    EXPECT_EQ(folders(ann), "|hello|");
    EXPECT_EQ(folders(db), "||hello");
}

} // namespace

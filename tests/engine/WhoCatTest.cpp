/*
 * Exercises the category and assignee tables behind WhoCat(), the filters that narrow lists of
 * their items, and the mark that shows a recipient's answer. All tests but the last, which works
 * on bare headers, fill a TestDatabase through AddWhoCat and compare later answers with the items
 * it returned. Items are compared whole or as the sets made by AsSet, so slots matter as much as
 * names. Two helpers file a note under given categories and read its category text back through a
 * chosen connection, since the same note can read differently for two users.
 */
#include "engine/sql/Transaction.h"
#include "engine/whocat/OXWhoCatFilter.h"
#include "support/TestUsers.h"

namespace {

constexpr WhoCatFamily Categories = WhoCatFamily::Categories;

EntryId AddFiledNote(OXDatabase& database, const WhoCatBitSet& categories)
{
    return AddEntry(database, EntryType::Note, "Filed", [&](EntryRecord& record) { record.categories = categories; });
}

// Reads the entry anew on every call and formats it with the tables of the connection passed in,
// so a caller sees what that user would see.
QString CategoryText(OXDatabase& database, EntryId id)
{
    return database.WhoCat().FormatAssignment(ReadEntry(database, id).Record(), AssignmentText::Categories);
}

} // namespace

TEST(WhoCat, RefusesBadNamesAndAFullTable)
{
    TestDatabase db;
    KVWhoCatMgr& whoCat = db.WhoCat();
    const OXWhoCatItem sales = AddWhoCat(db, {SharedCategories, "Sales"});
    const OXWhoCatItem other = AddWhoCat(db, {PersonalCategories, "a name of more than twenty characters"});
    // The item was asked for as shared, but this database is not a network one and files it as
    // personal. Both items therefore lie in one table and compete for names.
    EXPECT_EQ(sales.kind, PersonalCategories);
    // Expects order by name without regard to case: by character code "S" (83) would come before
    // "a" (97), and "Sales" was also added first.
    EXPECT_THAT(whoCat.Table(PersonalCategories).Items(), testing::ElementsAre(other, sales));
    // The two long names differ only in case and from their 28th character on, so getting the
    // existing item back shows that names are shortened and compared without case.
    EXPECT_EQ(whoCat.FindOrAddItem({PersonalCategories, "A name of more than twenty letters"}).ValueOr({}), other);

    // A blank name and "None" in any case are invalid; "None" is also the text shown for an empty
    // assignment. " sales" collides with "Sales" once the space and the case are ignored.
    const std::pair<QString, Result> refusals[] = {
        {"  ", Result::InvalidArgument}, {"nONe", Result::InvalidArgument}, {" sales", Result::NameExists}};
    for (const auto& [name, result] : refusals) {
        EXPECT_EQ(whoCat.AddItem({PersonalCategories, name}).Status(), result);
        EXPECT_EQ(whoCat.ModifyItem(other, {PersonalCategories, name}), result);
    }

    const WhoCatKind groups = PersonalCategories.Partner();
    // Numbers serve as distinct names, so the refusal that follows can only come from the full
    // table and not from a repeated name.
    for (int count = 0; count < groups.GetCapacity(); ++count)
        AddWhoCat(db, {groups, QString::number(count)});
    EXPECT_EQ(whoCat.AddItem({groups, "One too many"}).Status(), Result::TableFull);
}

TEST(WhoCat, AnItemAddedInWorkThatIsRolledBackIsGone)
{
    TestDatabase db;
    {
        // Nothing commits this transaction, so the end of the block rolls it back. The item must
        // be found inside the block and be gone after it, which also binds whatever the manager
        // keeps in memory.
        const Transaction import(db.Sql());
        AddWhoCat(db, {PersonalCategories, "Imported"});
        EXPECT_TRUE(db.WhoCat().FindItem(Categories, "Imported"));
    }
    EXPECT_FALSE(db.WhoCat().FindItem(Categories, "Imported"));
}

TEST(WhoCat, NewEntriesTakeTheDefaultsWhichAreAlwaysSearched)
{
    TestDatabase db;
    KVWhoCatMgr& whoCat = db.WhoCat();
    const WhoCatBitSet work = AddWhoCat(db, {PersonalCategories, "Work"}).AsSet();
    const WhoCatBitSet home = AddWhoCat(db, {PersonalCategories, "Home"}).AsSet();
    const WhoCatBitSet club = AddWhoCat(db, {PersonalCategories, "Club"}).AsSet();

    ASSERT_OK(whoCat.SetDefaultAssignment(Categories, work));
    ASSERT_OK(whoCat.SetDefaultSearch(Categories, home));
    // Only home was set, yet work comes back too, because the default assignment is joined to the
    // default search. Otherwise new entries would be missing from a default search.
    EXPECT_EQ(whoCat.GetDefaultSearch(Categories), work | home);
    ASSERT_OK(whoCat.SetDefaultSearch(Categories, home | club));
    // With work joined in, home and club complete the three categories, and a search for all of
    // them counts as unrestricted.
    EXPECT_FALSE(whoCat.IsSearchRestricted(Categories));

    const EntryRecord record = ReadEntry(db, AddEntry(db, EntryType::Task, "New")).Record();
    EXPECT_EQ(record.categories, work);
    EXPECT_EQ(whoCat.FormatAssignment(record, AssignmentText::Assignees), "Myself");
    EXPECT_EQ(whoCat.FormatAssignment(record, AssignmentText::PlannerAssignees), "None");
}

TEST(WhoCat, AnItemInUseIsKeptAndAnUnusedOneLeavesNoTrace)
{
    TestDatabase db;
    KVWhoCatMgr& whoCat = db.WhoCat();
    const OXWhoCatItem used = AddWhoCat(db, {PersonalCategories, "Used"});
    const OXWhoCatItem unused = AddWhoCat(db, {PersonalCategories, "Unused"});
    const OXWhoCatItem group = AddWhoCat(
        db, {.kind = PersonalCategories.Partner(), .name = "Both", .membership = used.AsSet() | unused.AsSet()});
    ASSERT_OK(whoCat.SetDefaultAssignment(Categories, used.AsSet()));
    ASSERT_OK(whoCat.SetDefaultSearch(Categories, unused.AsSet()));
    AddFiledNote(db, used.AsSet());

    // Both obstacles are reported together as flags. Membership in the group is not among them.
    EXPECT_EQ(*whoCat.CheckItemDeletable(used), DeletionObstacle::InDefaultAssignment | DeletionObstacle::HasEntries);
    EXPECT_EQ(whoCat.DeleteItem(used), Result::InvalidArgument);
    ASSERT_OK(whoCat.DeleteItem(unused));

    // The new item equals the deleted one because it takes over its slot. A bit left behind in the
    // group or the default search would now silently stand for "Successor".
    ASSERT_EQ(AddWhoCat(db, {PersonalCategories, "Successor"}), unused);
    EXPECT_EQ(whoCat.GetMembership(group), used.AsSet());
    EXPECT_EQ(whoCat.GetDefaultSearch(Categories), used.AsSet());
}

TEST(WhoCat, ASharedCategoryPassesItsEntriesOnAndPersonalOnesStayPersonal)
{
    TestDatabase db(DatabaseKind::Network);
    AddUser(db, "Ann");
    const OXWhoCatItem old = AddWhoCat(db, {SharedCategories, "Old"});
    const OXWhoCatItem heir = AddWhoCat(db, {SharedCategories.Partner(), "Heir"});
    // Belongs to the first user. If Ann's personal categories were looked up in this user's table,
    // this name could turn up in the note's text.
    AddWhoCat(db, {PersonalCategories, "Not Ann's"});

    TestDatabase asAnn(db.Path(), "Ann");
    const OXWhoCatItem own = AddWhoCat(asAnn, {PersonalCategories, "Diary"});
    const EntryId note = AddFiledNote(asAnn, old.AsSet() | own.AsSet());
    EditEntry(asAnn, note, [](EntryRecord& record) { record.rights.view = Sharing::Everyone; });
    EXPECT_EQ(CategoryText(asAnn, note), "Diary, Old");
    EXPECT_EQ(CategoryText(db, note), "Old");

    {
        // The lock lasts as long as this object, so the block's end frees the tables for the
        // deletion below.
        const Fallible<HeldLock> lock = asAnn.WhoCat().LockWhoCatTables(Categories);
        EXPECT_EQ(db.WhoCat().AddItem({SharedCategories, "Late"}).Status(), Result::Reserved);
    }
    asAnn.Close();
    // The heir is a group while the deleted item is a name, so entries can be passed on between
    // the two partner tables.
    ASSERT_OK(db.DeleteWhoCatItem(old, heir));
    EXPECT_EQ(CategoryText(db, note), "Heir");
}

TEST(WhoCat, ListsOfRecipientsOfferOnlyUsersAndUserGroups)
{
    TestDatabase db(DatabaseKind::Network);
    const OXWhoCatItem ann = OXWhoCatItem::OfUser(AddUser(db, "Ann"));
    const OXWhoCatItem bob = OXWhoCatItem::OfUser(AddUser(db, "Bob"));
    // The isUser flag is what sets this group apart from "Rooms", which the user and mail filters
    // refuse.
    const OXWhoCatItem board = AddWhoCat(db, {.kind = SharedAssigneeGroups, .name = "Board", .isUser = true});
    const OXWhoCatItem projector = AddWhoCat(db, {SharedAssigneeNames, "Projector"});
    const OXWhoCatItem rooms = AddWhoCat(db, {SharedAssigneeGroups, "Rooms"});
    const OXWhoCatItem mine = AddWhoCat(db, {{WhoCatFamily::Assignees, WhoCatPart::PersonalNames}, "Mine"});
    EntryHeader annsEntry;
    // MailTo leaves out the owner of the entry, so Ann passes as a user but not as a recipient,
    // while Bob passes both.
    annsEntry.rights.owner = ann.slot;

    const OXWhoCatFilter everything;
    const OXWhoCatFilter users = OXWhoCatFilter::Users(db);
    const OXWhoCatFilter mailTo = OXWhoCatFilter::MailTo(db, annsEntry);
    const OXWhoCatItem guest = OXWhoCatItem::OfUser(GuestUser);
    const OXWhoCatItem supervisor = OXWhoCatItem::OfUser(SupervisorUser);
    // Whether each filter passes the item: everything, users, mail to Ann's entry.
    const std::tuple<OXWhoCatItem, bool, bool, bool> cases[] = {
        {supervisor, true, true, true}, {guest, true, true, false}, {ann, true, true, false},
        {bob, true, true, true},        {board, true, true, true},  {projector, true, false, false},
        {rooms, true, false, false},    {mine, true, false, false},
    };
    for (const auto& [item, byEverything, byUsers, byMailTo] : cases) {
        SCOPED_TRACE(testing::Message() << db.WhoCat().GetName(item).toStdString());
        EXPECT_EQ(everything.Accepts(item), byEverything);
        EXPECT_EQ(users.Accepts(item), byUsers);
        EXPECT_EQ(mailTo.Accepts(item), byMailTo);
    }
}

TEST(WhoCat, ARecipientIsMarkedByHowTheyAnswered)
{
    constexpr int Ann = 2;
    EntryHeader meeting;
    meeting.type = EntryType::Schedule;
    EXPECT_EQ(RecipientMarkOf(meeting, Ann), RecipientMark::None);
    // The sets are filled one after another and none is cleared, so each step shows which mark
    // wins: declined over accepted, accepted over answered.
    meeting.delivery.answered.SetUser(Ann);
    EXPECT_EQ(RecipientMarkOf(meeting, Ann), RecipientMark::Answered);
    meeting.assignees.SetUser(Ann);
    EXPECT_EQ(RecipientMarkOf(meeting, Ann), RecipientMark::Accepted);
    meeting.delivery.declined.SetUser(Ann);
    EXPECT_EQ(RecipientMarkOf(meeting, Ann), RecipientMark::Declined);

    EntryHeader task = meeting;
    task.type = EntryType::Task;
    EXPECT_EQ(RecipientMarkOf(task, Ann), RecipientMark::Answered) << "only a meeting is accepted or declined";
}

/*
 * Exercises three helpers: copying an entry's fields into another entry, cutting a text to a pixel
 * width, and building a task's text from a message. For copying, the fixture supplies a source
 * that mixes personal and shared members and a task that already has personal members of its own.
 * Varying the source's owner then shows which members cross over and which stay behind. The two
 * text helpers need no database and are tested at their limits.
 */
#include "PartsFixture.h"

#include "entry/form/EntryDraft.h"
#include "entry/form/Fields.h"
#include "entry/messages/OXAddTaskFromEmail.h"
#include "support/TestUsers.h"

#include <QFontMetrics>

namespace {

class CopiedFields : public PartsFixture {
protected:
    CopiedFields()
        : PartsFixture(DatabaseKind::Network)
    {
    }

    /// A note of `owner`'s with personal and shared members, shared with everyone for viewing.
    OXEntry SourceOf(int owner)
    {
        OXEntry source = NewEntry(EntryType::Note);
        EntryRecord& record = source.Record();
        record.rights.owner = owner;
        // Two kinds of member at once: a personal group, which means something to its owner alone,
        // and the owner as a user, whom others can name too.
        record.assignees = theirPersonal | WhoCatBitSet::OfUser(owner);
        record.categories = theirPersonal | sharedCategory;
        record.rights.view = Sharing::Everyone;
        record.rights.modify = Sharing::Shared;
        record.rights.modifyUsers = WhoCatBitSet::OfUser(owner);
        record.rights.modifiersMayDelete = true;
        return source;
    }

    OXEntry TaskWithOwnMembers()
    {
        OXEntry task = NewEntry(EntryType::Task);
        task.Record().assignees = myPersonal;
        task.Record().categories = myPersonal;
        return task;
    }

    // The two personal sets differ in part and number, so a union shows which side each member
    // came from.
    const WhoCatBitSet myPersonal = WhoCatBitSet::Of(WhoCatPart::PersonalNames, 2);
    const WhoCatBitSet theirPersonal = WhoCatBitSet::Of(WhoCatPart::PersonalGroups, 5);
    const WhoCatBitSet sharedCategory = WhoCatBitSet::Of(WhoCatPart::SharedGroups, 7);
};

TEST_F(CopiedFields, AnotherUsersEntryGivesOnlyItsSharedMembers)
{
    const int bob = AddUser(db, "Bob");
    OXEntry task = TaskWithOwnMembers();
    // The task starts with personal name 2. Bob's personal group 5 is dropped and Bob himself is
    // added, so the copy merges into the task's members and does not replace them.
    CopyFieldsFrom(task, SourceOf(bob));

    const EntryRecord& record = task.Record();
    EXPECT_EQ(record.assignees, myPersonal | WhoCatBitSet::OfUser(bob));
    EXPECT_EQ(record.categories, myPersonal | sharedCategory);
    // The rights come along, and the entry stays the user's own.
    EXPECT_EQ(record.rights.owner, db.CurrentUser());
    EXPECT_EQ(std::tuple(record.rights.view, record.rights.modify, record.rights.modifiersMayDelete),
              std::tuple(Sharing::Everyone, Sharing::Shared, true));
    EXPECT_EQ(record.rights.modifyUsers, WhoCatBitSet::OfUser(bob));
}

TEST_F(CopiedFields, TheUsersOwnEntryGivesEverything)
{
    OXEntry message = NewEntry(EntryType::Message);
    // With the current user as owner, personal group 5 is still valid and has to arrive as well.
    const OXEntry source = SourceOf(db.CurrentUser());
    CopyFieldsFrom(message, source);

    EXPECT_EQ(message.Record().assignees, source.Record().assignees);
    EXPECT_EQ(message.Record().categories, source.Record().categories);
    EXPECT_EQ(message.Record().rights, source.Record().rights);
}

TEST(AssignmentText, IsCutAtTheEndToFitWithThreeDots)
{
    const QFontMetrics metrics{QFont()};
    const QString names = "Garden, Launch, Quarterly Review, Travel";
    const int whole = metrics.horizontalAdvance(names);
    EXPECT_EQ(FitToWidth(names, metrics, whole), names);

    const int narrow = whole / 2;
    const QString fitted = FitToWidth(names, metrics, narrow);
    EXPECT_TRUE(fitted.endsWith("...")) << fitted.toStdString();
    // Without its three dots the result must be an unchanged beginning of the names.
    EXPECT_TRUE(names.startsWith(fitted.chopped(3))) << fitted.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(fitted), narrow);
    // One character more would not have fitted.
    EXPECT_GT(metrics.horizontalAdvance(names.left(fitted.size() - 2) + "..."), narrow);

    // Even the dots are wider than one pixel, so here the result exceeds the width asked for.
    EXPECT_EQ(FitToWidth(names, metrics, 1), "...");
}

TEST(TaskFromMessage, HoldsTheSubjectAnEmptyLineAndWhatFitsOfTheText)
{
    EXPECT_EQ(TaskTextFromMessage("Lunch", "At noon?\nBring the plans."), "Lunch\n\nAt noon?\nBring the plans.");
    // The empty line stays even when there is no text to follow it.
    EXPECT_EQ(TaskTextFromMessage("Lunch", {}), "Lunch\n\n");

    // With the terminator the text block holds 61378 characters.
    const QString subject(EntryRecord::MaxTextLength / 100, 's');
    const QString full(EntryRecord::MaxTextLength, 't');
    const QString text = TaskTextFromMessage(subject, full);
    // One of the 61378 characters goes to the terminator, which leaves 61377 for subject, line
    // breaks and text.
    EXPECT_EQ(text.size(), 61377);
    EXPECT_TRUE(text.startsWith(subject + "\n\nttt"));
    // The 2 stands for the two line breaks. A text cut beforehand to exactly the remaining room
    // gives the same result, so only the end of the text is lost.
    EXPECT_EQ(TaskTextFromMessage(subject, full.left(61377 - subject.size() - 2)), text);
}

} // namespace

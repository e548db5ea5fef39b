/*
 * Checks what three users of one database may see and do with each other's entries, and how they
 * hear of them. Ann creates meetings and messages, Bob receives them or tries to reach them, and
 * the supervisor serves as a further recipient. Each user has a separate connection, so whatever
 * one learns of another's action has passed through the database file.
 */
#include "engine/alarms/KVAlarmFile.h"
#include "engine/entry/KVFieldHistory.h"
#include "engine/notices/NoticeBoard.h"
#include "engine/record/EntrySummary.h"
#include "engine/sql/Transaction.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "support/TestDatabase.h"
#include "support/TestUsers.h"

using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::IsEmpty;

namespace {

/// Three users of one database, each logged in.
class SharingTest : public testing::Test {
protected:
    // The order of these members matters: the database must exist before users are added, and each
    // user before logging in.
    TestDatabase supervisor{DatabaseKind::Network};
    const int annSlot = AddUser(supervisor, "Ann");
    const int bobSlot = AddUser(supervisor, "Bob");
    TestDatabase ann{supervisor.Path(), "Ann"};
    TestDatabase bob{supervisor.Path(), "Bob"};
    const WhoCatBitSet justBob = WhoCatBitSet::OfUser(bobSlot);

    // The names in with serve both viewing and changing, and they count only where the right is
    // Shared.
    EntryId AnnsMeeting(Sharing view, Sharing modify, const WhoCatBitSet& with = {}, bool mayDelete = false)
    {
        return AddEntry(ann, EntryType::Schedule, "secret", [&](EntryRecord& record) {
            record.entryDate = TestNow;
            record.customFields[0] = "secret";
            record.rights = {annSlot, view, modify, mayDelete, with, with};
        });
    }

    EntryId AnnsMessage(const WhoCatBitSet& recipients, bool urgent = false)
    {
        return AddEntry(ann, EntryType::Message, "At noon?", [&](EntryRecord& record) {
            record.title = "Lunch";
            record.recipients = recipients;
            record.urgent = urgent;
        });
    }
};

} // namespace

TEST_F(SharingTest, RightsDecideWhoReadsChangesAndDeletes)
{
    using enum Sharing;
    const WhoCatBitSet others = WhoCatBitSet::OfUser(SupervisorUser);
    // Private ignores the names, as the first case shows. Permission to delete has no effect
    // without the right to change: the third case grants it, yet Bob may only view.
    const struct {
        EntryId id;
        bool view, modify, remove;
    } cases[] = {
        {AnnsMeeting(Private, Private, justBob, true), false, false, false},
        {AnnsMeeting(Shared, Shared, others, true), false, false, false},
        {AnnsMeeting(Shared, Private, justBob, true), true, false, false},
        {AnnsMeeting(Everyone, Shared, others), true, false, false},
        {AnnsMeeting(Shared, Shared, justBob), true, true, false},
        {AnnsMeeting(Everyone, Everyone, {}, true), true, true, true},
    };
    const auto outcome = [](bool allowed) { return allowed ? Result::Ok : Result::AccessDenied; };
    for (const auto& [id, view, modify, remove] : cases) {
        SCOPED_TRACE(id);
        OXEntry entry = ReadEntry(bob, id, ReadMode::ForChange);
        // Reading for change does not fail without the right to change; it returns the entry
        // without a lock.
        EXPECT_EQ(entry.IsLocked(), modify);
        EXPECT_EQ(entry.Record().entryDate, TestNow) << "busy time is no secret";
        EXPECT_EQ(FormatFullText(entry.Record()).contains("secret"), view);
        EXPECT_EQ(entry.GetClipboardText().isEmpty(), !view);
        EXPECT_EQ(entry.MakeEntryForDate(TestNow).Status(), outcome(view));
        entry.Unlock();

        // A record that claims other rights than the stored one gets no further.
        OXEntry forged(bob);
        forged.Record() = ReadEntry(ann, id).Record();
        // The record comes from Ann's own reading, so it is complete, and then names Bob as the
        // owner. Write has to judge by the rights in the database, and even when it succeeds the
        // owner stays Ann.
        forged.Record().rights = {.owner = bobSlot};
        forged.Record().text = "changed";
        EXPECT_EQ(forged.Write(), outcome(modify));
        EXPECT_EQ(ReadEntry(ann, id).Record().text, modify ? "changed" : "secret");
        EXPECT_EQ(ReadEntry(ann, id).Record().rights.owner, annSlot);

        // The claim is made again, so that the deletion starts from it whatever Write did to the
        // record.
        forged.Record().rights = {.owner = bobSlot};
        EXPECT_EQ(forged.DeleteEntry(), outcome(remove));
        EXPECT_EQ(EntryExists(ann, id), !remove);
    }
}

TEST_F(SharingTest, PrivateEntriesDoNotLeakThroughLinksOrQuickFill)
{
    const EntryId address = AddEntry(ann, EntryType::Address, {}, [](EntryRecord& record) {
        record.address.company = "Headhunters";
        record.rights = {};
    });
    // Each of these calls could reveal the address without opening it: a link from Bob's own note,
    // a completion for the letter H, and a copy stored as new.
    EXPECT_EQ(bob.LinkEntries(AddEntry(bob, EntryType::Note, "mine"), address), Result::AccessDenied);
    EXPECT_EQ(KVFieldHistory(bob, HistoryList::Company).FindCompletion("H"), std::nullopt);
    EXPECT_EQ(ReadEntry(bob, address).WriteAsNew(), Result::AccessDenied);
}

TEST_F(SharingTest, AMessageWhoseNoticeWasClearedOffTheBoardUnreadIsStillAnnounced)
{
    AnnsMessage(justBob);
    {
        // Enough notices for others to crowd Bob's off the board before he looks.
        Transaction flood(ann.Sql());
        for (int message = 0; message < 600; ++message)
            AnnsMessage(WhoCatBitSet::OfUser(SupervisorUser));
        ASSERT_OK(flood.Commit());
    }
    using Kind = KVNetMessage::Kind;
    // The notice that named the message is gone, so the announcement carries NoEntry. Bob still
    // learns that something waits, and the second poll shows that he is told once.
    EXPECT_THAT(bob.Notices().Poll(),
                Contains(AllOf(Field(&KVNetMessage::kind, Kind::NewMessage), Field(&KVNetMessage::entry, NoEntry))));
    EXPECT_THAT(bob.Notices().Poll(), IsEmpty());
}

TEST_F(SharingTest, AMessageLastsUntilItsLastRecipientLetsGo)
{
    const EntryId id = AnnsMessage(justBob | WhoCatBitSet::OfUser(SupervisorUser), true);
    EXPECT_THAT(bob.Notices().Poll(), Contains(Field(&KVNetMessage::kind, KVNetMessage::Kind::UrgentMessage)));
    EXPECT_THAT(bob.Notices().Poll(), IsEmpty());
    EXPECT_THAT(ann.Notices().Poll(), IsEmpty());
    // An urgent message also comes up as a due alarm, under the sender's name.
    EXPECT_EQ(KVAlarmFile(bob).ReadNextDue().value().userName, "Ann");

    OXEntry received = ReadEntry(bob, id, ReadMode::ForChange);
    // A recipient may answer or drop a message but not rewrite it.
    EXPECT_EQ(received.Write(), Result::AccessDenied);
    bob.listener.response = {.keepOrAttend = true, .reply = ReplyMode::WithOriginalText, .createTask = true};
    EntryBatch batch;
    ASSERT_OK(received.FinishMessage(batch));
    // FinishMessage hands the kind of reply back in the batch. The task it creates is linked to
    // the message and joins title and text in its own text.
    EXPECT_EQ(batch.reply, ReplyMode::WithOriginalText);
    EXPECT_FALSE(bob.HasWaitingMessages());
    EXPECT_EQ(KVAlarmFile(bob).ReadNextDue(), std::nullopt);
    EXPECT_EQ(ReadEntry(bob, received.GetLinkedIds().at(0)).Record().text, "Lunch\nAt noon?");

    // Deleting removes the message for the supervisor alone. The entry stays while Bob still has
    // it and goes with his deletion.
    ASSERT_OK(ReadEntry(supervisor, id).DeleteEntry());
    EXPECT_FALSE(ReadEntry(supervisor, id).CanView());
    EXPECT_TRUE(ReadEntry(bob, id).CanView());
    ASSERT_OK(received.DeleteEntry());
    EXPECT_FALSE(EntryExists(ann, id));

    // The entry is gone from the database, but received still holds its record, from which the
    // reply is made.
    received.LoadMessage(true);
    ASSERT_OK(received.Write());
    EXPECT_TRUE(ann.HasWaitingMessages());
    EXPECT_EQ(ReadEntry(ann, received.Id()).Record().title, "Re: Lunch");
}

TEST_F(SharingTest, AnAssigneeIsNotifiedAgainOnlyWhenTheMeetingMoves)
{
    const OXWhoCatItem bobsItem{SharedAssigneeNames, bobSlot};
    WhoCatEditRecord withMail = supervisor.WhoCat().ReadItem(bobsItem);
    withMail.mailName = "bob@example.org";
    ASSERT_OK(supervisor.WhoCat().ModifyItem(bobsItem, withMail));

    OXEntry meeting = ReadEntry(ann, AnnsMeeting(Sharing::Private, Sharing::Private), ReadMode::ForChange);
    meeting.Record().assignees = justBob;
    meeting.Record().alarmMinute = 600;
    meeting.CompareAssignees();
    // KeepLock leaves the meeting locked by Ann, so that Bob has to decline an entry that she
    // holds open. The alarm shows him the text of a Private meeting because he is an assignee.
    ASSERT_OK(meeting.Write(WriteMode::KeepLock));
    EXPECT_EQ(KVAlarmFile(bob).ReadNextDue().value().text, "secret");

    // Bob declines while Ann still has it open; her next write must not undo that.
    EntryBatch batch{.inMessagesView = true};
    ASSERT_OK(ReadEntry(bob, meeting.Id()).FinishMessage(batch));
    meeting.Record().text = "reworded";
    // Ann's record was read before Bob declined and knows nothing of it. Write must take his
    // answer from the database, and the new wording alone must not notify him again.
    ASSERT_OK(meeting.Write());
    EXPECT_FALSE(bob.HasWaitingMessages());
    EXPECT_EQ(meeting.Record().delivery.declined, justBob);

    meeting.Record().MoveToDay(TestNow.AddDays(1));
    ASSERT_OK(meeting.Write());
    EXPECT_TRUE(bob.HasWaitingMessages());
    EXPECT_TRUE(meeting.Record().delivery.declined.IsEmpty());
    // One mail came with the assignment and one with the move to another day; the rewording sent
    // none.
    ASSERT_EQ(ann.listener.mails.size(), 2);
    EXPECT_EQ(ann.listener.mails[1].recipient, "bob@example.org");
    EXPECT_EQ(ann.listener.mails[1].text, "Date: Thu 3/12/2026\nTime: 9:00 am\nreworded");

    // In the messages view, deleting takes away Bob's notice and leaves Ann's meeting in place.
    ASSERT_OK(ReadEntry(bob, meeting.Id()).DeleteEntry(batch));
    EXPECT_FALSE(bob.HasWaitingMessages());
    EXPECT_TRUE(EntryExists(ann, meeting.Id()));
}

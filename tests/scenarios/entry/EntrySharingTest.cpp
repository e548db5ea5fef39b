/*
 * Checks how entries behave when two users share one database: locks, rights, assignment, messages
 * and answers to meetings. Ann acts through the dialogs of the running program, while Bob reads
 * and writes through m_bob, a second connection to the same database. A test usually prepares an
 * entry on one side and checks the effect on the other. Expected dialogs and messages have to be
 * announced to the script before the action that raises them.
 */
#include "EntryScenario.h"

#include "engine/record/UserAccess.h"
#include "support/TestUsers.h"
#include "ui/OXSmartButton.h"

#include <QLineEdit>

#include <gmock/gmock.h>

using testing::UnorderedElementsAre;

namespace {

/// Ann runs the program, and Bob works beside her through a login of his own.
class EntrySharing : public EntryScenario {
protected:
    // The order matters: both users must exist before the login names Ann, and the login dialog
    // must be announced before Start(), during which it appears. Bob's connection is opened by
    // path on the same database once the program runs.
    void SetUp() override
    {
        TestDatabase team(DatabaseKind::Network, "team");
        m_ann = AddUser(team, "Ann");
        AddUser(team, "Bob");
        Expect("Database Login", {"userName=Ann", "ok"});
        ASSERT_TRUE(Start({"-x" + team.Path()}));
        m_bob = std::make_unique<TestDatabase>(team.Path(), "Bob");
    }

    // The text is the same for each message, and the test of the added task relies on it: subject
    // "Lunch" becomes the task text "Lunch", a blank line, "At noon?".
    EntryId SendFromBob(const QString& subject)
    {
        return AddEntry(*m_bob, EntryType::Message, "At noon?", [&](EntryRecord& message) {
            message.title = subject;
            message.recipients = WhoCatBitSet::OfUser(m_ann);
        });
    }

    // Ann's user number as AddUser() returned it, needed to build the recipient sets.
    int m_ann = 0;
    std::unique_ptr<TestDatabase> m_bob;
};

// Goes through three causes in turn: a lock held by the other user, modify rights withdrawn, and
// view rights withdrawn. The first two still open a dialog, but a read-only one; the last opens
// none.
TEST_F(EntrySharing, ALockAndNarrowedRightsMakeTheDialogReadOnly)
{
    const EntryId id = AddEntry(*m_bob, EntryType::Note, "Agenda", [](EntryRecord& note) {
        note.rights.view = Sharing::Everyone;
        note.rights.modify = Sharing::Everyone;
    });
    const auto isReadOnly = [](QWidget& dialog) { return Find<QLineEdit>(dialog, "title").isReadOnly(); };

    OXEntryModify& dialog = Modify(id);
    EXPECT_EQ(dialog.windowTitle(), "Note Created By Bob");
    EXPECT_FALSE(Find(dialog, "delete").isEnabled());
    // Ann's open dialog holds the entry, so Bob cannot read it for a change until her Save() has
    // closed the dialog.
    OXEntry bobs(*m_bob);
    EXPECT_EQ(bobs.ReadById(id, ReadMode::ForChange), Result::EntryInUse);
    Perform(dialog, {"title:Monday"});
    Save(dialog);

    ASSERT_OK(bobs.ReadById(id, ReadMode::ForChange));
    // Now the roles are reversed: Bob's successful read for change keeps the entry, and Ann is
    // told so before her dialog opens read-only.
    script.ExpectMessage("Entry in use or being indexed.");
    EXPECT_TRUE(isReadOnly(Modify(id)));
    Save(TopDialog());

    // Bob writes the narrowed rights through the object that already holds the entry. The dialog
    // is then read-only because of the rights, and no message is announced for it.
    bobs.Record().rights.modify = Sharing::Private;
    ASSERT_OK(bobs.Write());
    EXPECT_TRUE(isReadOnly(Modify(id)));
    EXPECT_EQ(TextOf(TopDialog(), "title"), "Monday");
    Save(TopDialog());

    // ModifyEntry() is called directly from here, since Modify() would go on to TopDialog(), which
    // throws when no dialog is open.
    EditEntry(*m_bob, id, [](EntryRecord& note) { note.rights.view = Sharing::Private; });
    script.ExpectMessage("No Viewing Rights.");
    EXPECT_EQ(EntryEditing::Require().ModifyEntry(id), Result::Cancelled);
}

// The notes are added by Bob beforehand, as the guest needs a selection to try to modify. New()
// cannot be used for the guest, because it expects a dialog to open.
TEST_F(EntrySharing, AGuestGetsNoDialogForANewEntryNorForSeveral)
{
    const std::vector<EntryId> notes{AddEntry(*m_bob, EntryType::Note, "One"),
                                     AddEntry(*m_bob, EntryType::Note, "Two")};
    Expect("Database Login", {"userName=Guest", "ok"});
    ASSERT_OK(App().OpenDatabase(m_bob->Path()));
    ASSERT_TRUE(CurrentDatabase().Access().IsGuest());
    EntryEditing::Require().NewEntry(EntryType::Note);
    EXPECT_TRUE(EntryDialogs().IsEmpty());
    Select(notes);
    EntryEditing::Require().ModifySelection();
}

// Assigning Bob changes two other fields as well: he is put among those notified, and the rights
// go from "Private" to "Shared". CanModify() is asked of the entry as read through Bob's
// connection, so the answer is for him and not for Ann.
TEST_F(EntrySharing, AnAssigneeIsNotifiedAndMayModify)
{
    OXEntryModify& dialog = New(Command::NewSchedule);
    EXPECT_EQ(TextOf(dialog, "rightsText"), "Private");
    ExpectAssignment(WhoCatBitSet::OfUser(m_bob->CurrentUser()));
    Perform(dialog, {"assignees"});
    EXPECT_EQ(TextOf(dialog, "mailToText"), "Bob");
    EXPECT_EQ(TextOf(dialog, "rightsText"), "Shared");
    SavePicture(dialog, "entry-shared");
    EXPECT_TRUE(ReadEntry(*m_bob, Save(dialog)).CanModify());
}

// Compares each entry type with the full list of buttons in tips, so a surplus button fails just
// as a missing one does. A new button has to be added to tips, or no case will look for it.
TEST_F(EntrySharing, EachTypeHasItsOwnToolButtons)
{
    const std::map<QString, QString> tips{
        {"recurrence", "Create recurring entry"},
        {"alarm", "Set pop-up alarm for this entry"},
        {"advanceNotice", "Set advance notice for this entry"},
        {"multiDay", "Create multi-day entry"},
        {"finish", "Finish selected entry"},
        {"assignees", "Assign this entry to someone else"},
        {"mailTo", "Select who should be notified of this entry"},
        {"rights", "Select who can view or modify this entry"},
    };
    // These three come together in the first four cases and are missing from the others.
    const QStringList dated{"recurrence", "alarm", "advanceNotice"};
    const std::pair<Command, QStringList> cases[] = {
        {Command::NewSchedule, dated + QStringList{"multiDay", "assignees", "mailTo", "rights"}},
        {Command::NewTask, dated + QStringList{"finish", "assignees", "mailTo", "rights"}},
        {Command::NewNote, dated + QStringList{"finish", "assignees", "rights"}},
        {Command::NewAddress, dated + QStringList{"finish", "assignees", "rights"}},
        {Command::NewPhoneCall, {"assignees", "rights"}},
        {Command::NewExpense, {"assignees", "rights"}},
        {Command::NewMessage, {"mailTo"}},
    };
    for (const auto& [command, buttons] : cases) {
        OXEntryModify& dialog = New(command);
        SCOPED_TRACE(dialog.windowTitle().toStdString());
        for (const auto& [name, tip] : tips) {
            const auto* button = dialog.findChild<OXSmartButton*>(name);
            // Both sides are truth values: the button exists, and the case lists it. The tip is
            // compared only for buttons that exist, and not for a message, whose "mailTo" has a
            // wording of its own.
            ASSERT_EQ(button != nullptr, buttons.contains(name)) << name.toStdString();
            if (button && command != Command::NewMessage)
                EXPECT_EQ(button->toolTip(), tip);
        }
        EXPECT_EQ(Find(dialog, "addAnother").toolTip(), "Add another entry of same type");
        if (command == Command::NewMessage)
            EXPECT_EQ(Find(dialog, "mailTo").toolTip(), "Select message recipients");
        Click(dialog, "cancel");
    }
}

TEST_F(EntrySharing, AMessageIsWrittenAndSent)
{
    OXEntryModify& dialog = New(Command::NewMessage);
    // 203 characters are typed and 199 remain, so the field cuts off the last four. The subject
    // typed afterwards replaces them.
    Type(dialog, "subject", QString(203, 'x'));
    EXPECT_EQ(TextOf(dialog, "subject").size(), 199);
    ExpectAssignment(WhoCatBitSet::OfUser(m_bob->CurrentUser()));
    // "mailTo" opens the assignment dialog, which is why ExpectAssignment() comes before these
    // steps. The click on "purge" is what makes keep false in the stored message.
    Perform(dialog, {"subject:Keys", "urgent", "purge", "note:Found them", "mailTo"});
    SavePicture(dialog, "entry-message");
    const EntryRecord sent = ReadEntry(*m_bob, Save(dialog)).Record();
    EXPECT_EQ(std::tuple(sent.title, sent.text, sent.urgent, sent.keep), std::tuple("Keys", "Found them", true, false));
    EXPECT_TRUE(m_bob->HasWaitingMessages());
}

// Follows one received message through its life: a task is made from it, it is answered, kept in
// the history and finally deleted. Both the task and the reply must end up linked to it.
TEST_F(EntrySharing, AMessageIsAnsweredAndKept)
{
    const EntryId id = SendFromBob("Lunch");
    OXEntryModify& message = Modify(id);
    EXPECT_EQ(message.windowTitle(), "Message Sent By Bob");
    SavePicture(message, "entry-message-received");
    Perform(message, {"addTask"});
    const EntryId task = Save(TopDialog());
    EXPECT_EQ(Stored(task).text, "Lunch\n\nAt noon?");

    // "reply" opens another dialog, yet the next step still reaches the message, because Perform()
    // activates the given dialog before each step. After the message is saved, TopDialog() gives
    // the reply.
    Perform(message, {"reply", "saveToHistory"});
    Save(message);
    const EntryId reply = Save(TopDialog());
    EXPECT_EQ(ReadEntry(*m_bob, reply).Record().title, "Re: Lunch");
    EXPECT_THAT(CurrentDatabase().LinkedEntries(id), UnorderedElementsAre(task, reply));
    EXPECT_FALSE(CurrentDatabase().HasWaitingMessages());

    // A message already in the history cannot be put there again, so the button is disabled when
    // it is reopened.
    EXPECT_FALSE(Find(Modify(id), "saveToHistory").isEnabled());
    script.ExpectMessage("delete this entry?", Answer::Yes);
    Click(TopDialog(), "delete");
    EXPECT_FALSE(EntryExists(CurrentDatabase(), id));
}

// The reply has to know its message by itself, since the message's dialog is closed before the
// reply is saved.
TEST_F(EntrySharing, AReplyIsLinkedToItsMessageWhoseDialogWasClosedFirst)
{
    const EntryId id = SendFromBob("Lunch");
    OXEntryModify& message = Modify(id);
    Perform(message, {"reply"});
    OXEntryModify& reply = TopDialog();
    // Without this check, a reply that failed to open would go unnoticed here, as TopDialog()
    // would return the message again.
    ASSERT_NE(&reply, &message);
    script.ExpectMessage("Saves changes", Answer::No);
    message.close();
    Settle();
    const EntryId answer = Save(reply);
    EXPECT_THAT(CurrentDatabase().LinkedEntries(id), UnorderedElementsAre(answer));
}

// Bob deletes the message while Ann still has it open. Her reply then brings up an error, and the
// count of one shows that only the message's own dialog remains.
TEST_F(EntrySharing, AMessageThatIsGoneMeanwhileGetsNoReply)
{
    const EntryId id = SendFromBob("Lunch");
    OXEntryModify& message = Modify(id);
    OXEntry bobs = ReadEntry(*m_bob, id, ReadMode::ForChange);
    EntryBatch batch;
    ASSERT_OK(bobs.DeleteEntry(batch));

    script.ExpectMessage("The entry cannot be opened.");
    Click(message, "reply");
    EXPECT_EQ(EntryDialogs().All().size(), 1);
}

// Two meetings are needed because each is answered once: the first after OK, the second after the
// close button. Both must record Ann as having answered.
TEST_F(EntrySharing, AMeetingOpenedFromTheInBasketIsAnsweredAfterOkOrClosing)
{
    const auto meeting = [this](const char* text) {
        return AddEntry(*m_bob, EntryType::Schedule, text, [this](EntryRecord& meeting) {
            meeting.recipients = WhoCatBitSet::OfUser(m_ann);
            meeting.rights.view = Sharing::Everyone;
        });
    };
    const EntryId review = meeting("Review");
    const EntryId lunch = meeting("Lunch");
    OpenView(ViewType::Messages).RunViewCommand(Command::ShowIncomingMessages);
    OXEntryModify& dialog = Modify(review);
    // The answer dialog comes up while the meeting is being saved, so it is announced first.
    Expect({}, {"ok"});
    Save(dialog);
    EXPECT_TRUE(Stored(review).delivery.answered.HasUser(m_ann));

    // The close button writes nothing here, but the meeting has been seen.
    Expect({}, {"ok"});
    EXPECT_TRUE(Modify(lunch).close());
    EXPECT_TRUE(Stored(lunch).delivery.answered.HasUser(m_ann));
    EXPECT_EQ(Selection().Count(), 0);
}

// With "withText" the answer is a message that Ann can edit, opened after the meeting's dialog has
// closed. It is addressed to Bob, quotes the meeting and leaves the stored meeting a schedule.
TEST_F(EntrySharing, TheAnswerToAMeetingGoesToItsSender)
{
    const EntryId id = AddEntry(*m_bob, EntryType::Schedule, "Review", [this](EntryRecord& meeting) {
        meeting.recipients = WhoCatBitSet::OfUser(m_ann);
        meeting.rights.view = Sharing::Everyone;
    });
    OpenView(ViewType::Messages).RunViewCommand(Command::ShowIncomingMessages);
    OXEntryModify& meeting = Modify(id);
    Expect({}, {"withText", "ok"});
    Save(meeting);

    OXEntryModify& answer = TopDialog();
    ASSERT_NE(&answer, &meeting);
    EXPECT_EQ(answer.Entry().Type(), EntryType::Message);
    EXPECT_EQ(TextOf(answer, "mailToText"), "Bob");
    const EntryRecord sent = ReadEntry(*m_bob, Save(answer)).Record();
    EXPECT_TRUE(sent.title.startsWith("Re: ")) << sent.title.toStdString();
    EXPECT_TRUE(sent.text.contains("Review")) << sent.text.toStdString();
    EXPECT_TRUE(m_bob->HasWaitingMessages());
    EXPECT_EQ(Stored(id).type, EntryType::Schedule);
}

// Closing with the answer No leaves the message in place. An OK after a click on
// "removeFromInBasket" leaves it waiting too, whereas an OK without that click removes the entry.
TEST_F(EntrySharing, AMessageLeavesTheInBasketOnlyAfterTheQuestion)
{
    const EntryId id = SendFromBob("Lunch");
    script.ExpectMessage("Saves changes", Answer::No);
    Modify(id).close();
    Perform(Modify(id), {"removeFromInBasket"});
    Save(TopDialog());
    EXPECT_TRUE(CurrentDatabase().HasWaitingMessages());

    Save(Modify(id));
    EXPECT_FALSE(EntryExists(CurrentDatabase(), id));
}

} // namespace

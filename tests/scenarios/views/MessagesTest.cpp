/*
 * Follows messages and notifications from Ann to the supervisor, from arrival to the answer given
 * on finishing them. Ann writes through a second database object on the same path, and the
 * application notices her entries only once the test lets time pass. SetUp leaves the message list
 * open in its first mode, and the helpers for receiving and finishing build on that. Each question
 * must be scripted before the command that raises it.
 */
#include "engine/query/KVViewQuery.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "support/MockView.h"
#include "support/TestUsers.h"
#include "support/app/ListTest.h"
#include "ui/OXStatusBar.h"

#include <QAction>
#include <QLabel>

namespace {

using testing::ElementsAre;
using namespace std::chrono_literals;

class MessagesTest : public ListTest {
protected:
    void SetUp() override
    {
        StartShared();
        AddUser(CurrentDatabase(), "Ann");
        OpenView(ViewType::Messages);
    }

    /// Ann sends a message, or notifies the supervisor of another entry.
    EntryId Receive(EntryType type = EntryType::Message)
    {
        TestDatabase ann(CurrentDatabase().Path(), "Ann");
        // Sharing the entry with everyone lets the supervisor view it. Only a real message gets a
        // title; a notification is left without one.
        const EntryId id = AddEntry(ann, type, "At noon?", [type](EntryRecord& record) {
            record.title = type == EntryType::Message ? "Lunch" : "";
            record.recipients.SetUser(SupervisorUser);
            record.rights.view = Sharing::Everyone;
        });
        // The minute gives the application time to pick the entry up and keeps successive entries
        // apart in time, so the latest is listed first.
        PassTime(std::chrono::minutes(1));
        return id;
    }

    // Finishes one entry and answers its dialog by clicking the named controls in order, so the
    // closing button belongs last. The sentence about where the entry may be found is compared
    // only if a place is given. The dialog runs inside Trigger(), while the captured arguments are
    // still alive.
    void Finish(EntryId id, const QString& title, const QStringList& clicks, const QString& where = {})
    {
        Select({id});
        script.ExpectMessage("Finish 1 message?", Answer::Yes);
        script.ExpectDialog(title, [&](QDialog& dialog) {
            SavePicture(dialog, title.toLower().replace(' ', '-'));
            if (!where.isEmpty())
                EXPECT_EQ(TextOf(dialog, "where"), "This entry may be found in the " + where + '.');
            for (const QString& name : clicks)
                Click(dialog, name);
        });
        Trigger(Command::FinishEntry);
    }

    static RecipientStates StatesOf(EntryId id) { return ReadEntry(CurrentDatabase(), id).Record().delivery; }
    static QString SearchItem() { return Commands().Action(Command::SearchByAssignee)->text(); }
};

TEST_F(MessagesTest, AMessagePassesThroughAllThreeFolders)
{
    const EntryId message = Receive();
    EXPECT_THAT(Listed(), ElementsAre(message));
    // Cancelling must undo the choice too: the message stays, and the single task found further
    // down shows that none was created here.
    Finish(message, "Incoming Message", {"createTask", "cancel"});
    EXPECT_THAT(Listed(), ElementsAre(message));

    Finish(message, "Incoming Message", {"saveToHistory", "createTask", "ok"});
    EXPECT_THAT(Listed(), ElementsAre());
    // The task is created directly, without opening an entry dialog.
    EXPECT_TRUE(EntryDialogs().IsEmpty());
    Trigger(Command::ShowSavedMessages);
    EXPECT_THAT(Listed(), ElementsAre(message));
    EXPECT_EQ(SearchItem(), "by Sen&der...\tCtrl+D");

    OpenView(ViewType::TaskList);
    EXPECT_EQ(SearchItem(), "by &Assignee...");
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_TRUE(ReadEntry(CurrentDatabase(), Listed().front()).Record().text.contains("At noon?"));

    ExpectLogin("Ann");
    Restart();
    OpenView(ViewType::Messages);
    Trigger(Command::ShowOutgoingMessages);
    // Moving the message to the supervisor's history does not take it from Ann's outgoing
    // messages.
    EXPECT_THAT(Listed(), ElementsAre(message));
    EXPECT_EQ(SearchItem(), "by Rec&ipient...\tCtrl+I");
}

TEST_F(MessagesTest, AnotherUsersMessageShowsWithinASecondAndAnUrgentOneRingsAtOnce)
{
    TestDatabase ann(CurrentDatabase().Path(), "Ann");
    const auto send = [&ann](const QString& title, bool urgent) {
        return AddEntry(ann, EntryType::Message, "At noon?", [&](EntryRecord& record) {
            record.title = title;
            record.urgent = urgent;
            record.recipients.SetUser(SupervisorUser);
            record.rights.view = Sharing::Everyone;
        });
    };
    const QLabel& indicator = Find<QLabel>(Frame().StatusBar(), "newMessages");
    // Asks whether the label would show within the frame, so the answer does not depend on the
    // frame itself being on the screen.
    ASSERT_FALSE(indicator.isVisibleTo(&Frame()));
    const EntryId lunch = send("Lunch", false);
    PassTime(1s);
    EXPECT_THAT(Listed(), ElementsAre(lunch));
    EXPECT_TRUE(indicator.isVisibleTo(&Frame()));

    script.ExpectDialog("Kelvane Organizer Alarm", [](QDialog& alarm) {
        SavePicture(alarm, "urgent-message");
        Click(alarm, "ok");
    });
    send("Fire drill", true);
    PassTime(1s);
    // Holds only if the scripted alarm came up within that one second.
    EXPECT_TRUE(script.IsFinished());
}

TEST_F(MessagesTest, AnotherUsersMessageIsReadIntoTheInBasketOnce)
{
    // The real views are closed so that the mock alone stands for the incoming messages.
    ASSERT_TRUE(ViewHost::Require().CloseAllViews());
    testing::NiceMock<MockView> inBasket;
    QWidget window;
    KVViewQuery query(CurrentDatabase());
    ON_CALL(inBasket, Window()).WillByDefault(testing::ReturnRef(window));
    ON_CALL(inBasket, Query()).WillByDefault(testing::ReturnRef(query));
    ON_CALL(inBasket, GetViewType()).WillByDefault(testing::Return(ViewType::Messages));
    ON_CALL(inBasket, Mode()).WillByDefault(testing::Return(Command::ShowIncomingMessages));
    Views().Add(inBasket);
    std::vector<EntryId> told;
    ON_CALL(inBasket, OnEntryChanged).WillByDefault([&told](const ChangedEntries& changes) {
        told.insert(told.end(), changes.ids.begin(), changes.ids.end());
    });
    // Set before the message arrives and checked when the mock is destroyed. Receive() lets a
    // whole minute pass, so repeated updates for the same message would be counted.
    EXPECT_CALL(inBasket, UpdateIfDirty).Times(1);
    const EntryId message = Receive();
    // The ids of all notices are collected, so being told twice of the same message would fail as
    // well.
    EXPECT_THAT(told, ElementsAre(message));
    EXPECT_TRUE(Find<QLabel>(Frame().StatusBar(), "newMessages").isVisibleTo(&Frame()));
}

TEST_F(MessagesTest, AReplyOpensANewMessage)
{
    const EntryId message = Receive();
    Finish(message, "Incoming Message", {"withText", "ok"});
    // Finished without being saved to the history, the message is deleted, while the reply waits
    // in its own dialog with the old text.
    EXPECT_FALSE(EntryExists(CurrentDatabase(), message));
    ASSERT_FALSE(EntryDialogs().IsEmpty());

    Click(Find<QDialog>(Frame()), "ok");
    Settle();
    Trigger(Command::ShowOutgoingMessages);
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_TRUE(ReadEntry(CurrentDatabase(), Listed().front()).Record().text.contains("At noon?"));
}

TEST_F(MessagesTest, NotificationsAskTheirOwnQuestions)
{
    const EntryId accepted = Receive(EntryType::Schedule);
    const EntryId declined = Receive(EntryType::Schedule);
    const EntryId task = Receive(EntryType::Task);
    EXPECT_THAT(Listed(), ElementsAre(task, declined, accepted));

    Finish(accepted, "Meeting Notification Response", {"ok"}, "Daily Planner");
    // Accepting is the preset answer, so only declining needs a click of its own.
    Finish(declined, "Meeting Notification Response", {"decline", "ok"});
    Finish(task, "Message Response", {"ok"}, "Task List");
    EXPECT_THAT(Listed(), ElementsAre());
    EXPECT_FALSE(StatesOf(accepted).declined.HasUser(SupervisorUser));
    EXPECT_TRUE(StatesOf(declined).declined.HasUser(SupervisorUser));
}

TEST_F(MessagesTest, FinishingSeveralDeclinesNoMeeting)
{
    const EntryId meeting = Receive(EntryType::Schedule);
    Receive();
    Trigger(Command::SelectAll);
    // Only this question is scripted: several entries are finished together without a dialog for
    // each, and the meeting must not count as declined.
    script.ExpectMessage("Finish 2 messages?", Answer::Yes);
    Trigger(Command::FinishEntry);
    EXPECT_THAT(Listed(), ElementsAre());
    EXPECT_FALSE(StatesOf(meeting).declined.HasUser(SupervisorUser));
}

} // namespace

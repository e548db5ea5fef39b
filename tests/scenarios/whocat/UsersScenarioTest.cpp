/*
 * Tests users, groups and proxy sessions on a network database that a second program can open at
 * the same time. SetUp() logs in as Supervisor and adds Ann, whose number the tests compare with
 * the current user. What Ann does herself, such as granting or revoking a proxy, runs in the
 * separate "colleague" program on the same database. The tests queue answers for dialogs and
 * messages before the click or command that brings them up, nested where one dialog opens another.
 */
#include "database/KVLastPath.h"
#include "engine/query/KVViewQuery.h"
#include "scenarios/entry/EntryScenario.h"
#include "support/ListClicks.h"
#include "support/TestUsers.h"
#include "ui/OXStatusBar.h"
#include "whocat/assign/OpenAssignmentDialog.h"

#include <QLabel>
#include <QProcess>

using namespace std::chrono_literals;

namespace {

class UsersScenarioTest : public EntryScenario {
protected:
    void SetUp() override
    {
        // The login answer must be queued before Start(), which brings the dialog up. Ann can be
        // added only after that, when there is a current database. If the start fails, the
        // assertion ends SetUp() and the test body is not run.
        const QString path = CreateDatabase("office", DatabaseKind::Network);
        script.ExpectDialog("Database Login", [](QDialog& dialog) {
            Choose(dialog, "userName", "Supervisor");
            Type(dialog, "password", SupervisorPassword);
            Click(dialog, "ok");
        });
        ASSERT_TRUE(Start({"-x" + path}));
        ann = AddUser(CurrentDatabase(), "Ann");
    }

    // Blocks until the program has ended and returns its exit code, so a grant or revocation is
    // complete when the test goes on. A program that cannot be started or that crashes gives a
    // negative code, which fails the comparison with 0.
    static int RunAnnsProgram(const QString& action)
    {
        return QProcess::execute(PeerProgram("colleague"), {CurrentDatabase().Path(), "Ann", action});
    }

    /// Returns whether the program works as Ann afterwards.
    bool TryProxy(const QString& refusal = {})
    {
        script.ExpectDialog("Proxy Login", [&](QDialog& dialog) {
            ClickLine(dialog, "list", "Ann");
            SavePicture(dialog, "proxy-login");
            // A refusal appears after "ok" and leaves the login dialog open, which is why it then
            // needs "cancel". Without a refusal, "ok" closes the dialog itself.
            if (!refusal.isEmpty())
                script.ExpectMessage(refusal);
            Click(dialog, "ok");
            if (!refusal.isEmpty())
                Click(dialog, "cancel");
        });
        Trigger(Command::Proxy);
        return CurrentDatabase().CurrentUser() == ann;
    }

    void InSetup(Command command, const DialogScript::Step& step)
    {
        // The step runs with the setup dialog open and must leave it open, since "close" is
        // clicked here.
        script.ExpectDialog("Setup", [&](QDialog& dialog) {
            step(dialog);
            Click(dialog, "close");
        });
        Trigger(command);
    }

    int ann = 0;
};

TEST_F(UsersScenarioTest, AGroupIsAddedFromAnEntrySearchedForAndDeletedWithTransfer)
{
    const OXWhoCatItem archive = AddWhoCat(CurrentDatabase(), {SharedCategories, "Archive"});
    AddEntry(CurrentDatabase(), EntryType::Task, "Water the plants");
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Book the stand");
    // Clicking the line of a group opens "Select Group", so that answer is queued first. The
    // search and the setup dialog both use this, and each call queues an answer for one click.
    const auto tickGroup = [&](QDialog& dialog) {
        script.ExpectDialog("Select Group", [](QDialog& members) {
            Click(members, "group");
            Click(members, "ok");
        });
        ClickLine(dialog, "shared", "Fairs");
    };

    script.ExpectDialog("Category Assignment", [&](QDialog& dialog) {
        script.ExpectDialog("Add Shared Category Group", [](QDialog& add) {
            Type(add, "name", "Fairs");
            Click(add, "ok");
        });
        // Adding the group also ticks it for the entry: "ok" follows at once, and the search below
        // finds the task by it.
        ChooseFromMenu(dialog, "add", "Shared Category Group");
        Click(dialog, "ok");
    });
    EditEntry(CurrentDatabase(), task,
              [](EntryRecord& record) { OpenAssignmentDialog(nullptr, AssignmentField::Categories, record); });

    View& view = OpenView(ViewType::GlobalList);
    script.ExpectDialog("Search By Category", [&](QDialog& dialog) {
        tickGroup(dialog);
        Click(dialog, "ok");
    });
    Trigger(Command::SearchByCategory);
    // The other task has no category and must not be found.
    EXPECT_EQ(view.Query().CollectSearchIds().ValueOr({}), OXEntrySet{task});

    InSetup(Command::SetupCategories, [&](QDialog& dialog) {
        tickGroup(dialog);
        script.ExpectMessage("Delete Fairs?", Answer::Yes);
        script.ExpectDialog("Deleting", [](QDialog& deletion) {
            // Compares the whole title, which tells this dialog from the "Deleting User" one.
            EXPECT_EQ(deletion.windowTitle(), "Deleting");
            Click(deletion, "transfer");
            Choose(deletion, "heir", "Archive");
            Click(deletion, "ok");
        });
        Click(dialog, "delete");
        EXPECT_EQ(LinesOf(dialog, "shared"), QStringList{"Archive"});
    });
    // Equality, not mere membership: Archive has taken the place of Fairs, and nothing of the
    // deleted group is left in the entry.
    EXPECT_EQ(ReadEntry(CurrentDatabase(), task).Record().categories, archive.AsSet());
}

TEST_F(UsersScenarioTest, AProxyIsGrantedUsedEndedAndRevoked)
{
    EXPECT_FALSE(TryProxy("has not granted"));
    ASSERT_EQ(RunAnnsProgram("grant"), 0);
    // Opened so that the check after the login means something: the change of user has to close
    // this view.
    OpenView(ViewType::GlobalList);
    ASSERT_TRUE(TryProxy());
    EXPECT_FALSE(ActiveView());
    EXPECT_FALSE(Commands().IsEnabled(Command::DeleteDatabase));
    // The entry is added during the session and belongs to Ann, not to the Supervisor who is at
    // the keyboard.
    EXPECT_EQ(
        ReadEntry(CurrentDatabase(), AddEntry(CurrentDatabase(), EntryType::Note, "For Ann")).Record().rights.owner,
        ann);

    // The order matters: No has to keep the session running, or there would be none left for Yes
    // to end.
    for (const auto& [answer, user] : {std::pair(Answer::No, ann), {Answer::Yes, SupervisorUser}}) {
        script.ExpectMessage("Terminate proxy session?", answer);
        Trigger(Command::Proxy);
        EXPECT_EQ(CurrentDatabase().CurrentUser(), user);
    }
    ASSERT_EQ(RunAnnsProgram("revoke"), 0);
    EXPECT_FALSE(TryProxy("has not granted"));

    // A grant taken back while the session runs ends it at the next tick, and the views are the own user's again.
    ASSERT_EQ(RunAnnsProgram("grant"), 0);
    ASSERT_TRUE(TryProxy());
    ASSERT_EQ(RunAnnsProgram("revoke"), 0);
    script.ExpectMessage("Ann has taken back your proxy rights");
    // Ann's program changed the database from outside, so this program learns of it only when its
    // timer next looks; the wait has to cover one tick.
    PassTime(500ms);
    EXPECT_EQ(CurrentDatabase().CurrentUser(), SupervisorUser);
}

TEST_F(UsersScenarioTest, AnEntryBegunBeforeAProxySessionIsSettledAsItsAuthor)
{
    ASSERT_EQ(RunAnnsProgram("grant"), 0);
    const EntryId earlier = AddEntry(CurrentDatabase(), EntryType::Note, "Earlier");
    OXEntryModify& note = New(Command::NewNote);
    Perform(note, {"note:Mine"});
    const auto proxyAnswering = [&](Answer answer) {
        script.ExpectDialog("Proxy Login", [&](QDialog& dialog) {
            ClickLine(dialog, "list", "Ann");
            script.ExpectMessage("Do you want to save before changing user?", answer);
            Click(dialog, "ok");
            // Cancelling the question returns to the login dialog, which then has to be closed
            // too. With Yes the login goes through and closes it.
            if (answer == Answer::Cancel)
                Click(dialog, "cancel");
        });
        Trigger(Command::Proxy);
    };

    proxyAnswering(Answer::Cancel);
    EXPECT_EQ(CurrentDatabase().CurrentUser(), SupervisorUser);
    // The same note is still open, unsaved, after the cancelled change of user.
    EXPECT_EQ(EntryDialogs().All(), std::vector<EntryDialog*>{&note});

    proxyAnswering(Answer::Yes);
    EXPECT_EQ(CurrentDatabase().CurrentUser(), ann);
    EXPECT_TRUE(EntryDialogs().IsEmpty());
    script.ExpectMessage("Terminate proxy session?", Answer::Yes);
    Trigger(Command::Proxy);
    // Counts on the note getting the number after `earlier`, so no other entry may be added in
    // between. It was saved before the user changed, and so its owner is the Supervisor.
    EXPECT_EQ(Stored(earlier + 1).text, "Mine");
    EXPECT_EQ(Stored(earlier + 1).rights.owner, SupervisorUser);
}

TEST_F(UsersScenarioTest, ADatabaseOpenedDuringAProxySessionIsOpenedAsTheOneWhoLoggedIn)
{
    ASSERT_EQ(RunAnnsProgram("grant"), 0);
    ASSERT_TRUE(TryProxy());
    EXPECT_EQ(Frame().StatusBar().findChild<QLabel*>("userName")->text(), "Ann");
    // The two names differ during the session: the status bar shows whom the program works as, the
    // application keeps who logged in. The database opened next goes by the second.
    EXPECT_EQ(App().UserName(), "Supervisor");

    const QString home = CreateDatabase("home");
    ASSERT_OK(App().OpenDatabase(home));
    EXPECT_EQ(CurrentDatabase().Users().CurrentUserName(), "Supervisor");
    const std::vector<RecentDatabase> recent = KVLastPath().Recent("Supervisor");
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.front().Path(), home);
}

TEST_F(UsersScenarioTest, TablesThatAnotherProgramHoldsCannotBeChanged)
{
    QProcess colleague;
    // Started without waiting for its end, unlike RunAnnsProgram(), because it has to hold the
    // tables while the dialog is used. Its first output is the sign that it holds them; deleting
    // earlier could get in before it.
    colleague.start(PeerProgram("colleague"), {CurrentDatabase().Path(), "Ann", "reserve"});
    ASSERT_TRUE(colleague.waitForReadyRead());
    InSetup(Command::SetupAssignees, [&](QDialog& dialog) {
        ClickLine(dialog, "shared", "Ann");
        script.ExpectMessage("Another user's activity is preventing you");
        Click(dialog, "delete");
    });
    // Closing its input tells the program to let go and end.
    colleague.closeWriteChannel();
    EXPECT_TRUE(colleague.waitForFinished());
}

TEST_F(UsersScenarioTest, ANewUserInAReusedSlotInheritsNothing)
{
    // Ann is tied in from four sides before she is deleted: as a member of this group, as assignee
    // of the task, as giver of a grant and, through the dialog below, as receiver of one.
    const OXWhoCatItem team =
        AddWhoCat(CurrentDatabase(), {SharedAssigneeGroups, "Team", "", true, WhoCatBitSet::OfUser(ann)});
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Report",
                                  [&](EntryRecord& record) { record.assignees.SetUser(ann); });
    ASSERT_EQ(RunAnnsProgram("grant"), 0);
    script.ExpectDialog("Proxy Login", [&](QDialog& dialog) {
        script.ExpectDialog("Grant/Revoke", [](QDialog& grants) {
            ClickLine(grants, "list", "Ann");
            Click(grants, "ok");
        });
        Click(dialog, "grant");
        // Cancels the login, not the grant, which was already stored when the inner dialog was
        // closed with "ok".
        Click(dialog, "cancel");
    });
    Trigger(Command::Proxy);
    ASSERT_TRUE(CurrentDatabase().Users().Record().GetProxyGrants().HasUser(ann));

    InSetup(Command::SetupAssignees, [&](QDialog& dialog) {
        ClickLine(dialog, "shared", "Ann");
        script.ExpectMessage("Delete Ann?", Answer::Yes);
        script.ExpectDialog("Deleting User", [](QDialog& deletion) { Click(deletion, "ok"); });
        Click(dialog, "delete");
        // Zoe is added in the same visit to the setup dialog, right after the deletion has freed
        // Ann's number.
        script.ExpectDialog("Add User", [](QDialog& add) {
            Type(add, "name", "Zoe");
            Click(add, "ok");
        });
        ChooseFromMenu(dialog, "add", "User");
    });

    // The checks that follow prove something only if Zoe really has Ann's old number, so the test
    // stops here otherwise.
    ASSERT_EQ(CurrentDatabase().Users().FindUser("Zoe").ValueOr(0), ann);
    EXPECT_TRUE(CurrentDatabase().WhoCat().GetMembership(team).IsEmpty());
    EXPECT_FALSE(ReadEntry(CurrentDatabase(), task).Record().assignees.HasUser(ann));
    EXPECT_TRUE(CurrentDatabase().Users().Record().GetProxyGrants().IsEmpty());
    // Ann had granted the Supervisor her proxy; under the same number, Zoe has not.
    EXPECT_EQ(CurrentDatabase().Users().ProxyLogin("Zoe"), Result::AccessDenied);
}

} // namespace

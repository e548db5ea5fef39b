/*
 * Plays whole sessions in the setup dialogs for users, groups and categories, then checks the
 * database behind them. RunSetup opens the dialog for one family, runs the test's step inside it
 * and closes it again. Nested dialogs and messages have to be queued before the click that brings
 * them up. Several tests change rights, locks or logins while a dialog is open, to check that it
 * goes by the current state and not by the state it started with.
 */
#include "WhoCatFixture.h"
#include "engine/DatabaseSettings.h"
#include "whocat/access/KVWhoCanScheduleDlg.h"
#include "whocat/access/OXDbManagerDlg.h"
#include "whocat/access/OXNetNameServerUsersDlg.h"
#include "whocat/access/OXWhoCanAddModSharedWhoCatDlg.h"
#include "whocat/setup/ImportNetworkUsers.h"
#include "whocat/setup/WhocatSetupDialog.h"

namespace {

class SetupTest : public WhoCatFixture {
protected:
    // The step must leave the setup dialog open, because Close is clicked right after it.
    void RunSetup(WhoCatFamily family, const QString& title, const DialogScript::Step& step)
    {
        script.ExpectDialog(title, [&](QDialog& dialog) {
            step(dialog);
            Click(dialog, "close");
        });
        RunWhoCatSetup(nullptr, family);
    }

    // Selects the line first, as the button acts on the selection, and queues the message before
    // the click that raises it.
    void ExpectRefusal(QDialog& dialog, const QString& list, const QString& line, const QString& button,
                       const QString& message)
    {
        ClickLine(dialog, list, line);
        script.ExpectMessage(message);
        Click(dialog, button);
    }
};

TEST_F(SetupTest, AUserIsAddedWithGroupsPasswordAndMailName)
{
    RunSetup(WhoCatFamily::Assignees, "Assignee/User - Setup", [&](QDialog& dialog) {
        script.ExpectDialog("Add User", [&](QDialog& add) {
            Type(add, "name", "Cleo");
            Type(add, "mailName", "cleo@example.org");
            script.ExpectDialog("User Password", [&](QDialog& password) {
                Type(password, "password", "secret");
                // The second password field is still empty, so the first OK is refused and the
                // dialog stays open for the repeat.
                script.ExpectMessage("verification failed");
                Click(password, "ok");
                Type(password, "verify", "secret");
                SavePicture(password, "user-password");
                Click(password, "ok");
            });
            Click(add, "password");
            script.ExpectDialog("Membership", [](QDialog& membership) {
                ClickLine(membership, "list", "Team");
                Click(membership, "ok");
            });
            Click(add, "choose");
            SavePicture(add, "add-user");
            Click(add, "ok");
        });
        // Opens the Add User dialog, which plays all the steps queued above.
        ChooseFromMenu(dialog, "add", "User");
        SavePicture(dialog, "assignee-setup");

        script.ExpectDialog("Modify", [](QDialog& modify) {
            // A blank name keeps the dialog open, so the same dialog can take the real name next.
            Type(modify, "name", " ");
            Click(modify, "ok");
            Type(modify, "name", "Clea");
            Click(modify, "ok");
        });
        // No line is clicked beforehand: the user just added is already selected, as the checks on
        // Clea below confirm.
        Click(dialog, "modify");
    });

    const Fallible<int> user = db.Users().FindUser("Clea");
    ASSERT_TRUE(user);
    UserRecord record(db, *user);
    ASSERT_OK(record.Load());
    // The password, mail name and membership were entered for Cleo and must survive the renaming.
    EXPECT_TRUE(record.HasPassword() && record.CheckPassword("secret"));
    EXPECT_EQ(record.GetMailName(), "cleo@example.org");
    EXPECT_TRUE(db.WhoCat().GetMembership(team).HasUser(*user));
}

TEST_F(SetupTest, RefusalsAreExplained)
{
    RunSetup(WhoCatFamily::Assignees, "Setup", [&](QDialog& dialog) {
        ExpectRefusal(dialog, "shared", "Guest", "delete", "This item can't be deleted.");
        ExpectRefusal(dialog, "shared", "Supervisor", "modify", "This name cannot be modified");
    });
    AddEntry(db, EntryType::Note, "Match", [&](EntryRecord& record) { record.categories = sport.AsSet(); });
    RunSetup(WhoCatFamily::Categories, "Category - Setup", [&](QDialog& dialog) {
        ExpectRefusal(dialog, "personal", "Sport", "delete", "one or more entries");
        // The entry still uses Sport, yet the message now names the default assignment, so that
        // reason comes first.
        ASSERT_OK(db.WhoCat().SetDefaultAssignment(WhoCatFamily::Categories, sport.AsSet()));
        ExpectRefusal(dialog, "personal", "Sport", "delete", "any user's Default Assignment");
    });
    // From here on the user is Ann, who has no right to change shared items.
    WorkAs("Ann");
    RunSetup(WhoCatFamily::Categories, "Setup", [&](QDialog& dialog) {
        ExpectRefusal(dialog, "shared", "Sales", "delete", "do not have modify rights");
        ExpectRefusal(dialog, "shared", "Sales", "modify", "do not have modify rights");
    });
}

TEST_F(SetupTest, AProxyOfTheSupervisorManagesNoUsers)
{
    ASSERT_OK(
        ChangeTable(UserRecord(db), [&](auto& user) { EXPECT_OK(user.SetProxyGrants(WhoCatBitSet::OfUser(ann))); }));
    // Ann now works as the Supervisor, but through a proxy session, which brings fewer rights than
    // a login of the Supervisor's own.
    ASSERT_OK(WorkAs("Ann").Users().ProxyLogin("Supervisor"));
    RunSetup(WhoCatFamily::Assignees, "Assignee - Setup", [&](QDialog& dialog) {
        // Neither users nor shared items are on offer, just the personal kinds.
        EXPECT_THAT(MenuItemsOf(dialog, "add"), ElementsAre("Personal Assignee", "Personal Assignee Group"));
        ExpectRefusal(dialog, "shared", "Bob", "delete", "do not have modify rights");
        // Room 1 may still be opened for changes; it is the choice of members that is refused.
        script.ExpectDialog("Modify", [&](QDialog& modify) {
            script.ExpectMessage("can be specified only by the Supervisor and the Database Manager");
            Click(modify, "choose");
            Click(modify, "cancel");
        });
        ClickLine(dialog, "shared", "Room 1");
        Click(dialog, "modify");
    });
}

TEST_F(SetupTest, ARightLostWhileAddingClosesTheAddDialogWithItsOwnReason)
{
    ASSERT_OK(ChangeTable(KVWhoCatRights(db), [&](auto& rights) { rights.SetCanAddModifyShared(ann, true); }));
    WorkAs("Ann");
    RunSetup(WhoCatFamily::Categories, "Category - Setup", [&](QDialog& dialog) {
        script.ExpectDialog("Add Shared Category", [&](QDialog& add) {
            // Takes the right away after the dialog has opened, so the check made on OK has to
            // notice it.
            ASSERT_OK(ChangeTable(KVWhoCatRights(db), [&](auto& rights) { rights.SetCanAddModifyShared(ann, false); }));
            Type(add, "name", "Audit");
            script.ExpectMessage("You do not have rights to add/modify shared items.");
            Click(add, "ok");
            // Unlike a blank name, a lost right can't be mended in the dialog, so it closes after
            // the message.
            EXPECT_FALSE(add.isVisible());
        });
        ChooseFromMenu(dialog, "add", "Shared Category");
        EXPECT_FALSE(LinesOf(dialog, "shared").contains("Audit"));
    });
    EXPECT_FALSE(db.WhoCat().FindItem(SharedCategories, "Audit"));
}

TEST_F(SetupTest, OnlyTheGuestKeepsItsNameAndDescription)
{
    // The equal slot numbers make this a real test: the lock must depend on the item being a user,
    // not on its number.
    ASSERT_EQ(smiles.slot, GuestUser);
    RunSetup(WhoCatFamily::Categories, "Category - Setup", [&](QDialog& dialog) {
        script.ExpectDialog("Modify Category", [](QDialog& modify) {
            for (const char* name : {"name", "description", "choose"})
                EXPECT_TRUE(IsEnabled(modify, name)) << name;
            Type(modify, "name", "Smiles and thanks");
            Click(modify, "ok");
        });
        ClickLine(dialog, "shared", "Smiles");
        Click(dialog, "modify");
    });
    EXPECT_EQ(db.WhoCat().GetName(smiles), "Smiles and thanks");

    RunSetup(WhoCatFamily::Assignees, "Setup", [&](QDialog& dialog) {
        script.ExpectDialog("Modify", [](QDialog& modify) {
            EXPECT_EQ(TextOf(modify, "description"), "Guest");
            for (const char* name : {"name", "description", "mailName", "choose"})
                EXPECT_FALSE(IsEnabled(modify, name)) << name;
            SavePicture(modify, "modify-guest");
            // OK is accepted with all fields locked and must leave the name as it was.
            Click(modify, "ok");
        });
        ClickLine(dialog, "shared", "Guest");
        Click(dialog, "modify");
    });
    EXPECT_EQ(db.WhoCat().GetName(OXWhoCatItem::OfUser(GuestUser)), "Guest");
}

TEST_F(SetupTest, TheDefaultSearchAlwaysHoldsTheDefaultAssignment)
{
    RunSetup(WhoCatFamily::Categories, "Setup", [&](QDialog& dialog) {
        ClickLine(dialog, "personal", "Sport");
        script.ExpectMessage("your Default Assignment");
        Click(dialog, "setAssignment");

        // Unticks Sport, so the new default search would be Sales without the default assignment.
        Click(dialog, "none");
        ClickLine(dialog, "shared", "Sales");
        script.ExpectMessage("your Default Search", Answer::Yes);
        // After the Yes, the dialog explains that Sport can't be left out and ticks it again. The
        // stored search is therefore Sport and Sales together.
        script.ExpectMessage("Cannot deselect");
        Click(dialog, "setSearch");
        EXPECT_THAT(TickedLinesOf(dialog, "personal"), ElementsAre("Sport"));
    });
    EXPECT_EQ(db.WhoCat().GetDefaultSearch(WhoCatFamily::Categories), sport.AsSet() | sales.AsSet());
}

TEST_F(SetupTest, DeletingAUserWaitsForTheOthersToLeave)
{
    // Ann's open session is what denies exclusive access until it is reset below.
    otherLogin = std::make_unique<TestDatabase>(db.Path(), "Ann");
    const EntryId note = AddEntry(*otherLogin, EntryType::Note, "Ann's plans");
    // Selects Ann, agrees to the question and names the Supervisor as heir; the caller decides how
    // the deletion dialog goes on. The references captured here hold, since the last click runs
    // everything before the function returns.
    const auto deleteAnn = [&](QDialog& dialog, const DialogScript::Step& confirm) {
        ClickLine(dialog, "shared", "Ann");
        script.ExpectMessage("Delete Ann?", Answer::Yes);
        script.ExpectDialog("Deleting User", [&](QDialog& deletion) {
            Click(deletion, "transfer");
            Choose(deletion, "heir", "Supervisor");
            confirm(deletion);
        });
        Click(dialog, "delete");
    };
    RunSetup(WhoCatFamily::Assignees, "Setup", [&](QDialog& dialog) {
        deleteAnn(dialog, [&](QDialog& deletion) {
            SavePicture(deletion, "delete-user");
            // Retry asks for exclusive access again and meets the same session, so the message
            // comes twice before Cancel gives up.
            script.ExpectMessage("exclusive access", Answer::Retry);
            script.ExpectMessage("exclusive access", Answer::Cancel);
            Click(deletion, "ok");
        });
        otherLogin.reset();
        deleteAnn(dialog, [](QDialog& deletion) { Click(deletion, "ok"); });
        EXPECT_FALSE(LinesOf(dialog, "shared").contains("Ann"));
    });
    // The note has outlived its owner and now belongs to the heir.
    EXPECT_EQ(ReadEntry(db, note).Record().rights.owner, SupervisorUser);
}

TEST_F(SetupTest, NetworkNamesBecomeUsersAndJoinTheirGroups)
{
    // Ann, Bob, Guest and Team already exist under names that differ in case alone; Dora, Eve and
    // the staff group are new.
    const NetworkNames names{
        .users = {{"ann"}, {"bob"}, {"dora", "Dora Diaz"}, {"eve"}, {"GUEST"}},
        .groups = {{"staff", "", {"ann", "bob", "GUEST"}}, {"team", "", {"dora"}}},
    };
    OXNetNameServerUsersDlg chooser(nullptr, names);
    Activate(chooser);
    ClickLine(chooser, "list", "staff");
    ClickLine(chooser, "list", "team");
    // Ticking a group ticks its members too: staff brings ann, bob and GUEST, team brings dora.
    // Nobody brings eve, so she stays out.
    EXPECT_THAT(TickedLinesOf(chooser, "list"),
                ElementsAre("staff", "team", "ann", "bob", "dora (Dora Diaz)", "GUEST"));
    SavePicture(chooser, "network-users");

    // The questions come in the order of the users: ann is skipped and keeps her existing account,
    // bob is added as Robert.
    script.ExpectMessage("Duplicate name");
    script.ExpectDialog("Add User", [](QDialog& add) { Click(add, "skip"); });
    script.ExpectMessage("Duplicate name");
    script.ExpectDialog("Add User", [](QDialog& add) {
        Type(add, "name", "Robert");
        Click(add, "ok");
    });
    ImportNetworkUsers(nullptr, chooser.Chosen());

    const KVWhoCatMgr& whoCat = db.WhoCat();
    const WhoCatBitSet staff = whoCat.GetMembership(whoCat.FindItem(SharedAssigneeGroups, "staff").value());
    // The skipped ann joins staff as the existing user, while Robert takes the place of bob. If
    // Robert were missing, the fallback to bob would contradict the last condition and fail the
    // check.
    EXPECT_TRUE(staff.HasUser(ann) && staff.HasUser(db.Users().FindUser("Robert").ValueOr(bob)) && !staff.HasUser(bob));
    // Team keeps its old members and gains dora, so the network group was merged into the existing
    // one.
    EXPECT_THAT(whoCat.GetMembership(team).Users(), ElementsAre(ann, bob, db.Users().FindUser("dora").ValueOr(0)));
    EXPECT_FALSE(db.Users().FindUser("eve"));
}

TEST_F(SetupTest, RightsAreStoredOnlyOnceTheirTableIsFree)
{
    KVWhoCatRights held(db);
    // Holds the rights table, so the first OK below can't store anything.
    ASSERT_OK(held.Lock());
    script.ExpectDialog("Shared Category Rights", [&](QDialog& dialog) {
        EXPECT_THAT(LinesOf(dialog, "list"), ElementsAre("Ann", "Bob"));
        ClickLine(dialog, "list", "Bob");
        SavePicture(dialog, "shared-category-rights");
        script.ExpectMessage("Another user's activity");
        Click(dialog, "ok");
        // Frees the table while the dialog is open; the second OK stores the choice still ticked
        // for Bob.
        held.DiscardChanges();
        Click(dialog, "ok");
    });
    EXPECT_TRUE(OXWhoCanAddModSharedWhoCatDlg(nullptr).Execute());
    // Loads again, because this copy dates from before the dialog stored its change.
    ASSERT_OK(held.Load());
    EXPECT_TRUE(held.CanAddModifyShared(bob) && !held.CanAddModifyShared(ann));

    script.ExpectDialog("Who Can Schedule", [](QDialog& dialog) {
        EXPECT_THAT(TickedLinesOf(dialog, "list"), ElementsAre("Ann", "Bob", "Guest"));
        // Everyone listed starts out ticked, so this click takes the right away from Bob.
        ClickLine(dialog, "list", "Bob");
        Click(dialog, "ok");
    });
    KVWhoCanScheduleDlg(nullptr).Execute();

    script.ExpectDialog("Database Manager", [](QDialog& dialog) {
        EXPECT_THAT(LinesOf(dialog, "list"), ElementsAre("Ann", "Bob", "Supervisor"));
        ClickLine(dialog, "list", "Ann");
        Click(dialog, "ok");
    });
    // The dialog edits the copy handed to it by ChangeTable, and the new manager is then read back
    // from the database.
    EXPECT_OK(
        ChangeTable(DatabaseSettings(db), [](DatabaseSettings& copy) { OXDbManagerDlg(nullptr, copy).Execute(); }));
    EXPECT_EQ(db.Settings().GetManager(), ann);
    EXPECT_FALSE(WorkAs("Bob").Users().CanSchedule(SupervisorUser));
}

} // namespace

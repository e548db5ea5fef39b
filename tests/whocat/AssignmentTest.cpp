/*
 * Runs the assignment dialogs as a user would and compares the entry's field before and after.
 * Open first tells the script which dialog to expect and what to do in it, then opens it; the
 * steps run while the dialog is up. A dialog or message that comes up within another must
 * therefore be announced before the click that raises it. Open returns true when the dialog was
 * accepted, and a cancelled one must leave the entry as it was.
 */
#include "WhoCatFixture.h"
#include "whocat/assign/OpenAssignmentDialog.h"

#include <QApplication>
#include <QListWidget>

namespace {

class AssignmentTest : public WhoCatFixture {
protected:
    bool Open(AssignmentField field, const QString& title, const DialogScript::Step& step,
              AssignmentMode mode = AssignmentMode::OneEntry)
    {
        script.ExpectDialog(title, step);
        return OpenAssignmentDialog(nullptr, field, entry, mode);
    }

    // The dialogs read their marks from this entry and write the result back to it. Each test
    // fills in just what it needs.
    EntryHeader entry;
};

TEST_F(AssignmentTest, AnAddedCategoryJoinsTheMarksAndCancelLeavesTheEntryAlone)
{
    entry.categories = sport.AsSet();
    EXPECT_FALSE(Open(AssignmentField::Categories, "Category Assignment", [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "description"), "Training and matches");
        ClickLine(dialog, "shared", "Sales");
        script.ExpectDialog("Add Shared Category", [&](QDialog& add) {
            // Accepting without a name must leave the dialog open, as the names below are typed
            // into the same one.
            Click(add, "ok");
            // Both names differ only in case from the reserved and the existing one, so the
            // comparison must ignore case.
            for (const auto& [name, refusal] : {std::pair("nOne", "reserved name"), {"SALES", "Duplicate name"}}) {
                Type(add, "name", name);
                script.ExpectMessage(refusal);
                Click(add, "ok");
            }
            Type(add, "name", "Audit");
            Click(add, "ok");
        });
        ChooseFromMenu(dialog, "add", "Shared Category");
        EXPECT_THAT(TickedLinesOf(dialog, "personal"), ElementsAre("Sport"));
        // The new category is ticked at once, next to the one that was clicked.
        EXPECT_THAT(TickedLinesOf(dialog, "shared"), ElementsAre("Audit", "Sales"));
        SavePicture(dialog, "category-assignment");
        Click(dialog, "cancel");
    }));
    EXPECT_EQ(entry.categories, sport.AsSet());
}

TEST_F(AssignmentTest, ASingleUserDatabaseHasOnlyPersonalCategories)
{
    TestDatabase alone{DatabaseKind::SingleUser, "alone"};
    // The shell must have this database before the dialog opens, because the kind of database
    // decides which lists and menu items appear.
    shell.SetDatabase(&alone);
    EXPECT_TRUE(Open(AssignmentField::Categories, "Category Assignment", [&](QDialog& dialog) {
        EXPECT_FALSE(dialog.findChild<QWidget*>("shared"));
        EXPECT_THAT(MenuItemsOf(dialog, "add"), ElementsAre("Category", "Category Group"));
        script.ExpectDialog("Add Category Group", [](QDialog& add) {
            Type(add, "name", "Hobbies");
            Click(add, "ok");
        });
        ChooseFromMenu(dialog, "add", "Category Group");
        // Nothing was ticked by hand: the new group was marked when it was added, and accepting
        // assigns it.
        Click(dialog, "ok");
    }));
    const std::optional<OXWhoCatItem> hobbies = alone.WhoCat().FindItem(PersonalCategories.Partner(), "Hobbies");
    ASSERT_TRUE(hobbies);
    EXPECT_EQ(entry.categories, hobbies->AsSet());
}

TEST_F(AssignmentTest, WhatTheListsHideStaysAssigned)
{
    // Takes away Ann's right to the Supervisor's schedule, so the Supervisor is missing from the
    // list that she sees below.
    ASSERT_OK(ChangeTable(OXScheduleRights(db, SupervisorUser), [&](auto& rights) { rights.Set(ann, false); }));
    // One user and one personal name, neither of which the dialog can show to Ann.
    const WhoCatBitSet hidden = WhoCatBitSet::OfUser(SupervisorUser) | WhoCatBitSet::Of(WhoCatPart::PersonalNames, 0);
    entry.type = EntryType::Schedule;
    entry.assignees = hidden;
    WorkAs("Ann");

    EXPECT_TRUE(Open(AssignmentField::Assignees, "Assign To", [&](QDialog& dialog) {
        EXPECT_FALSE(dialog.findChild<QWidget*>("personal"));
        EXPECT_THAT(LinesOf(dialog, "shared"), ElementsAre("Team", "Ann", "Bob", "Guest", "Room 1"));
        EXPECT_THAT(MenuItemsOf(dialog, "add"), ElementsAre("Personal Assignee", "Personal Assignee Group"));
        // Two assignees are set, but none can be seen, so there is nothing to accept until a line
        // is ticked.
        EXPECT_FALSE(IsEnabled(dialog, "ok"));
        ClickLine(dialog, "shared", "Room 1");
        Click(dialog, "ok");
    }));
    // What the dialog could not show is carried over and joined with the new mark; writing back
    // only the visible marks would lose it.
    EXPECT_EQ(entry.assignees, hidden | room.AsSet());
}

TEST_F(AssignmentTest, AGroupOpensItsMembersAndTheCurrentSelectionDropsOnlyItsOwnLine)
{
    Open(AssignmentField::Assignees, "Assign To", [&](QDialog& dialog) {
        script.ExpectDialog("Select Group and/or Members", [](QDialog& members) {
            EXPECT_THAT(LinesOf(members, "list"), ElementsAre("Ann", "Bob"));
            // The group and a member are marked apart, so Team and Bob can both be in the
            // selection.
            Click(members, "group");
            ClickLine(members, "list", "Bob");
            SavePicture(members, "group-members");
            Click(members, "ok");
        });
        ClickLine(dialog, "shared", "Team");
        script.ExpectDialog("Current Selection", [](QDialog& current) {
            EXPECT_THAT(TickedLinesOf(current, "list"), ElementsAre("Team", "Bob"));
            // The click takes the tick off Team. Bob was marked on his own and stays, although he
            // belongs to the group.
            ClickLine(current, "list", "Team");
            SavePicture(current, "current-selection");
            Click(current, "ok");
        });
        Click(dialog, "show");
        Click(dialog, "ok");
    });
    EXPECT_EQ(entry.assignees, WhoCatBitSet::OfUser(bob));
}

TEST_F(AssignmentTest, AReadOnlyDialogShowsGroupsButChangesNothing)
{
    const auto look = [&](QDialog& dialog) {
        ClickLine(dialog, "shared", "Ann");
        // The click on Ann must have left no tick.
        EXPECT_THAT(TickedLinesOf(dialog, "shared"), IsEmpty());
        // A group can still be opened to see who is in it, but with all its buttons off except the
        // one to cancel.
        script.ExpectDialog("Select Group", [](QDialog& members) {
            for (const char* name : {"ok", "all", "none", "group"})
                EXPECT_FALSE(IsEnabled(members, name)) << name;
            Click(members, "cancel");
        });
        ClickLine(dialog, "shared", "Team");
        for (const char* name : {"ok", "all", "none", "add"})
            EXPECT_FALSE(IsEnabled(dialog, name)) << name;
        Click(dialog, "cancel");
    };
    Open(AssignmentField::Assignees, "Assign To", look, AssignmentMode::ReadOnly);
}

TEST_F(AssignmentTest, TypingStepsThroughBothLists)
{
    Open(AssignmentField::Categories, "Category", [](QDialog& dialog) {
        const auto caretAfter = [&dialog](const QString& keys) {
            QTest::keyClicks(dialog.focusWidget(), keys);
            // Looked up again after the keys, since the step may have moved the focus to the other
            // list.
            return static_cast<QListWidget*>(dialog.focusWidget())->currentItem()->text();
        };
        // The same letter goes on to the next match, from the personal list into the shared one
        // and round to the start.
        for (const char* expected : {"Sport", "Sales", "Smiles", "Sport"})
            EXPECT_EQ(caretAfter("s"), expected);
        // Typed after "s", the letter narrows the search to "sm".
        EXPECT_EQ(caretAfter("m"), "Smiles");
        // No name goes on with "x", so the caret stays; the space ticks the line instead of
        // joining the search.
        EXPECT_EQ(caretAfter("x "), "Smiles");
        EXPECT_THAT(TickedLinesOf(dialog, "shared"), ElementsAre("Smiles"));
        Click(dialog, "cancel");
    });
}

TEST_F(AssignmentTest, ASentMessageKeepsItsRecipients)
{
    const EntryId id =
        AddEntry(db, EntryType::Message, "Lunch?", [&](auto& record) { record.recipients.SetUser(ann); });
    entry = ReadEntry(db, id).Record();
    entry.delivery.answered.SetUser(ann);
    Open(AssignmentField::MailTo, "Send To", [&](QDialog& dialog) {
        // Unlike the list for assignees, this one offers neither Guest nor Room 1.
        EXPECT_THAT(LinesOf(dialog, "shared"), ElementsAre("Team", "Ann", "Bob"));
        SavePicture(dialog, "send-to");
        script.ExpectDialog("Select from members of Team", [](QDialog& members) {
            // Ann is already a recipient, so this click takes her tick off, while the next one
            // adds Bob.
            ClickLine(members, "list", "Ann");
            ClickLine(members, "list", "Bob");
            Click(members, "ok");
        });
        ClickLine(dialog, "shared", "Team");
        // Accepting tells the user that the message cannot be taken back from Ann. She stays a
        // recipient, and Bob is added all the same.
        script.ExpectMessage("Cannot retract");
        Click(dialog, "ok");
    });
    EXPECT_EQ(entry.recipients, WhoCatBitSet::OfUser(ann) | WhoCatBitSet::OfUser(bob));
}

TEST_F(AssignmentTest, IncludeViewersAddsToTheModifiers)
{
    entry.rights.viewUsers = team.AsSet();
    entry.rights.modifyUsers.SetUser(ann);
    Open(AssignmentField::ModifyRights, "Modify Rights", [](QDialog& dialog) {
        EXPECT_FALSE(LinesOf(dialog, "shared").contains("Room 1"));
        // Adds the viewers to the marks instead of replacing them: Ann keeps her own mark although
        // her group is now included, and the viewers do not change.
        Click(dialog, "includeViewers");
        Click(dialog, "ok");
    });
    EXPECT_EQ(entry.rights.modifyUsers, team.AsSet() | WhoCatBitSet::OfUser(ann));
    EXPECT_EQ(entry.rights.viewUsers, team.AsSet());
}

} // namespace

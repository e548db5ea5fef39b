/*
 * Checks who may view and modify an entry, first in the bare rules of the choice and then through
 * the dialog on a network database with two more users. The rule behind most tests is that whoever
 * may modify may also view, so a change on one side can move the other. In single mode the
 * dialog's OK puts the choice into the entry, while in multiple mode it marks changed fields in a
 * pattern, which is later applied to stored entries. Nested dialogs must be announced to the
 * script before the click that opens them.
 */
#include "PartsFixture.h"

#include "entry/rights/OXRightsDialog.h"
#include "support/ListClicks.h"
#include "support/TestUsers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

namespace {

// The users are added by member initialisers, which run after the base class has opened the
// database. Ann is declared before Bob and so is added first.
class RightsDialog : public PartsFixture {
protected:
    RightsDialog()
        : PartsFixture(DatabaseKind::Network)
    {
    }

    // Clicks the line as a user would, so that picking "Shared..." also opens its dialog. The text
    // must match a line exactly, since the first match is taken without a check. Pending events
    // are then processed, so that the other list has followed before the caller looks at it.
    static void Pick(QDialog& dialog, const QString& side, const QString& text)
    {
        QListWidget& list = Find<QListWidget>(dialog, side);
        const QRect item = list.visualItemRect(list.findItems(text, Qt::MatchExactly).first());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
        QCoreApplication::processEvents();
    }

    // Gives an empty text when no line or more than one is selected.
    static QString Picked(const QDialog& dialog, const QString& side)
    {
        const QList<QListWidgetItem*> items = Find<QListWidget>(dialog, side).selectedItems();
        return items.size() == 1 ? items.first()->text() : QString();
    }

    const int ann = AddUser(db, "Ann");
    const int bob = AddUser(db, "Bob");
};

} // namespace

TEST_F(RightsDialog, WhoeverMayModifyMayView)
{
    const WhoCatBitSet owner = WhoCatBitSet::OfUser(SupervisorUser);
    const WhoCatBitSet onlyAnn = WhoCatBitSet::OfUser(ann);
    const WhoCatBitSet onlyBob = WhoCatBitSet::OfUser(bob);
    RightsChoice choice({Sharing::Private}, {Sharing::Private});
    EntryRights rights;

    // Naming modifiers widens a private view side to the same users. The owner is not passed in,
    // but is part of the written sets.
    choice.ShareModify(onlyAnn | onlyBob, {});
    choice.WriteTo(rights);
    EXPECT_EQ(rights.view, Sharing::Shared);
    EXPECT_EQ(rights.viewUsers, owner | onlyAnn | onlyBob);

    // Narrowing works the other way: Bob may no longer view, so he also drops out of the
    // modifiers.
    choice.ShareView(onlyAnn, {});
    choice.WriteTo(rights);
    EXPECT_EQ(rights.modifyUsers, owner | onlyAnn);

    // Everyone may modify until viewing is shared with Bob alone; modifying then falls back from
    // everyone to the owner and Bob.
    choice.Choose(RightsSide::Modify, Sharing::Everyone);
    choice.ShareView(onlyBob, {});
    choice.WriteTo(rights);
    EXPECT_EQ(rights.modify, Sharing::Shared);
    EXPECT_EQ(rights.modifyUsers, owner | onlyBob);
}

TEST_F(RightsDialog, TheListsFollowEachOtherAndOnlyTheOwnerChooses)
{
    OXEntry entry = NewEntry(EntryType::Task);
    Run(OXRightsDialog(entry, EditMode::Single, nullptr), [&](QDialog& dialog) {
        Pick(dialog, "modify", "Everyone");
        EXPECT_EQ(Picked(dialog, "view"), "Everyone");
        Pick(dialog, "view", "Private");
        EXPECT_EQ(Picked(dialog, "modify"), "Private");
        // Cancelling the choice of users has to put the list back on the line selected before, not
        // leave it on "Shared...".
        script.ExpectDialog({}, [](QDialog& users) { Click(users, "cancel"); });
        Pick(dialog, "view", "Shared...");
        EXPECT_EQ(Picked(dialog, "view"), "Private");
        Pick(dialog, "modify", "Everyone");
        Click(dialog, "mayDelete");
        SavePicture(dialog, "rights");
    });
    ASSERT_OK(entry.Write());

    // A second connection to the same database sees the entry as Ann, which is why it had to be
    // written first.
    TestDatabase asAnn(db.Path(), "Ann");
    OXEntry hers = ReadEntry(asAnn, entry.Id());
    EXPECT_TRUE(hers.CanDelete());
    Run(OXRightsDialog(hers, EditMode::Single, nullptr), [](QDialog& dialog) {
        EXPECT_EQ(Find<QListWidget>(dialog, "view").count(), 1);
        EXPECT_FALSE(Find(dialog, "ok").isEnabled());
        // Run presses OK on a dialog that is still open after the steps. OK is disabled here, so
        // the step has to close the dialog itself.
        Click(dialog, "cancel");
    });
}

TEST_F(RightsDialog, AMultipleModifyChangesOnlyTheChosenSide)
{
    const EntryId id = AddEntry(db, EntryType::Task, "Plan", [&](EntryRecord& record) {
        record.rights.view = record.rights.modify = Sharing::Shared;
        record.rights.viewUsers = record.rights.modifyUsers = WhoCatBitSet::OfUser(ann);
        record.rights.modifiersMayDelete = true;
    });
    OXEntry pattern = NewEntry(EntryType::Task);
    pattern.PrepareMultipleModify();
    // OK without a choice must leave the pattern without changes, or each entry it is applied to
    // would get new rights.
    Run(OXRightsDialog(pattern, EditMode::Multiple, nullptr));
    EXPECT_FALSE(pattern.Changes());

    Run(OXRightsDialog(pattern, EditMode::Multiple, nullptr), [&](QDialog& dialog) {
        script.ExpectDialog("Assignees", [](QDialog& question) {
            SavePicture(question, "multiple-question");
            Click(question, "cancel");
        });
        // The cancelled question leaves the modify side unchanged, so the pattern carries the view
        // side alone, and Ann's right to modify survives.
        Pick(dialog, "modify", "Shared...");
        Pick(dialog, "view", "Everyone");
    });
    OXEntry entry = ReadEntry(db, id, ReadMode::ForChange);
    ASSERT_OK(entry.ApplyChangedFields(pattern));
    EXPECT_EQ(entry.Record().rights.view, Sharing::Everyone);
    EXPECT_EQ(entry.Record().rights.modify, Sharing::Shared);
    EXPECT_TRUE(entry.Record().rights.modifyUsers.HasUser(ann));
    EXPECT_TRUE(entry.Record().rights.modifiersMayDelete);
}

TEST_F(RightsDialog, AChoiceForSeveralEntriesIsTakenBackByUnchanged)
{
    OXEntry pattern = NewEntry(EntryType::Task);
    pattern.PrepareMultipleModify();
    Run(OXRightsDialog(pattern, EditMode::Multiple, nullptr), [](QDialog& dialog) {
        Pick(dialog, "view", "Everyone");
        Click(dialog, "mayDelete");
    });
    EXPECT_EQ(pattern.Changes(), EntryChange::Rights | EntryChange::DeleteRight);

    Run(OXRightsDialog(pattern, EditMode::Multiple, nullptr), [](QDialog& dialog) {
        // The pattern remembers the first dialog's choice, so the box opens checked. A box with
        // three states goes from checked to unchecked to partially checked, so two clicks bring
        // back the state that means no change.
        EXPECT_EQ(Find<QCheckBox>(dialog, "mayDelete").checkState(), Qt::Checked);
        Pick(dialog, "view", "Unchanged");
        Click(dialog, "mayDelete");
        Click(dialog, "mayDelete");
        EXPECT_EQ(Find<QCheckBox>(dialog, "mayDelete").checkState(), Qt::PartiallyChecked);
    });
    EXPECT_FALSE(pattern.Changes());
}

TEST_F(RightsDialog, ViewersJustChosenCanBeMadeModifiersAndBeTakenAwayAgain)
{
    const auto expectUsers = [&](const QString& title, const QStringList& names) {
        // The names are copied into the handler, which runs after this lambda has returned.
        script.ExpectDialog(title, [names](QDialog& users) {
            for (const QString& name : names)
                ClickLine(users, "shared", name);
            Click(users, "ok");
        });
    };
    OXEntry entry = NewEntry(EntryType::Task);
    Run(OXRightsDialog(entry, EditMode::Single, nullptr), [&](QDialog& dialog) {
        expectUsers("Viewing Rights", {"Ann", "Bob"});
        Pick(dialog, "view", "Shared...");
        // The viewers are at this point known to the open dialog alone, as nothing has been
        // written yet; the button has to take them from there.
        script.ExpectDialog("Modify Rights", [](QDialog& users) {
            Click(users, "includeViewers");
            Click(users, "ok");
        });
        Pick(dialog, "modify", "Shared...");
    });
    ASSERT_OK(entry.Write());
    EXPECT_THAT(entry.Record().rights.modifyUsers.Users(), testing::ElementsAre(SupervisorUser, ann, bob));

    OXEntry pattern = NewEntry(EntryType::Task);
    pattern.PrepareMultipleModify();
    // Lives outside the dialogs, so that the answers of one are there for the next.
    OXRightsDialog::LastChoices lastChoices;
    const auto expectQuestion = [&](const QString& proposed, const QString& chosen) {
        script.ExpectDialog("Assignees", [=](QDialog& question) {
            EXPECT_TRUE(Find<QAbstractButton>(question, proposed).isChecked());
            Click(question, chosen);
            Click(question, "ok");
        });
    };
    Run(OXRightsDialog(pattern, EditMode::Multiple, nullptr, &lastChoices), [&](QDialog& dialog) {
        expectQuestion("selectMore", "deselect");
        expectUsers("Modify Rights", {"Bob"});
        Pick(dialog, "modify", "Shared...");
    });
    // Deselecting takes Bob from the modifiers alone. He stays a viewer, since viewing does not
    // require the right to modify.
    ASSERT_OK(entry.ApplyChangedFields(pattern));
    EXPECT_THAT(entry.Record().rights.modifyUsers.Users(), testing::ElementsAre(SupervisorUser, ann));
    EXPECT_TRUE(entry.Record().rights.viewUsers.HasUser(bob));

    // Each side's question proposes the answer that it was given last.
    Run(OXRightsDialog(pattern, EditMode::Multiple, nullptr, &lastChoices), [&](QDialog& dialog) {
        expectQuestion("selectMore", "selectMore");
        expectUsers("Viewing Rights", {});
        Pick(dialog, "view", "Shared...");
        // The modify side was answered with "deselect" in the dialog before, while the view side
        // had not been asked and proposed "selectMore". The answer just given for viewing must not
        // replace the one kept for modifying.
        expectQuestion("deselect", "deselect");
        expectUsers("Modify Rights", {});
        Pick(dialog, "modify", "Shared...");
        Click(dialog, "cancel");
    });
}

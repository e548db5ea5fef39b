/*
 * Drives the entry dialogs with the program's own commands and checks which fields are enabled,
 * what they show and where the focus starts. The fixture keeps two connections to one network
 * database, the current one for Ann and a second for Bob, so that one can hold or own what the
 * other opens. A table with one filled record per entry type feeds the first two tests; the others
 * build their own entries. A test must tell the script which message or dialog to expect before it
 * triggers the command that raises it.
 */
#include "EntryScenario.h"

#include "entry/StartEntryDialog.h"

#include "engine/tables/KVAddressCustomization.h"
#include "entry/form/EntryForm.h"
#include "support/TestUsers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

/// Ann works on a shared database. Bob, beside her, holds entries that she may then only look at.
class EntryForms : public EntryScenario {
protected:
    void SetUp() override
    {
        // This object is local to SetUp; m_bobs later opens the same path under Bob's name and
        // stays for the whole test. Both users must exist before anyone logs in.
        TestDatabase team(DatabaseKind::Network, "team");
        AddUser(team, "Ann");
        m_bob = AddUser(team, "Bob");
        // Registered ahead of Start, so that the login dialog finds its answer when the database
        // is opened.
        Expect("Database Login", {"userName=Ann", "ok"});
        // A failure here ends SetUp at once, and GoogleTest then skips the test body, so no test
        // runs with m_bobs still null.
        ASSERT_TRUE(Start({"-x" + team.Path()}));
        m_bobs = std::make_unique<TestDatabase>(team.Path(), "Bob");
    }

    /// Two of a kind, which Bob may change too.
    std::vector<EntryId> AddTwo(EntryType type, const RecordEdit& edit)
    {
        // Holds the ids in the order of creation, so front() is the entry titled "First".
        std::vector<EntryId> ids;
        for (const char* text : {"First", "Second"}) {
            ids.push_back(AddEntry(CurrentDatabase(), type, text, [&](EntryRecord& record) {
                // The rights and the recipient are set before the caller's edit runs, so an edit
                // may still override them.
                record.rights.view = record.rights.modify = Sharing::Everyone;
                record.recipients = WhoCatBitSet::OfUser(m_bob);
                // An empty edit, passed as {}, leaves the entry with just its text, rights and
                // recipient; calling it unchecked would throw.
                if (edit)
                    edit(record);
            }));
        }
        return ids;
    }

    // Sends the entries through the multiple modify command. The question and the dialog are
    // announced in the order in which they appear, and step works on the open dialog. It also has
    // to close it, which the steps here do with a click on cancel.
    void RunMultipleModify(const std::vector<EntryId>& ids, const QString& title, const DialogScript::Step& step)
    {
        Select(ids);
        script.ExpectMessage("Are you sure you want to Modify", Answer::Yes);
        script.ExpectDialog(title, step);
        Trigger(Command::ModifyEntry);
    }

    // Bob's user number as AddUser returned it, needed to make him a recipient.
    int m_bob = 0;
    // A pointer because the connection can be opened only in SetUp, once the database and its
    // users exist.
    std::unique_ptr<TestDatabase> m_bobs;
};

// What the tests need to know about one entry type: how to fill a record, and how its dialog
// differs when several entries are open.
struct TypeCase {
    EntryType type;
    RecordEdit fill;
    // Serves both as the trace label of a failure and as part of the picture's name: "task" gives
    // entry-task-read-only and entry-task-multiple.
    const char* picture;
    const char* severalTitle;
    /// Of a multiple modify, besides the tools of the whole entry.
    QStringList fixedForSeveral;
};

// Builds the table anew on each call, so no test can change the cases of another.
std::vector<TypeCase> TypeCases()
{
    return {
        {EntryType::Schedule,
         [](EntryRecord& r) {
             r.entryDate = March(20, 9);
             r.duration = DurationWord::OfMinutes(45);
         },
         "schedule",
         "Modify Schedules",
         {"recurrence", "multiDay"}},
        {EntryType::Task,
         [](EntryRecord& r) {
             // NoTime in place of the minute leaves the task with a date but no time of day.
             r.entryDate = March(25, 0).WithMinute(NoTime);
             r.priority = EntryHeader::HighPriority;
         },
         "task",
         "Modify Tasks",
         {"recurrence", "timeSpent"}},
        {EntryType::Address,
         [](EntryRecord& r) {
             r.address.firstName = "Ann";
             r.address.lastName = "Lee";
             r.address.company = "Northwind";
         },
         "address",
         "Modify Individual Addresses",
         {"firstName", "lastName", "salutation", "initial", "nickname", "jobTitle", "company", "customize",
          "recurrence"}},
        {EntryType::Note, [](EntryRecord& r) { r.title = "Ideas"; }, "note", "Modify Notes", {"title", "recurrence"}},
        {EntryType::Message, [](EntryRecord& r) { r.title = "Keys"; }, "message", "Modify Messages", {"subject"}},
        {EntryType::PhoneCall,
         [](EntryRecord& r) {
             r.entryDate = March(12, 14);
             r.call = {"Ann Lee", {1, "206", "5550142", "31"}};
             r.callMinutes = 7;
         },
         "call",
         "Modify Phone Calls",
         {"name", "number", "numberExtension", "length", "timerOn", "timerOff"}},
        {EntryType::Expense,
         [](EntryRecord& r) {
             r.amount = 8450;
             r.expense = {"Ivy", "Ann", "Launch"};
         },
         "expense",
         "Modify Expenses",
         {"expenseType", "amount"}},
    };
}

/// The label that names the control.
const QLabel* LabelOf(const QWidget& dialog, const QString& name)
{
    // Matches by buddy and not by text, since captions vary with the address format. Labels
    // without a buddy are passed over before the name is read.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy() && label->buddy()->objectName() == name)
            return label;
    }
    // Null means that no label names the control. The test of several entries allows for that; the
    // test of address formats relies on the label being there.
    return nullptr;
}

// Qt also reports a control as disabled when one of its ancestors is, so disabling a container
// counts for what it contains.
bool IsEnabled(const QWidget& dialog, const QString& name)
{
    return Find(dialog, name).isEnabled();
}

TEST_F(EntryForms, WhatAnotherHoldsIsOnlyShown)
{
    for (const TypeCase& test : TypeCases()) {
        // Bob may hold only what he may change, and a message is its writer's alone.
        if (test.type == EntryType::Message)
            continue;
        SCOPED_TRACE(test.picture);
        const EntryId id = AddTwo(test.type, test.fill).front();
        // Declared inside the loop, so Bob's object outlives the dialog that Ann opens and cancels
        // in the same pass. Reading for change is what makes the entry count as in use.
        OXEntry held(*m_bobs);
        ASSERT_OK(held.ReadById(id, ReadMode::ForChange));

        // Ann gets the message first and the dialog after it, so a held entry is still opened,
        // just not for change.
        script.ExpectMessage("Entry in use or being indexed.");
        OXEntryModify& dialog = Modify(id);
        // The title is that of any stored entry: the fields show that they cannot be changed.
        EXPECT_TRUE(dialog.windowTitle().endsWith(" Created By Ann")) << dialog.windowTitle().toStdString();
        SavePicture(dialog, QString("entry-%1-read-only").arg(test.picture));

        // Either state will do for a line edit, because both keep the user from typing.
        for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            EXPECT_TRUE(edit->isReadOnly() || !edit->isEnabled()) << edit->objectName().toStdString();
        for (const QWidget* field : dialog.findChildren<QComboBox*>()) {
            // That one only chooses which links are listed.
            if (field->objectName() != "linkFilter")
                EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
        }
        // The search also finds push buttons. Only check boxes and radio buttons hold data, so the
        // casts pick them out, and the push buttons that matter are checked by name below.
        for (const QAbstractButton* box : dialog.findChildren<QAbstractButton*>()) {
            if (qobject_cast<const QCheckBox*>(box) || qobject_cast<const QRadioButton*>(box))
                EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        }
        EXPECT_FALSE(IsEnabled(dialog, "delete"));
        // Not every type's dialog has this button, hence the search that may give null.
        if (const QWidget* finish = dialog.findChild<QWidget*>("finish"))
            EXPECT_FALSE(finish->isEnabled());
        // A copy of what is shown may still be made.
        EXPECT_TRUE(IsEnabled(dialog, "duplicate"));
        Click(dialog, "cancel");
    }
}

TEST_F(EntryForms, SeveralEntriesShowOnlyWhatTheyMayShare)
{
    for (const TypeCase& test : TypeCases()) {
        SCOPED_TRACE(test.picture);
        RunMultipleModify(AddTwo(test.type, test.fill), test.severalTitle, [&](QDialog& dialog) {
            SavePicture(dialog, QString("entry-%1-multiple").arg(test.picture));
            EXPECT_FALSE(IsEnabled(dialog, "tabs"));
            // Joins the fields fixed for the type with three tools that are fixed for all of them.
            // For tasks the list is recurrence, timeSpent, addAnother, duplicate and delete.
            for (const QString& name : test.fixedForSeveral + QStringList{"addAnother", "duplicate", "delete"}) {
                EXPECT_FALSE(IsEnabled(dialog, name)) << name.toStdString();
                // Where a label names the control, it must be greyed along with it.
                if (const QLabel* label = LabelOf(dialog, name))
                    EXPECT_FALSE(label->isEnabled()) << name.toStdString();
            }
            if (const QWidget* finish = dialog.findChild<QWidget*>("finish"))
                EXPECT_FALSE(finish->isEnabled());
            // Searches inside the form alone, so check boxes elsewhere in the dialog are not held
            // to this rule. Partially checked is the state that stands for no change.
            for (const QCheckBox* box : dialog.findChild<EntryForm*>()->findChildren<QCheckBox*>()) {
                // A call's alarm is set for all, or left alone.
                if (box->objectName() != "alarm")
                    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked) << box->objectName().toStdString();
            }
            // One list serves all types, and names that a dialog lacks are skipped. A disabled
            // field must show the word too, such as timeSpent for tasks or length for calls.
            for (const char* name : {"date", "begin", "end", "priority", "timeSpent", "length", "status"}) {
                if (dialog.findChild<QWidget*>(name))
                    EXPECT_EQ(TextOf(dialog, name), "Unchanged") << name;
            }
            // Radio buttons have no third state, so a button of its own stands for leaving the
            // direction as it is.
            if (test.type == EntryType::PhoneCall)
                EXPECT_TRUE(Find<QRadioButton>(dialog, "directionUnchanged").isChecked());
            // Several addresses or calls start on their date; the others in the note, as one entry does, though it
            // is empty here and cannot be changed.
            const bool startsOnDate = test.type == EntryType::Address || test.type == EntryType::PhoneCall;
            EXPECT_EQ(FocusName(), startsOnDate ? "date" : "note");
            Click(dialog, "cancel");
        });
    }

    // A task and a note together get a dialog that belongs to neither type, with its own title and
    // its own set of controls.
    RunMultipleModify({AddTwo(EntryType::Task, {}).front(), AddTwo(EntryType::Note, {}).front()},
                      "Modify Multiple Entries", [](QDialog& dialog) {
                          SavePicture(dialog, "entry-mixed-multiple");
                          // Here the control is absent altogether, whereas several entries of one
                          // type show it disabled.
                          EXPECT_TRUE(dialog.findChildren<QWidget*>("addAnother").isEmpty());
                          EXPECT_FALSE(IsEnabled(dialog, "recurrence"));
                          EXPECT_TRUE(IsEnabled(dialog, "alarm"));
                          // Several tasks or several notes start in the note, but a mixture of the
                          // two starts on the date.
                          EXPECT_EQ(FocusName(), "date");
                          EXPECT_EQ(TextOf(dialog, "rightsText"), "Unchanged");
                          Click(dialog, "cancel");
                      });
}

TEST_F(EntryForms, FinishAndDeleteActOnlyOnAStoredEntryThatTheyFit)
{
    constexpr RecurrencePattern Mondays{.kind = RecurrenceKind::Weekly, .weekdaySet = 1 << 1};
    // Makes a task on Bob's connection that everyone may view and modify, so that only the flag
    // for deletion differs between the two cases that use it.
    const auto bobs = [this](bool mayDelete) {
        return AddEntry(*m_bobs, EntryType::Task, "Bob's", [mayDelete](EntryRecord& r) {
            r.rights.view = r.rights.modify = Sharing::Everyone;
            r.rights.modifiersMayDelete = mayDelete;
        });
    };
    // Gives a date without a time. That alone separates the two note cases: without a date a note
    // cannot be finished, with March 20 it can.
    const auto dated = [](EntryRecord& r) { r.entryDate = March(20, 0).WithMinute(NoTime); };
    // Each row holds a label, the action that opens the dialog, and whether delete and then finish
    // must be enabled. The actions run only in the loop below, so an entry is created just before
    // its dialog opens.
    const std::tuple<const char*, std::function<void()>, bool, bool> cases[] = {
        {"a new task", [] { Trigger(Command::NewTask); }, false, false},
        {"a task", [] { Modify(AddEntry(CurrentDatabase(), EntryType::Task, "Due")); }, true, true},
        {"a finished task",
         [] {
             Modify(AddEntry(CurrentDatabase(), EntryType::Task, "Done", [](EntryRecord& r) { r.finished = true; }));
         },
         true, false},
        {"a recurring task",
         [&] {
             // Opening one entry of a series first asks how much of it is meant. The answer "all"
             // opens the whole series, which can be deleted but not finished.
             Expect("Modifying Recurring Entry", {"all", "ok"});
             EXPECT_OK(
                 StartModifyEntry(AddSeries(CurrentDatabase(), EntryType::Task, "Weekly", Mondays, March(16, 0))));
         },
         true, false},
        {"a note without a date", [] { Modify(AddEntry(CurrentDatabase(), EntryType::Note, "Idea")); }, true, false},
        {"a note with a date", [&] { Modify(AddEntry(CurrentDatabase(), EntryType::Note, "Call back", dated)); }, true,
         true},
        {"another's task", [&] { Modify(bobs(false)); }, false, true},
        {"another's task that may be deleted", [&] { Modify(bobs(true)); }, true, true},
    };
    for (const auto& [what, open, mayDelete, mayFinish] : cases) {
        SCOPED_TRACE(what);
        open();
        // The actions return nothing, so the dialog is fetched as the topmost one. This depends on
        // the cancel at the end of each pass.
        OXEntryModify& dialog = TopDialog();
        EXPECT_EQ(IsEnabled(dialog, "delete"), mayDelete);
        EXPECT_EQ(IsEnabled(dialog, "finish"), mayFinish);
        Click(dialog, "cancel");
    }
}

TEST_F(EntryForms, AnAddressNamesItsFieldsAsItsFormatDoes)
{
    KVAddressCustomization formats(CurrentDatabase());
    // The formats are locked before the change and written after it. The captions are set on a
    // local layout, which reaches the table through ModifyFormat, and all of this must be done
    // before a dialog uses the format.
    ASSERT_OK(formats.Lock());
    KVAddressLayout format = formats.AddFormat();
    format.SetFieldCaption(AddressField::LastName, "Family name");
    format.SetFieldCaption(AddressField::FirstName, "Given");
    // An empty caption removes the field from the form: both the label and the edit are expected
    // to be hidden below.
    format.SetFieldCaption(AddressField::Nickname, {});
    format.SetFieldCaption(AddressField::City, "Town");
    ASSERT_OK(formats.ModifyFormat(format));
    ASSERT_OK(formats.WriteChanges());
    const std::vector<EntryId> ids =
        AddTwo(EntryType::Address, [&](EntryRecord& r) { r.address.format = format.GetNumber(); });

    OXEntryModify& dialog = Modify(ids.front());
    // The letter of the field is underlined where the caption has it, the capital first.
    EXPECT_EQ(LabelOf(dialog, "lastName")->text(), "Fami&ly name");
    // No letter is underlined here, as the caption does not contain the one that belongs to the
    // field. "Family name" has no capital L, so its small l is taken.
    EXPECT_EQ(LabelOf(dialog, "firstName")->text(), "Given");
    EXPECT_EQ(LabelOf(dialog, "company")->text(), "&Company");
    // Asks whether the widget would show within the dialog, which does not depend on the dialog
    // itself being on screen.
    EXPECT_FALSE(LabelOf(dialog, "nickname")->isVisibleTo(&dialog));
    EXPECT_FALSE(Find(dialog, "nickname").isVisibleTo(&dialog));
    // The caption was set for the city in general, and it appears on the work address.
    EXPECT_EQ(LabelOf(dialog, "workCity")->text(), "Town");
    Click(dialog, "cancel");

    // Several addresses are shown in the standard format.
    RunMultipleModify(ids, "Modify Individual Addresses", [](QDialog& several) {
        // Both entries use the changed format, yet the standard caption and the nickname are back.
        EXPECT_EQ(LabelOf(several, "lastName")->text(), "&Last");
        EXPECT_TRUE(Find(several, "nickname").isVisibleTo(&several));
        Click(several, "cancel");
    });
}

TEST_F(EntryForms, AChangedTypeOpensItsOwnDialogOnTheEntry)
{
    // The call starts at 14:00 and lasts 30 minutes. As a schedule it must therefore run from 2:00
    // pm to 2:30 pm, so the length of the call becomes the duration.
    const EntryId id = AddEntry(CurrentDatabase(), EntryType::PhoneCall, "About toner", [](EntryRecord& r) {
        r.entryDate = March(12, 14);
        r.callMinutes = 30;
        r.attachments = {{"/docs/order.pdf"}};
    });
    OpenView(ViewType::GlobalList);
    Select({id});
    Trigger(Command::ChangeToSchedule);
    OXEntryModify& dialog = TopDialog();
    EXPECT_EQ(dialog.windowTitle(), "Schedule Created By Ann");
    EXPECT_EQ(TextOf(dialog, "begin"), "2:00 pm");
    EXPECT_EQ(TextOf(dialog, "end"), "2:30 pm");
    // An enabled delete shows that the dialog works on the stored entry and not on a new one.
    EXPECT_TRUE(Find(dialog, "delete").isEnabled());
    Perform(dialog, {"#Attachments"});
    EXPECT_EQ(Find<QListWidget>(dialog, "attachments").count(), 1);
    // The new type is checked on the record read back after saving, not just in the dialog.
    EXPECT_EQ(Stored(Save(dialog)).type, EntryType::Schedule);

    const EntryId message = AddEntry(CurrentDatabase(), EntryType::Message, "Keys");
    Select({message});
    script.ExpectMessage("Cannot change the type of a message entry.");
    Trigger(Command::ChangeToNote);
    EXPECT_TRUE(EntryDialogs().IsEmpty());
    // Reading for change succeeds only if the refused command has not kept the message in use.
    EXPECT_OK(ReadEntry(CurrentDatabase(), message).ReadById(message, ReadMode::ForChange));

    // Only one entry can change its type. One that Ann may only look at is left as it is, without a word.
    const EntryId bobs =
        AddEntry(*m_bobs, EntryType::Note, "Bob's", [](EntryRecord& r) { r.rights.view = Sharing::Everyone; });
    // With two entries selected the command is disabled; with Bob's note alone it can be triggered
    // but does nothing.
    Select({id, bobs});
    EXPECT_FALSE(Commands().Action(Command::ChangeToTask)->isEnabled());
    Select({bobs});
    Trigger(Command::ChangeToTask);
    EXPECT_TRUE(EntryDialogs().IsEmpty());
    EXPECT_EQ(ReadEntry(CurrentDatabase(), bobs).Type(), EntryType::Note);
    // Read through Bob's connection, since Ann has no right to change the note. It shows that her
    // attempt left no hold on it.
    EXPECT_OK(ReadEntry(*m_bobs, bobs).ReadById(bobs, ReadMode::ForChange));
}

} // namespace

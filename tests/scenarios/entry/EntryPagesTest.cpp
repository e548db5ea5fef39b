/*
 * Checks the tabbed pages of the entry dialogs: which pages a type has, where the focus lands, and
 * how the pages and the record keep in step. A table of types drives the tests that go through all
 * the dialogs, while the others open the ones they need. Dialogs opened in a loop are cancelled
 * before the next round. Changes from elsewhere are made directly in the database and followed by
 * RefreshViews, which makes an open dialog list its links or check its conflicts again.
 */
#include "EntryScenario.h"

#include "controls/editor/OXTextEditor.h"
#include "controls/tabs/OXDlgTabsControl.h"
#include "engine/tables/KVCustomLabels.h"
#include "shell/ViewList.h"
#include "support/TestUsers.h"
#include "ui/Help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using EntryTabs = EntryScenario;

struct TabCase {
    // Written as the tab strip returns it, with the ampersand that marks the Alt key.
    QString caption;
    /// The control that a click on the tab gives the focus to; none for the conflicts, whose list may be empty.
    QString focus;
};

struct TypeTabs {
    Command command;
    // Starts the names of the saved pictures and also tells in a failure message which type the
    // loop had reached.
    const char* picture;
    std::vector<TabCase> tabs;
    // Rows that the tabs take up, one or two.
    int rows;
};

// The address dialog does not share this one: its caption there has no ampersand, so the table
// spells that tab out.
const TabCase Notes{"&Notes", "note"};
const TabCase Custom{"Custom Fields", "custom1"};
const TabCase Linked{"Linked Entries", "linkedEntries"};
const TabCase Attachments{"Attachments", "attachments"};

// The order of the tabs counts, since the captions are compared one by one with those of the
// dialog.
const TypeTabs Types[] = {
    {Command::NewSchedule, "entry-schedule", {Notes, Custom, Linked, {"Conflicts", {}}, Attachments}, 1},
    {Command::NewAddress,
     "entry-address",
     {{"&Work Address", "workLine1"},
      {"Home Address", "homeLine1"},
      {"Phone Numbers", "phone1"},
      {"Notes", "note"},
      Custom,
      {"Meetings", "meetings"},
      {"Phone Calls", "phoneCalls"},
      Linked,
      {"Email / Web", "email1"},
      Attachments},
     2},
    {Command::NewTask, "entry-task", {Notes, Custom, Linked, Attachments}, 1},
    {Command::NewNote, "entry-note", {Notes, Custom, Linked, Attachments}, 1},
    {Command::NewPhoneCall, "entry-call", {Notes, Custom, Linked, Attachments}, 1},
    {Command::NewExpense, "entry-expense", {Notes, Custom, Linked, Attachments}, 1},
};

QStringList Captions(const TabStrip& tabs)
{
    QStringList captions;
    for (int tab = 0; tab < tabs.Count(); ++tab)
        captions << tabs.Caption(tab);
    return captions;
}

// Reads the third column of the top-level rows from top to bottom, so a test can check the order
// of the links too.
QStringList LinkTexts(QWidget& dialog, const QString& list)
{
    QStringList texts;
    const auto& tree = Find<QTreeWidget>(dialog, list);
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        texts << tree.topLevelItem(row)->text(2);
    return texts;
}

TEST_F(EntryTabs, EveryTabShowsItsPageAndGivesTheFocusToItsFirstControl)
{
    for (const TypeTabs& type : Types) {
        SCOPED_TRACE(type.picture);
        OXEntryModify& dialog = New(type.command);
        const auto& tabs = Find<OXDlgTabsControl>(dialog, "tabs");
        std::vector<QString> expected;
        for (const TabCase& tab : type.tabs)
            expected.push_back(tab.caption);
        EXPECT_THAT(Captions(tabs), ElementsAreArray(expected));
        const int lastRow = tabs.TabRect(tabs.Count() - 1).top();
        // The first and last tabs have the same top on one row and different tops on two, so this
        // fails for a missing second row as well as for an unwanted one.
        EXPECT_EQ(tabs.TabRect(0).top() != lastRow, type.rows == 2);

        for (const TabCase& tab : type.tabs) {
            // Pages are chosen without the ampersand: "&Work Address" is reached by "#Work
            // Address".
            const QString plain = QString(tab.caption).remove('&');
            Perform(dialog, {"#" + plain});
            EXPECT_EQ(tabs.Caption(tabs.GetSelection()), tab.caption);
            if (!tab.focus.isEmpty())
                EXPECT_EQ(FocusName(), tab.focus) << plain.toStdString();
            // " / " has to be replaced before the single spaces: "Email / Web" becomes
            // "email-web". The other way round it would end as "email-/-web", and the slash would
            // split the file name into a path.
            SavePicture(dialog,
                        QString("%1-page-%2").arg(type.picture, plain.toLower().replace(" / ", "-").replace(' ', '-')));
        }
        if (type.command == Command::NewAddress) {
            // The two addresses look alike, so each page says which one it holds.
            QStringList groups;
            for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
                groups << group->title();
            // The dialog may have other groups, so the two titles are only required to be among
            // them.
            EXPECT_THAT(groups, testing::IsSupersetOf({"Work Address", "Home Address"}));
        }
        Perform(dialog, {"cancel"});
    }
}

TEST_F(EntryTabs, CtrlTabGoesToTheNextOrPreviousPageFromAnyField)
{
    for (const Command command : {Command::NewSchedule, Command::NewAddress}) {
        OXEntryModify& dialog = New(command);
        const auto& tabs = Find<OXDlgTabsControl>(dialog, "tabs");
        const int count = tabs.Count();
        const int start = tabs.GetSelection();
        const QString first = FocusName();

        // From the note editor or the first field of the entry, backwards round to the last page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        // count is added so that the first page wraps to the last instead of going negative: with
        // 5 pages and start 0, (0 + 5 - 1) % 5 is 4. The two steps forward then pass page 0 and
        // end on page 1.
        EXPECT_EQ(tabs.GetSelection(), (start + count - 1) % count);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        // The focus widget is asked for anew with each key, because the focus moves along with the
        // page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs.GetSelection(), (start + 1) % count);
        EXPECT_TRUE(dialog.isAncestorOf(QApplication::focusWidget()));
        EXPECT_NE(FocusName(), first);
        Perform(dialog, {"cancel"});
    }
}

TEST_F(EntryTabs, NoCaptionTakesTheMenuKeyOfTheNoteEditorThatHasTheFocus)
{
    // mnemonic() gives Alt with the letter after the ampersand, or an empty sequence if there is
    // none, so a text without a key cannot match.
    const QKeySequence menuKey(Qt::ALT | Qt::Key_M);
    for (const TypeTabs& type : Types) {
        SCOPED_TRACE(type.picture);
        OXEntryModify& dialog = New(type.command);
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            EXPECT_NE(QKeySequence::mnemonic(button->text()), menuKey) << button->text().toStdString();
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            EXPECT_NE(QKeySequence::mnemonic(label->text()), menuKey) << label->text().toStdString();
        Perform(dialog, {"cancel"});
    }
}

TEST_F(EntryTabs, ANewEntryHasTheHelpOfItsCommandAndAStoredOneThatOfItsType)
{
    OXEntryModify& added = New(Command::NewSchedule);
    EXPECT_EQ(HelpContextOf(&added), HelpContext{static_cast<int>(Command::NewSchedule)});
    Perform(added, {"date:3/20", "begin:9 am"});
    // The same entry is opened again, now as a stored one, and its help no longer follows the
    // command that made it. Changing the page must not alter the help either.
    OXEntryModify& stored = Modify(Save(added));
    EXPECT_EQ(HelpContextOf(&stored), HelpContext{506});
    Perform(stored, {"#Custom Fields"});
    EXPECT_EQ(HelpContextOf(&stored), HelpContext{506});
}

TEST_F(EntryTabs, WhatIsTypedOnAPageIsInTheRecordOnceThePageIsLeft)
{
    OXEntryModify& dialog = Modify(AddAddress(CurrentDatabase(), "Ann", "Lee"));
    // Going on to Attachments is what takes the text over into the dialog's record; the entry
    // itself is not saved yet.
    Perform(dialog, {"#Custom Fields", "custom1:Blue", "#Attachments"});
    EXPECT_EQ(dialog.Entry().Record().customFields[0], "Blue");
    Perform(dialog, {"#Custom Fields"});
    EXPECT_EQ(TextOf(dialog, "custom1"), "Blue");

    // A call from the address takes the number that has just been typed.
    Perform(dialog, {"#Phone Numbers", "phone2:206 555 0142", "#Phone Calls", "newItem"});
    EXPECT_EQ(TextOf(TopDialog(), "number"), "(206) 555-0142");
    Save(TopDialog());
    // The call is listed in the address's dialog before the address is saved.
    EXPECT_EQ(LinkTexts(dialog, "phoneCalls").size(), 1);
    EXPECT_EQ(Stored(Save(dialog)).customFields[0], "Blue");
}

TEST_F(EntryTabs, NumbersAndAddressesWithoutALabelShowTheStandardOnes)
{
    const EntryId id = AddEntry(CurrentDatabase(), EntryType::Address, {}, [](EntryRecord& record) {
        for (KVPhoneField& phone : record.address.phones)
            phone.label.clear();
        for (EmailField& email : record.address.emails)
            email.label.clear();
        record.address.phones[1].label = "Mobile";
        record.address.emails[2].label = "Web site";
        record.address.phones[0].SetNumber("206 555 0142", {});
        record.address.phones[0].SetExtension("31");
        // This line has an extension but no number, so there is nothing to dial until a number is
        // typed further down.
        record.address.phones[2].SetExtension("12");
    });
    OXEntryModify& dialog = Modify(id);
    Perform(dialog, {"#Phone Numbers"});
    QStringList labels;
    for (int line = 1; line <= 6; ++line)
        labels << TextOf(dialog, QString("phone%1Label").arg(line));
    EXPECT_EQ(labels, QStringList({"Office", "Mobile", "Home", "Car", "Other", "Other"}));
    // Only a number with an extension offers to dial the extension.
    EXPECT_TRUE(Find(dialog, "phone1DialExtension").isVisible());
    EXPECT_FALSE(Find(dialog, "phone3DialExtension").isVisible());
    // The step to phone4 leaves phone3, so the new number has been taken over when the button is
    // checked.
    Perform(dialog, {"phone3:555 0100", "phone4:"});
    EXPECT_TRUE(Find(dialog, "phone3DialExtension").isVisible());

    Perform(dialog, {"#Email / Web"});
    QStringList descriptions;
    for (int line = 1; line <= 4; ++line)
        descriptions << TextOf(dialog, QString("email%1Label").arg(line));
    EXPECT_EQ(descriptions, QStringList({"Address 1", "Address 2", "Web site", "Address 4"}));
    Perform(dialog, {"cancel"});
}

TEST_F(EntryTabs, TheCustomFieldsGoByTheLabelsOfTheirType)
{
    // Field 0 of the table is custom1 in the dialog. The label is set for schedules alone, which
    // is why the task at the end still shows "Unused".
    ASSERT_OK(ChangeTable(KVCustomLabels(CurrentDatabase()),
                          [](KVCustomLabels& labels) { labels.SetLabel(EntryType::Schedule, 0, "Room"); }));
    OXEntryModify& meeting = New(Command::NewSchedule);
    EXPECT_EQ(Find(meeting, "custom1").accessibleName(), "Room");
    // Labels set up while the dialog is open show in it at once.
    script.ExpectDialog("Custom Field Labels", [](QDialog& setup) {
        Type(setup, "field1", "Venue");
        Click(setup, "ok");
    });
    Trigger(Command::SetupCustomFields);
    EXPECT_EQ(Find(meeting, "custom1").accessibleName(), "Venue");
    Perform(meeting, {"cancel"});
    OXEntryModify& task = New(Command::NewTask);
    EXPECT_EQ(Find(task, "custom1").accessibleName(), "Unused");
    Perform(task, {"cancel"});
}

TEST_F(EntryTabs, AChangeElsewhereListsTheLinkedEntriesOfEveryTypeAgain)
{
    const EntryId address = AddAddress(CurrentDatabase(), "Ann", "Lee");
    const EntryId lunch = AddSchedule(CurrentDatabase(), "Lunch", March(20, 12));
    ASSERT_OK(CurrentDatabase().LinkEntries(address, lunch));
    ASSERT_OK(CurrentDatabase().LinkEntries(address, AddEntry(CurrentDatabase(), EntryType::Task, "Send the offer")));
    OXEntryModify& dialog = Modify(address);
    // The filter hides the linked task, so the lunch stands alone until the refresh.
    Perform(dialog, {"#Linked Entries", "linkFilter=Meetings"});
    EXPECT_THAT(LinkTexts(dialog, "linkedEntries"), ElementsAre("Lunch"));

    ASSERT_OK(CurrentDatabase().LinkEntries(address, AddEntry(CurrentDatabase(), EntryType::Note, "Ideas")));
    RefreshViews();
    // The refresh has set the filter back to "All", so the task appears along with the new note.
    EXPECT_THAT(LinkTexts(dialog, "linkedEntries"), ElementsAre("Lunch", "Send the offer", "Ideas"));
    EXPECT_EQ(Find<QComboBox>(dialog, "linkFilter").currentText(), "All");

    // The meetings stay meetings.
    Perform(dialog, {"#Meetings"});
    RefreshViews();
    EXPECT_THAT(LinkTexts(dialog, "meetings"), ElementsAre("Lunch"));
}

TEST_F(EntryTabs, AChangeElsewhereChecksTheConflictsThatAreShownAgain)
{
    OXEntryModify& dialog = New(Command::NewSchedule);
    Perform(dialog, {"date:3/20", "begin:10 am", "end:11 am", "#Conflicts"});
    EXPECT_EQ(Find<QListWidget>(dialog, "conflicts").count(), 0);

    // 10:30 falls within the new entry's 10 to 11, which makes it a conflict.
    AddSchedule(CurrentDatabase(), "Review", March(20, 10, 30));
    RefreshViews();
    EXPECT_EQ(Find<QListWidget>(dialog, "conflicts").count(), 1);
    // What the list shows has been seen: OK saves.
    Save(dialog);
}

TEST_F(EntryTabs, AMultipleModifyShowsOnlyItsStartPageAndNothingOnIt)
{
    // The question and the dialog are both announced before the trigger, which does not return
    // until step has ended the dialog.
    const auto run = [this](const std::vector<EntryId>& ids, const QString& title, const DialogScript::Step& step) {
        Select(ids);
        script.ExpectMessage("Are you sure you want to Modify", Answer::Yes);
        script.ExpectDialog(title, step);
        Trigger(Command::ModifyEntry);
    };
    const RecordEdit withNote = [](EntryRecord& record) { record.text = "Bring the plans"; };
    // One of the two tasks has a note, so the empty editor below proves that no single entry's
    // text is shown for all.
    run({AddEntry(CurrentDatabase(), EntryType::Task, "Plan", withNote),
         AddEntry(CurrentDatabase(), EntryType::Task, "Build")},
        "Modify Tasks", [](QDialog& dialog) {
            EXPECT_FALSE(Find(dialog, "tabs").isEnabled());
            const auto& note = Find<OXTextEditor>(dialog, "note");
            EXPECT_TRUE(note.isVisible());
            EXPECT_TRUE(note.IsReadOnly());
            EXPECT_EQ(note.Text(), "");
            SavePicture(dialog, "entry-multiple-tasks-pages");
            Click(dialog, "cancel");
        });
    run({AddAddress(CurrentDatabase(), "Ann", "Lee"), AddAddress(CurrentDatabase(), "Bo", "Ek")},
        "Modify Individual Addresses", [](QDialog& dialog) {
            EXPECT_FALSE(Find(dialog, "tabs").isEnabled());
            // Addresses start on the work address. Its fields stay in view but are disabled,
            // whereas the note editor of the tasks is read-only.
            EXPECT_TRUE(Find(dialog, "workLine1").isVisible());
            EXPECT_FALSE(Find(dialog, "workLine1").isEnabled());
            SavePicture(dialog, "entry-multiple-addresses");
            Click(dialog, "cancel");
        });
}

} // namespace

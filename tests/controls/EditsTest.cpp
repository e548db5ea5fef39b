/*
 * Checks the edit controls by typing into them: length limits, capital letters, dates, times,
 * priorities, a spin box and completion from history. The date and time edits change the value
 * they are given in place, so text that can't be read leaves it as it was. The QuickFill fixture
 * fills a database with three last names and types into an edit bound to that list.
 */
#include "controls/edits/KVQuickFillFromHistoryListEditBox.h"
#include "controls/edits/NumberEdits.h"
#include "controls/edits/OXDateEdit.h"
#include "controls/edits/OXPriorityEdit.h"
#include "controls/edits/OXSpinEditCtrl.h"
#include "controls/time/OXTimeEdit.h"
#include "support/DialogScript.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QMenu>
#include <QTest>

namespace {

TEST(Edits, LimitBindsTypingButNotTheProgram)
{
    OXIntEdit edit;
    QTest::keyClicks(&edit, "1234567");
    EXPECT_EQ(edit.text(), "12345");
    QTest::keyClick(&edit, Qt::Key_Home);
    // A full edit refuses the new digit even at the front, and pushes nothing out at the end.
    QTest::keyClicks(&edit, "9");
    EXPECT_EQ(edit.text(), "12345");

    // Nine characters set by the program stay whole although typing stops at five. Pasting counts
    // as typing and is cut.
    edit.setText("Unchanged");
    QTest::keyClicks(&edit, "1");
    EXPECT_EQ(edit.text(), "Unchanged");
    QApplication::clipboard()->setText("987654321000");
    edit.clear();
    edit.paste();
    EXPECT_EQ(edit.text(), "98765");
}

TEST(Edits, AnAltLetterThatNoCaptionClaimsTypesNothing)
{
    QWidget window;
    auto* edit = new OXEdit(19);
    window.setLayout(Row({edit}));
    Activate(window);
    QTest::keyClicks(edit, "Bob");
    QTest::keyClick(edit, Qt::Key_F, Qt::AltModifier);
    QTest::keyClicks(edit, "s");
    EXPECT_EQ(edit->text(), "Bobs");
}

TEST(Edits, MenuOffersOnlyWhatCanBeDone)
{
    OXEdit edit;
    QApplication::clipboard()->setText("pasted");
    QContextMenuEvent event(QContextMenuEvent::Mouse, {}, {});
    // The event is sent directly, and the menu must open without blocking, because the test looks
    // for it on the next line.
    QApplication::sendEvent(&edit, &event);

    const QList<QAction*> actions = Find<QMenu>(edit).actions();
    ASSERT_EQ(actions.size(), 3);
    // The first two actions need text to work on and the edit is empty. The third pastes.
    EXPECT_FALSE(actions[0]->isEnabled() || actions[1]->isEnabled());
    actions[2]->trigger();
    EXPECT_EQ(edit.text(), "pasted");
}

TEST(Edits, CapitalisesOnLeavingAndOnEnter)
{
    // A letter after a space or a digit is raised, but not one after an apostrophe. Text that
    // already has a capital is left alone, and a two-letter word is taken for a state and raised
    // completely.
    const std::pair<const char*, const char*> cases[] = {
        {"van der berg", "Van Der Berg"},
        {"o'neil", "O'neil"},
        {"2nd street", "2Nd Street"},
        {"de Vries", "de Vries"},
        {"ny.", "NY."},
        {"cal", "Cal"},
        {"émile", "Émile"},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(Capitalize(typed, OXEditCaps::WordsOrState), expected);

    QWidget window;
    auto* title = new KVComboBox(19, OXEditCaps::Words);
    auto* name = new OXEdit(19, OXEditCaps::Words);
    window.setLayout(Row({title, name}));
    Activate(window);
    // The tab leaves the first box and moves the focus to the second, where Enter capitalises
    // without the focus leaving.
    QTest::keyClicks(title, "ms\t");
    QTest::keyClicks(name, "al\r");
    EXPECT_EQ(title->currentText(), "Ms");
    EXPECT_EQ(name->text(), "Al");
}

TEST(Edits, DateKeepsItsMinuteAndSurvivesBadText)
{
    // "+2 w" counts from the given 1 June, not from today, and gives 15 June. "none" clears the
    // year and keeps the rest, and the impossible 30 February changes nothing. Minute 570 survives
    // in all four cases.
    constexpr PackedDateTime Given{2030, 6, 1, 570};
    const std::tuple<const char*, WhenEmpty, PackedDateTime> cases[] = {
        {"+2 w", WhenEmpty::UseToday, {2030, 6, 15, 570}},
        {"", WhenEmpty::UseToday, TestNow.WithMinute(570)},
        {"none", WhenEmpty::ClearDate, {0, 6, 1, 570}},
        {"2/30", WhenEmpty::ClearDate, Given},
    };
    OXDateEdit edit;
    for (const auto& [text, whenEmpty, expected] : cases) {
        PackedDateTime date = Given;
        edit.setText(text);
        edit.GetDate(date, whenEmpty);
        EXPECT_EQ(date, expected) << text;
    }
}

TEST(Edits, TimeIntervalsCountFromTheRightTime)
{
    using enum BareInterval;
    // Without a base the interval counts from the edit's current 540, so 30 minutes give 570; with
    // base 600 they give 630. A typed minus sign wins over Add. 23 hours after 600 would be 1980
    // and stop at 1440, the end of the day, and the unreadable 9:75 leaves 540.
    const std::tuple<const char*, int, BareInterval, int> cases[] = {
        {"30 min", NoTime, Add, 570}, {"30 min", 600, Add, 630}, {"45 min", 600, Subtract, 555},
        {"-30 min", 600, Add, 510},   {"23 h", 600, Add, 1440},  {"No", 600, Add, NoTime},
        {"9:75", 600, Add, 540},
    };
    OXTimeEdit edit;
    for (const auto& [text, base, bareInterval, expected] : cases) {
        int minute = 540;
        edit.setText(text);
        edit.GetTime(minute, base, bareInterval);
        EXPECT_EQ(minute, expected) << text;
    }
}

TEST(Edits, DownOpensThePickerOnWhatWasTyped)
{
    OXDateEdit edit;
    DialogScript script;
    script.ExpectDialog("Date Selection", [](QDialog& dialog) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Right);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    // The picker must open on the typed 4 July for one step to the right to give the 5th.
    edit.setText("4 jul 2027");
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), FormatDate({2027, 7, 5}));

    int requests = 0;
    // A picker set by the caller replaces the calendar dialog, for which the script has no further
    // step.
    edit.SetPicker([&] { ++requests; });
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(requests, 1);
}

TEST(Edits, PrioritiesReadBackAndBadOnesAreRefused)
{
    OXPriorityEdit edit;
    for (int priority = 0; priority <= EntryHeader::LowPriority; ++priority) {
        edit.SetPriority(priority);
        EXPECT_EQ(edit.GetPriority(), priority);
    }
    // 150 is shown as None, while 300 has no text at all. An empty box reads back as NoPriority.
    edit.SetPriority(150);
    EXPECT_EQ(edit.currentText(), "None");
    edit.SetPriority(300);
    EXPECT_EQ(edit.currentText(), "");
    EXPECT_EQ(edit.GetPriority(), EntryHeader::NoPriority);

    // A letter counts ten times its place in the alphabet: h is the eighth and gives 80, b the
    // second and gives 20. A zero after it is accepted only on request.
    EXPECT_EQ(ParsePriorityText("h"), 80);
    EXPECT_EQ(ParsePriorityText("b0", ZeroAfterLetter::Allowed), 20);
    for (const char* text : {"b0", "a 1", "j", "101", "1a"})
        EXPECT_FALSE(ParsePriorityText(text)) << text;
}

TEST(Edits, SpinStepsFromTheTypedNumberUpToLast)
{
    OXSpinEditCtrl spin;
    // Last is an extra step after the range and has the value 32, one more than the highest
    // number.
    spin.SetRangeAndValue(1, 31, SpinExtra::Last, 5);
    spin.selectAll();
    QTest::keyClicks(&spin, "31");
    QTest::keyClick(&spin, Qt::Key_Up);
    // The first Up goes from the typed 31 to Last, and the second stays there without wrapping
    // round.
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.text(), "Last");
    EXPECT_EQ(spin.GetValue().ValueOr(0), 32);

    const std::pair<const char*, Result> refused[] = {
        {"0", Result::OutOfRange}, {"33", Result::OutOfRange}, {"abc", Result::InvalidArgument}};
    for (const auto& [text, result] : refused) {
        spin.Edit().setText(text);
        EXPECT_EQ(spin.GetValue().Status(), result) << text;
    }
}

// The names are added after the edit has been built, so the edit must not rely on a history read
// in its constructor.
class QuickFill : public testing::Test {
protected:
    QuickFill()
    {
        for (const char* name : {"Spokane", "Springfield", "Salem"})
            AddAddress(database, "", name);
    }

    TestDatabase database;
    KVQuickFillFromHistoryListEditBox edit{database, HistoryList::LastName, 20};
};

TEST_F(QuickFill, CompletesUntilNothingMatches)
{
    // The completed part is selected, so the next key replaces it. When "spry" matches nothing,
    // the text returns to the letters as typed, in lower case.
    QTest::keyClicks(&edit, "spr");
    EXPECT_EQ(edit.text(), "Springfield");
    EXPECT_EQ(edit.selectedText(), "ingfield");
    QTest::keyClicks(&edit, "y one");
    EXPECT_EQ(edit.text(), "spry one");
}

TEST_F(QuickFill, DeletedTextStaysDeleted)
{
    QTest::keyClicks(&edit, "spr");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, "s");
    EXPECT_EQ(edit.text(), "Salem");

    // Backspace removes the selected completion and leaves "S". The "p" typed next is not
    // completed although Spokane would match, since the user has just rejected a completion.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "p");
    EXPECT_EQ(edit.text(), "Sp");
}

TEST_F(QuickFill, ArrowsWalkTheHistoryAndAcceptIt)
{
    // The history is walked in alphabetical order, so the second Down reaches Spokane and Up
    // returns to Salem.
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.selectedText(), "Spokane");
    QTest::keyClick(&edit, Qt::Key_Up);
    // Left accepts the name and puts the cursor inside it, so the "e" is inserted and does not
    // replace the selected word.
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClicks(&edit, "e");
    EXPECT_EQ(edit.text(), "Saleem");

    KVQuickFillFromHistoryListEditBox empty{database, HistoryList::City, 20};
    QTest::keyClicks(&empty, "Yak");
    // With no history to walk, Up keeps the typed text and moves the cursor to the start.
    QTest::keyClick(&empty, Qt::Key_Up);
    EXPECT_EQ(empty.text(), "Yak");
    EXPECT_EQ(empty.cursorPosition(), 0);
}

} // namespace

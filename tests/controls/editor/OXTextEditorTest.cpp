/*
 * Runs the text editor inside a real main window with menus and a status bar, because much of what
 * is tested lies between the editor and its frame: who gets a key, whose menu items are shown and
 * where the focus goes. Text goes in through ApplySettings and comes back through
 * SaveModifiedText. Message boxes and dialogs are announced to a script before the key or command
 * that opens them. The frame must be active before keys are sent, since the editor lends its menu
 * items only while it has the focus.
 */
#include "controls/editor/OXTextEditor.h"

#include "controls/editor/OXSearchStrings.h"
#include "shell/Shell.h"
#include "support/DialogScript.h"
#include "support/RecordingTelephone.h"
#include "support/Widgets.h"
#include "ui/OXStatusBar.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class NoteEditor : public testing::Test {
protected:
    NoteEditor()
    {
        shell.SetMainWindow(&frame);
        Menus().AddTo(*frame.menuBar());
        frame.setStatusBar(new OXStatusBar);
        frame.setCentralWidget(editor);
        frame.resize(520, 280);
        Activate(frame);
    }

    // Events are processed so that the layout and anything queued by the new text are done before
    // the test sends keys.
    void Load(const QString& text, const NoteLayout& layout = {.tabWidth = 25}, bool readOnly = false)
    {
        editor->ApplySettings({.note = EditorTextBlock{text, layout}, .showGrowButton = true, .readOnly = readOnly});
        QApplication::processEvents();
    }

    // A QKeySequence holds at most four keys, so longer input has to be split over several calls.
    void Press(const QString& keys) { QTest::keySequence(editor, QKeySequence(keys)); }

    static QStringList EnabledItems(const QMenu& menu)
    {
        QStringList items;
        for (const QAction* action : menu.actions()) {
            // The item text is cut at the tab, which separates the shortcut, and loses its
            // mnemonic marks, so that tests can compare plain names.
            if (action->isEnabled() && !action->isSeparator())
                items.append(action->text().section(u'\t', 0, 0).remove(u'&'));
        }
        return items;
    }

    Shell shell;
    QMainWindow frame;
    // Owned by the frame as its child and central widget, so it is not deleted here. The shell is
    // declared before the frame and therefore outlives both.
    OXTextEditor* editor = new OXTextEditor(&frame, OXTextEditor::MenuButton::With);
    DialogScript script;
};

} // namespace

TEST_F(NoteEditor, TakesItsKeysBeforeTheFrameAndSavesWithoutDrift)
{
    // The frame has its own use for Ctrl+C. The editor must claim the key first, or this handler
    // fails the test.
    Commands().Bind(Command::CopyEntry, [] { ADD_FAILURE() << "the frame took Ctrl+C"; });
    Load("", {.tabWidth = 33, .wrapWidth = 437});
    EditorTextBlock block;
    // An unmodified text is not saved and brings up no question.
    EXPECT_EQ(editor->SaveModifiedText(block), Answer::No);

    QTest::keyClicks(editor, "Met");
    Press("Ctrl+D, Return, Tab, Ctrl+T");
    // Shift+Home selects back over the tab, so the paste repeats the tab together with the time.
    Press("Shift+Home, Ctrl+C, End, Ctrl+V");
    QInputMethodEvent composed;
    composed.setCommitString("\u65E5\u672C");
    QApplication::sendEvent(editor, &composed);
    Press("Return");

    script.ExpectMessage("Save the Modifications", Answer::Cancel);
    // Cancel must leave the text modified, so that the next call, which asks nothing, still saves
    // it.
    EXPECT_EQ(editor->SaveModifiedText(block, MessageButtons::YesNoCancel), Answer::Cancel);
    EXPECT_EQ(editor->SaveModifiedText(block), Answer::Yes);
    EXPECT_EQ(block.text, "Met Mar 11, 2026\n\t9:00 am\t9:00 am\u65E5\u672C\n");
    // The stored size is one more than the text's length. The widths must come back as the very
    // numbers loaded, or each save would shift them a little.
    EXPECT_EQ(block.layout, (NoteLayout{int(block.text.size()) + 1, 33, 437}));
}

TEST_F(NoteEditor, EscapeDropsTheSelectionBeforeItTellsTheParent)
{
    Load("text");
    const QSignalSpy escapes(editor, &OXTextEditor::EscapePressed);
    const QSignalSpy accepts(editor, &OXTextEditor::AcceptPressed);
    const QSignalSpy grows(editor, &OXTextEditor::GrowShrinkPressed);
    // The first Escape is used up by dropping the selection, so no signal may be sent yet.
    Press("Shift+End, Esc");
    EXPECT_EQ(escapes.count(), 0);
    Press("Esc, Ctrl+Return, Ctrl+G");
    EXPECT_EQ(std::tuple(escapes.count(), accepts.count(), grows.count()), std::tuple(1, 1, 1));
    EXPECT_FALSE(editor->IsModified());
}

TEST_F(NoteEditor, ReadOnlyAndCutTextsRefuseEveryChange)
{
    Load("fixed text", {}, true);
    // The message is announced once per key, so each of these keys has to be refused by itself.
    for (const char* key : {"A", "Del", "Backspace", "Ctrl+V", "Ctrl+L", "Ctrl+Del", "Ctrl+I", "Ctrl+D", "Ctrl+R"}) {
        script.ExpectMessage("read-only mode");
        Press(key);
    }
    // The selection is made first because Copy is expected to be enabled.
    Press("Shift+End, Alt+M");
    QMenu& menu = Find<QMenu>(*editor, "editorMenu");
    EXPECT_THAT(EnabledItems(menu),
                testing::ElementsAre("Copy", "Insert", "Find Text...", "Grow/Shrink Text", "Phone Dialer...",
                                     "Send External Email...", "Launch Web Browser...", "Calendar..."));
    SavePicture(menu, "editor-menu");
    menu.close();

    script.ExpectMessage("Max characters exceeded");
    // The text has 8 characters and the limit is 3, so it is cut and the call returns false. The
    // editor then refuses changes although readOnly was not set; otherwise a save could put the
    // cut text in place of the full one.
    EXPECT_FALSE(editor->ApplySettings({.note = EditorTextBlock{"too long"}, .maxChars = 3}));
    script.ExpectMessage("read-only mode");
    Press("Del");
    EXPECT_FALSE(editor->IsModified());
}

TEST_F(NoteEditor, ItsMenuButtonDropsTheMenuOnThePressAndGivesTheFocus)
{
    Load("text");
    editor->clearFocus();
    // A press without a release, because the menu has to open on the press. The focus was cleared
    // beforehand to show that the press brings it back.
    QTest::mousePress(&Find<QAbstractButton>(*editor, "editorMenuButton"), Qt::LeftButton);
    QMenu& menu = Find<QMenu>(*editor, "editorMenu");
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(editor->hasFocus());
    menu.close();
}

TEST_F(NoteEditor, AClickMovesTheCaretButTakesTheFocusOnlyWhenAsked)
{
    for (const bool focusOnClick : {false, true}) {
        editor->ApplySettings({.note = EditorTextBlock{"one two"}, .focusOnClick = focusOnClick});
        editor->clearFocus();
        // The click lands at the far right of the first line, beyond the text, so the caret goes
        // to the end of the line, offset 7.
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, {editor->viewport()->width() - 1, 1});
        EXPECT_EQ(editor->GetCursorPos().caretOffset, 7);
        EXPECT_EQ(editor->hasFocus(), focusOnClick);
    }
}

TEST_F(NoteEditor, LendsItsItemsToTheFrameWhileItHasTheFocus)
{
    QMenu& edit = *Menus().Menu(MenuId::Edit);
    // Kept to check that the frame's menu gets back exactly its own items in their old order.
    const QList<QAction*> plain = edit.actions();
    Load("one two");
    Press("Ctrl+Shift+Right");
    EXPECT_THAT(EnabledItems(edit), testing::IsSupersetOf({"Cut", "Copy Text", "Insert", "Delete Word"}));

    edit.popup({});
    QApplication::processEvents();
    // The first item acts on the selection "one " with its space, leaving "two". It has to reach
    // the editor even though the open menu is handling the keys.
    edit.setActiveAction(edit.actions().first());
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(editor->Text(), "two");

    editor->ReleaseText();
    EXPECT_EQ(edit.actions(), plain);
}

TEST_F(NoteEditor, TakesItsItemsBackWhenTheFocusMovesOnFromTheMenuBar)
{
    QMenu& edit = *Menus().Menu(MenuId::Edit);
    QMenu& search = *Menus().Menu(MenuId::Search);
    const QList<QAction*> plainEdit = edit.actions();
    const QList<QAction*> plainSearch = search.actions();
    auto* elsewhere = new QLineEdit(&frame);
    elsewhere->show();
    QWidget* editorState = frame.statusBar()->findChild<QWidget*>("editorState");
    Load("one two");
    ASSERT_TRUE(editor->hasFocus());

    // Alt+E drops the Edit menu from the keyboard, and Escape leaves the focus with the menu bar.
    QTest::keyClick(editor, Qt::Key_E, Qt::AltModifier);
    // The menu opens through the event loop, so the test waits for it instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit.isVisible(); }));
    EXPECT_NE(edit.actions(), plainEdit);
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !edit.isVisible(); }));
    EXPECT_TRUE(editorState->isVisibleTo(&frame));

    // The focus leaves the menu bar here, not the editor, so the editor gets no focus event of its
    // own and has to notice the change another way to take its items back.
    elsewhere->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(edit.actions(), plainEdit);
    EXPECT_EQ(search.actions(), plainSearch);
    EXPECT_FALSE(editorState->isVisibleTo(&frame));

    // Back in the editor, it lends its items again.
    editor->setFocus(Qt::MouseFocusReason);
    EXPECT_NE(edit.actions(), plainEdit);
}

TEST_F(NoteEditor, DraggingBelowTheEditorGoesOnScrolling)
{
    Load(QString("555 1234\n").repeated(25));
    QWidget* area = editor->viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, {1, 1});
    // A single move below the viewport is sent. The selection has to keep growing without further
    // mouse events until all 25 lines are in it.
    QTest::mouseMove(area, {1, area->height() + 10});
    EXPECT_TRUE(QTest::qWaitFor([this] { return editor->Document().SelectedText() == editor->Text(); }));
    QTest::mouseRelease(area, Qt::LeftButton);

    RecordingTelephone telephone;
    Press("Ctrl+P");
    // The whole text is selected, but just its first line is offered as a number, and nothing is
    // dialled without the user.
    EXPECT_EQ(telephone.offered, "555 1234");
    EXPECT_TRUE(telephone.dialled.isEmpty());
}

TEST_F(NoteEditor, RestoresAPositionGivenBeforeItIsShown)
{
    frame.hide();
    const EditorPosition position{.topLine = 30, .caretOffset = 2600};
    // The text and position are set while the frame is hidden, so the position must be kept until
    // the editor is shown. Merely scrolling the caret into view would not be enough, as the top
    // line has to match too.
    editor->ApplySettings({.note = EditorTextBlock{QString("word ").repeated(2000)}, .position = position});
    Activate(frame);
    EXPECT_EQ(editor->GetCursorPos(), position);
}

TEST_F(NoteEditor, FindsAndReplacesThroughItsDialogs)
{
    Load("Plan: \x7Fmeet the printers about the spring catalogue, then call Anna to settle the paper and the number of "
         "copies.\n\nItem\tCopies\tPrice\nPlan B\t500\t\t120.00 \u20AC");
    Press("Ctrl+End");
    script.ExpectDialog("Find Text", [this](QDialog& dialog) {
        Type(dialog, "searchText", "PLAN");
        // Needed because Ctrl+End left the caret behind both matches.
        Click(dialog, "fromBeginning");
        Click(dialog, "findNext");
        EXPECT_EQ(editor->Document().Caret().Selection(), (TextRange{0, 4}));
        // Return in the dialog searches on from the selected match, so it reaches the "Plan" of
        // the table below.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_GT(editor->GetCursorPos().caretOffset, 100);
        SavePicture(dialog, "editor-find");
        Click(dialog, "cancel");
    });
    Press("Ctrl+F");
    // The search was typed in capitals but is remembered in lower case.
    EXPECT_EQ(OXSearchStrings::Instance().Entries().first(), "plan");

    script.ExpectDialog("Replace Text", [](QDialog& dialog) {
        Type(dialog, "replaceFrom", "plan");
        Type(dialog, "replaceWith", "Offer");
        SavePicture(dialog, "editor-replace");
        Click(dialog, "ok");
    });
    // One question is enough: replacing starts at the caret, which the search left on the second
    // match, so the first "Plan" remains.
    script.ExpectMessage("Replace This String?", Answer::Yes);
    Press("Ctrl+R");
    EXPECT_TRUE(editor->Text().startsWith("Plan") && editor->Text().contains("\nOffer B"));
    Activate(frame);
    SavePicture(frame, "editor");
}

TEST_F(NoteEditor, TabsAndMarginsChangeOnlyOnOk)
{
    Load("text");
    const qreal tabWidth = editor->Document().Store().Wrapper().tabWidth;
    script.ExpectDialog("Tabs and Margins", [this](QDialog& dialog) {
        Click(dialog, "wrapAt");
        const char* refused[][3] = {
            {"1,5", "3", "only numbers"}, {"0", "3", "too big or too small"}, {"1", "999999999", "too big"}};
        // The dialog must stay open after each refusal, as the next values are typed into the same
        // one.
        for (const auto& [tabs, wrap, message] : refused) {
            Type(dialog, "tabWidth", tabs);
            Type(dialog, "wrapWidth", wrap);
            script.ExpectMessage(message);
            Click(dialog, "ok");
        }
        Click(dialog, "cancel");
    });
    editor->Run(EditorCommand::TabsAndMargins);
    // OK without a change must leave the exact width alone, even though the dialog shows it as
    // rounded text.
    script.ExpectDialog("Tabs and Margins", [](QDialog& dialog) { Click(dialog, "ok"); });
    editor->Run(EditorCommand::TabsAndMargins);
    EXPECT_EQ(editor->Document().Store().Wrapper().tabWidth, tabWidth);
    EXPECT_FALSE(editor->IsModified());

    script.ExpectDialog("Tabs and Margins", [](QDialog& dialog) {
        Type(dialog, "tabWidth", ".509");
        Click(dialog, "wrapAt");
        Type(dialog, "wrapWidth", "12.");
        SavePicture(dialog, "editor-tabs");
        Click(dialog, "ok");
    });
    editor->Run(EditorCommand::TabsAndMargins);
    EditorTextBlock block;
    EXPECT_EQ(editor->SaveModifiedText(block), Answer::Yes);
    // Widths are kept in hundredths and further digits are dropped: ".509" gives 50 and "12."
    // gives 1200. The 5 is the length of "text" plus one.
    EXPECT_EQ(block.layout, (NoteLayout{5, 50, 1200}));

    // The wrap width is now fixed and wider than the view, so a long line scrolls sideways instead
    // of wrapping at the edge.
    QTest::keyClicks(editor, QString(90, u'm'));
    EXPECT_GT(editor->horizontalScrollBar()->value(), 0);
}

TEST_F(NoteEditor, InsertsMergeCodesAndAPickedDate)
{
    Load("");
    script.ExpectDialog("Mail Merge Codes", [](QDialog& dialog) {
        Click(dialog, "Title");
        Click(dialog, "Last Name");
        SavePicture(dialog, "editor-merge");
        Click(dialog, "ok");
    });
    editor->Run(EditorCommand::InsertMergeCodes);
    script.ExpectDialog("", [](QDialog& dialog) { dialog.accept(); });
    editor->Run(EditorCommand::Calendar);
    // The codes do not follow the order of the clicks, and each has its own line. The date dialog
    // was accepted unchanged, so it gives today, inserted as a word with a space before it.
    EXPECT_EQ(editor->Text(), "[Last Name]\n[Title] Mar 11, 2026");
}

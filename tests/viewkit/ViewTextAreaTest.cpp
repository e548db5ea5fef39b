/*
 * Works the text area below a list with clicks and keys, and checks the text shown, the text
 * stored and whether the entry is held for change. The fixture stores two notes, opens the list
 * and then opens the area by command. An edit begins with a click in the text and ends by
 * discarding, by a click on the list or by closing the view; saving alone does not end it.
 * Messages must be announced to the script before the step that raises them. Further TestDatabase
 * objects on the same path act as other users.
 */
#include "viewkit/ViewTextArea.h"

#include "ViewFixture.h"
#include "controls/editor/OXTextEditor.h"
#include "engine/sql/SqlConnection.h"
#include "support/TestUsers.h"
#include "viewkit/page/CaptionBar.h"
#include "viewkit/render/Fonts.h"

namespace {

class ViewTextAreaTest : public ViewFixture {
protected:
    // The body runs after all members are set, so the list is already open when the command
    // reaches it.
    ViewTextAreaTest() { view.RunViewCommand(Command::GrowShrinkText); }

    OXTextEditor& Editor() const { return view.TextArea().Editor(); }
    void ClickText() const { QTest::mouseClick(Editor().viewport(), Qt::LeftButton); }
    // Reads from the database, so typed text that has not been saved does not show here.
    QString StoredText(EntryId id) { return ReadEntry(database, id).Record().text; }

    // The keys go to whatever has the focus, hence the click first. The tests count on it leaving
    // the caret at the end of the short text.
    void Append(const QString& text) const
    {
        ClickText();
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // The order of these members matters: the list opens when both notes are stored and starts on
    // "Apples", the first by title.
    const EntryId apples = AddNote("Apples");
    const EntryId pears = AddNote("Pears");
    NoteList& view = Open();
};

TEST_F(ViewTextAreaTest, ItFollowsTheFocusAndTheStoredText)
{
    EXPECT_EQ(Editor().Text(), "Apples");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Editor().Text(), "Pears");

    EditEntry(database, pears, [](EntryRecord& note) { note.text = "Ripe pears"; });
    RefreshViews(true);
    EXPECT_EQ(Editor().Text(), "Ripe pears");
    // Showing a text, even a refreshed one, must not leave the entry held.
    EXPECT_FALSE(database.EntryAccess(pears));
}

TEST_F(ViewTextAreaTest, ItNeverShowsWhatTheUserMayNotView)
{
    AddUser(database, "Robin");
    TestDatabase robin(database.Path(), "Robin");
    const EntryId secret = AddEntry(robin, EntryType::Schedule, "Interview", [](EntryRecord& item) {
        item.rights.view = item.rights.modify = Sharing::Private;
    });
    // The list holds notes only, so this schedule entry is handed to the area directly.
    view.TextArea().ShowEntry(secret);
    ClickText();
    EXPECT_EQ(Editor().Text(), "No Viewing Rights.");
    EXPECT_TRUE(Editor().IsReadOnly());
}

TEST_F(ViewTextAreaTest, AnEditHoldsTheLockUntilAClickElsewhere)
{
    TestDatabase other(database.Path(), "Supervisor");
    Append(" and");
    // A refresh during an edit must not put the stored text back over the typed one; the save
    // below still finds " and".
    RefreshViews(true);
    SavePicture(desk, "text-area");
    Click(view, "save-text");
    EXPECT_EQ(StoredText(apples), "Apples and");
    // Saving stores the text but keeps the lock, so another user cannot read the entry for change
    // yet.
    EXPECT_EQ(OXEntry(other).ReadById(apples, ReadMode::ForChange), Result::EntryInUse);

    QTest::keyClicks(QApplication::focusWidget(), " plums");
    // The click is on the line that already has the focus: leaving the text is enough to store it,
    // without a change of entry.
    QTest::mouseClick(&view.Pane(), Qt::LeftButton, {}, view.Pane().FocusItem()->rect.center());
    EXPECT_EQ(StoredText(apples), "Apples and plums");
    EXPECT_TRUE(view.Pane().hasFocus());

    // That this read succeeds shows the lock was given up. Now the other user holds the entry, and
    // the click in the text brings a message instead of an edit.
    const OXEntry held = ReadEntry(other, apples, ReadMode::ForChange);
    script.ExpectMessage("Entry in use");
    ClickText();
    EXPECT_TRUE(Editor().IsReadOnly());
}

TEST_F(ViewTextAreaTest, DiscardAsksAndCanBeCancelled)
{
    Append(" gone");
    // Cancel must leave both the typed text and the focus where they were.
    script.ExpectMessage("Save the Modifications", Answer::Cancel);
    Click(view, "discard-text");
    EXPECT_EQ(Editor().Text(), "Apples gone");
    EXPECT_EQ(desk.focusWidget(), &Editor());

    // Escape asks the same question as the button. No drops the typed text, releases the entry and
    // returns the focus to the list.
    script.ExpectMessage("Save the Modifications", Answer::No);
    QTest::keyClick(&Editor(), Qt::Key_Escape);
    EXPECT_EQ(Editor().Text(), "Apples");
    EXPECT_EQ(StoredText(apples), "Apples");
    EXPECT_FALSE(database.EntryAccess(apples));
    EXPECT_EQ(desk.focusWidget(), &view.Pane());
}

TEST_F(ViewTextAreaTest, ATextThatCannotBeStoredKeepsTheAreaAndTheViewOpen)
{
    Append(" kept");
    // SQLite now refuses writes on this connection while reads still work, so every attempt to
    // save fails.
    ASSERT_OK(database.Sql().Execute("PRAGMA query_only = ON"));
    script.ExpectMessage("cannot be saved");
    view.RunViewCommand(Command::GrowShrinkText);
    script.ExpectMessage("cannot be saved");
    EXPECT_FALSE(view.close());
    EXPECT_TRUE(Editor().isVisible());
    // Answering Yes leads to a save, so two messages come from one click, and in this order.
    script.ExpectMessage("Save the Modifications", Answer::Yes);
    script.ExpectMessage("cannot be saved");
    Click(view, "discard-text");
    EXPECT_TRUE(view.TextArea().IsEditing());
    EXPECT_FALSE(Editor().IsReadOnly());
    EXPECT_EQ(Editor().Text(), "Apples kept");

    ASSERT_OK(database.Sql().Execute("PRAGMA query_only = OFF"));
    // With writes allowed again, closing stores the pending text without a question.
    EXPECT_TRUE(view.close());
    EXPECT_EQ(StoredText(apples), "Apples kept");
    EXPECT_FALSE(database.EntryAccess(apples));
}

TEST_F(ViewTextAreaTest, TheBarLeavesRoomForTheListAndTheText)
{
    CaptionBar& bar = view.TextArea().Bar();
    const int firstTop = view.TextArea().y();
    // The signal carries a global position. Taken from the bar's present top, 100 pixels down must
    // move the area by exactly 100.
    emit bar.Dragged(bar.mapToGlobal(QPoint(0, 100)));
    EXPECT_EQ(view.TextArea().y(), firstTop + 100);

    // Both distances reach far beyond the 600 pixels of the desk, so each drag ends at a limit.
    for (const int distance : {-2000, 2000}) {
        emit bar.Dragged(bar.mapToGlobal(QPoint(0, distance)));
        EXPECT_GT(view.Pane().height(), bar.height());
        EXPECT_GT(Editor().height(), bar.height());
        EXPECT_LT(view.Pane().geometry().bottom(), view.TextArea().y());
    }

    // Dragged up as far as it goes, it leaves the list one line; a new size of the window gives it two.
    emit bar.Dragged(bar.mapToGlobal(QPoint(0, -2000)));
    const int oneLine = view.Pane().height();
    view.resize(view.size() + QSize(20, 20));
    EXPECT_GT(view.Pane().height(), oneLine + TextLineHeight(view.ListFont()) / 2);
    emit bar.Dragged(bar.mapToGlobal(QPoint(0, -2000)));
    EXPECT_EQ(view.Pane().height(), oneLine);

    // Shrinking the window must pull the area back inside the page, though nobody drags the bar.
    view.resize(600, 300);
    EXPECT_TRUE(view.Page().rect().contains(view.TextArea().geometry()));
}

} // namespace

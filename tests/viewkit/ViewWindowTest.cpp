/*
 * Checks list views as windows: which one is active and owns the menus and the selection, where
 * new ones appear, which settings come back, and how the lists follow changes in the database.
 * Tests open views through the fixture, run commands on them and compare the shared objects, such
 * as Commands, Menus and Selection, with the state of each view. Closed windows are deleted by
 * posted events, so a test that needs them gone sends those events itself.
 */
#include "ViewFixture.h"
#include "engine/settings/OXInitFile.h"
#include "viewkit/OXBrowseView.h"
#include "viewkit/ribbon/RibbonButton.h"

#include <QMenu>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ViewWindowTest : public ViewFixture {
protected:
    // Puts the words into the view's own query and then has the view show the result. A failed
    // assertion leaves only this helper; the calling test goes on.
    static void Search(OXViewWindow& view, const QString& words)
    {
        ASSERT_TRUE(view.Query().Search().words.SetText(words, false));
        view.ShowSearchResult();
    }
};

TEST_F(ViewWindowTest, TheMenusAndTheSelectionBelongToTheActiveView)
{
    AddNote("Apples");
    const QAction& search = *Commands().Action(Command::SearchByAssignee);
    // Taken before any view is open, to compare with once a mode has replaced the text.
    const QString plainText = search.text();
    NoteList& first = Open();
    first.RunViewCommand(Command::SortNotesByDueDate);
    first.RunViewCommand(Command::SelectAll);
    EXPECT_TRUE(first.Pane().hasFocus());
    EXPECT_EQ(first.windowTitle(), "By date");
    EXPECT_EQ(search.text(), "by Author");
    EXPECT_EQ(Selection().Count(), 1);

    // Opening a second view makes it the active one: the selection is empty again and the menu
    // text is back, since the new list is by title.
    NoteList& second = Open();
    EXPECT_EQ(ActiveView(), &second);
    EXPECT_EQ(Selection().Count(), 0);
    EXPECT_EQ(search.text(), plainText);
    EXPECT_TRUE(Commands().IsChecked(Command::SortNotesByTitle));
    EXPECT_FALSE(Commands().IsChecked(Command::SortNotesByDueDate));
    // The check marks of the commands follow the active view, but each ribbon belongs to its own
    // view and keeps showing that view's mode.
    EXPECT_TRUE(first.Ribbon().Button(Command::SortNotesByDueDate)->IsOn());
    EXPECT_FALSE(first.Ribbon().Button(Command::SortNotesByTitle)->IsOn());

    second.close();
    EXPECT_EQ(ActiveView(), &first);
    EXPECT_EQ(search.text(), "by Author");

    QAction* viewItem = Commands().Action(Command::SaveViewSettings);
    // The second view is closed, so with this one minimized no view is active, and the item must
    // leave the View menu until the view is back.
    first.showMinimized();
    EXPECT_EQ(ActiveView(), nullptr);
    EXPECT_FALSE(Commands().IsChecked(Command::ViewNotebook));
    EXPECT_THAT(Menus().Menu(MenuId::View)->actions(), Not(Contains(viewItem)));
    BringToTop(first);
    EXPECT_EQ(ActiveView(), &first);
    EXPECT_THAT(Menus().Menu(MenuId::View)->actions(), Contains(viewItem));
}

TEST_F(ViewWindowTest, AViewStaysActiveWhileAnotherWindowIsInFront)
{
    AddNote("Apples");
    NoteList& view = Open();
    view.SelectAll();
    QWidget other;
    Activate(other);
    // The front window changes and the application is told that it is in the background; neither
    // may take the active view or its selection away.
    QEvent background(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &background);
    EXPECT_EQ(ActiveView(), &view);
    EXPECT_EQ(Selection().Count(), 1);
}

TEST_F(ViewWindowTest, NewViewsCascadeOrFollowAMaximizedOne)
{
    EXPECT_EQ(Open().geometry(), QRect(4, 4, 892, 592));
    NoteList& second = Open();
    // Each new view moves by 8 pixels and shrinks by as much, so the far edges stay: 4 + 892 and
    // 12 + 884 both give 896.
    EXPECT_EQ(second.geometry(), QRect(12, 12, 884, 584));
    second.showMaximized();
    ASSERT_OK(second.SaveViewSettings("Large", false));
    EXPECT_TRUE(Open().isMaximized());

    desk.closeAllSubWindows();
    // Really deletes the closed views. With none left to follow, the next one can be maximized
    // only through its saved section.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Open("Large").isMaximized());
    EXPECT_NE(ActiveView(), nullptr);
}

TEST_F(ViewWindowTest, SavedSettingsComeBack)
{
    const EntryId older = AddNote("Red apples");
    AddNote("Pears");
    const EntryId newer = AddNote("Green apples");
    NoteList& saved = Open();
    saved.setGeometry(30, 40, 700, 450);
    saved.RunViewCommand(Command::SortNotesByDueDate);
    saved.RunViewCommand(Command::ShrinkEntries);
    saved.ColumnSet()->HideColumn(FieldCode::Category);
    Search(saved, "apples");
    // "Notebook" is the section that a view of this kind reads when Open is given none. The flag
    // says that the search is saved too.
    ASSERT_OK(saved.SaveViewSettings("Notebook", true));

    NoteList& restored = Open();
    EXPECT_EQ(restored.geometry(), saved.geometry());
    EXPECT_EQ(restored.windowTitle(), "By date");
    // One line fewer than the 3 that a list has by default.
    EXPECT_EQ(restored.Pane().LinesPerEntry(), 2);
    EXPECT_EQ(restored.ColumnSet()->Columns(), saved.ColumnSet()->Columns());
    EXPECT_THAT(Listed(restored), ElementsAre(newer, older));

    ASSERT_OK(saved.SaveViewSettings("Notebook", false));
    // Saved again without the search, the section no longer narrows the list, and all three notes
    // are back.
    EXPECT_EQ(Listed(Open()).size(), 3u);
}

TEST_F(ViewWindowTest, IncompleteOrImpossibleSettingsAreIgnored)
{
    OXInitFile settings;
    settings.CreateSection("Notebook");
    // A position without its other half, a sort that neither mode stores (they have 2 and 1) and
    // 10 lines to an entry are each replaced by the default. The title is usable and still
    // applies, so one bad value does not spoil the section.
    settings.WriteShort("X", 200);
    settings.WriteShort("Sort", 5);
    settings.WriteShort("LinesPerEntry", 10);
    settings.WriteString("Search", "Gone");
    settings.WriteString("Title", "Recipes");
    ASSERT_OK(settings.Commit());

    NoteList& view = Open();
    view.RunViewCommand(Command::SelectAll);
    EXPECT_EQ(view.pos(), QPoint(4, 4));
    EXPECT_EQ(view.Mode(), Command::SortNotesByTitle);
    EXPECT_EQ(view.Pane().LinesPerEntry(), 3);
    EXPECT_EQ(view.windowTitle(), "Recipes");
}

TEST_F(ViewWindowTest, AChangeMovesEntriesIntoAndOutOfTheSearch)
{
    const EntryId leaving = AddNote("B apples");
    const EntryId staying = AddNote("C apples");
    NoteList& view = Open();
    Search(view, "apples");
    // Starts the list at its present top entry, so that the notes added below sort before the
    // place where it began.
    view.Pane().ReloadAtItem(*view.Pane().TopKey());
    // The second item is the note that stays. The focus must follow the entry, not the place: it
    // ends on the third item.
    view.Pane().SetFocusPlace({0, 1});

    EditEntry(database, leaving, [](EntryRecord& note) { note.title = note.text = "B pears"; });
    const EntryId first = AddNote("A apples");
    const EntryId second = AddNote("AA apples");
    // One edit and two additions are made before the views follow, so they are taken up together.
    Changes().Follow();

    EXPECT_THAT(Listed(view), ElementsAre(first, second, staying));
    EXPECT_EQ(view.Pane().FocusEntryId(), staying);
}

TEST_F(ViewWindowTest, AZoomWindowListsItsDayOnBehalfOfItsOwner)
{
    const EntryId lunch = AddSchedule(database, "Lunch", TestNow.WithMinute(Noon));
    AddSchedule(database, "Tomorrow", TestNow.AddDays(1));
    NoteList& owner = Open();
    // The window deletes itself when it is closed; the QPointer turns null then and lets the test
    // see it.
    const QPointer zoom = new OXBrowseView(owner, TestNow);
    // At (800, 500) this size would reach to 1100 by 700, beyond the desk, so the window has to be
    // moved into the owner's page.
    zoom->Open({800, 500, 300, 200});
    EXPECT_TRUE(owner.Page().rect().contains(zoom->geometry()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The zoom window takes the keys, yet the active view remains its owner.
    EXPECT_EQ(ActiveView(), &owner);
    EXPECT_TRUE(zoom->Pane().IsSelected(*zoom->Pane().FocusItem()));

    const EntryId breakfast = AddSchedule(database, "Breakfast", TestNow);
    RefreshViews(true);
    EXPECT_THAT(Listed(*zoom), ElementsAre(breakfast, lunch));
    SavePicture(desk, "zoom-window");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(zoom.isNull());
    EXPECT_TRUE(owner.Pane().hasFocus());
}

} // namespace

// What every list view offers: the note below the list, edited in place, and the columns of the user's choice.
#include "controls/editor/OXTextEditor.h"
#include "engine/query/KVViewQuery.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "support/TestUsers.h"
#include "support/app/ListTest.h"
#include "ui/KVPreferences.h"
#include "viewkit/ViewTextArea.h"
#include "viewkit/panes/PaneHeader.h"
#include "viewkit/ribbon/OXMainRibbon.h"
#include "viewkit/ribbon/RibbonButton.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QToolButton>

namespace {

/// How the other program ends.
enum class Rewrite { Stored = 0, Refused = 1, InUse = 2 };

// Adds a second process as a rival for the same entry, and shortcuts to the text area and the
// column menu of the open list.
class ListViewTest : public ListTest {
protected:
    /// Has another program on the database try to give the entry that note.
    Rewrite RewriteElsewhere(EntryId id, const QString& text)
    {
        // Blocks until the other program has ended, so the open view can notice the change only
        // afterwards, when the test lets time pass.
        const int code =
            QProcess::execute(PeerProgram("rewriter"), {CurrentDatabase().Path(), QString::number(id), text});
        // The exit code is the enumerator's value. Qt returns a negative number when the program
        // cannot start or crashes, which equals no enumerator and so fails the comparison in the
        // test.
        return static_cast<Rewrite>(code);
    }

    static OXTextEditor& Editor() { return List().TextArea().Editor(); }
    static QString StoredText(EntryId id) { return ReadEntry(CurrentDatabase(), id).Record().text; }

    static void ChooseColumn(const QString& caption)
    {
        QMenu* menu = Find<QToolButton>(Find<PaneHeader>(List().Pane()), "columnButton").menu();
        // Lets whatever prepares the menu on opening do its work, without a popup appearing on the
        // screen.
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->text() == caption)
                return action->trigger();
        }
        // Reached only if no caption matched, since a match returns from within the loop.
        ADD_FAILURE() << "No column " << caption.toStdString() << " to choose";
    }
};

TEST_F(ListViewTest, AnEditInPlaceKeepsTheEntryFromOthersUntilItEnds)
{
    StartShared();
    const EntryId recipe = AddEntry(CurrentDatabase(), EntryType::Note, "Apple pie");
    OpenView(ViewType::Notebook);
    Trigger(Command::GrowShrinkText);
    ASSERT_EQ(Editor().Text(), "Apple pie");
    // Only reading the text holds nothing.
    EXPECT_EQ(RewriteElsewhere(recipe, "Plum pie"), Rewrite::Stored);
    PassTime(std::chrono::seconds(1));
    EXPECT_EQ(Editor().Text(), "Plum pie");

    // From the first typed change on the entry is held, and the other program is turned away until
    // the editing ends.
    QTest::mouseClick(Editor().viewport(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), " with cream");
    EXPECT_EQ(RewriteElsewhere(recipe, "Pear pie"), Rewrite::InUse);
    SavePicture(Frame(), "text-area-editing");

    Click(List(), "save-text");
    EXPECT_EQ(StoredText(recipe), "Plum pie with cream");
    // Saving stores the text but does not end the edit, so the entry is still held.
    EXPECT_EQ(RewriteElsewhere(recipe, "Pear pie"), Rewrite::InUse);

    // This is the only row, so the same entry stays in the text area. It is the click in the list
    // that ends the edit, not a change of entry.
    QTest::mouseClick(&List().Pane(), Qt::LeftButton, {}, LinePoint(0));
    EXPECT_FALSE(List().TextArea().IsEditing());
    EXPECT_EQ(RewriteElsewhere(recipe, "Pear pie"), Rewrite::Stored);
    PassTime(std::chrono::seconds(1));
    EXPECT_EQ(Editor().Text(), "Pear pie");
    EXPECT_TRUE(Editor().IsReadOnly());
}

TEST_F(ListViewTest, ChosenColumnsAndTheSearchComeBackAfterARestart)
{
    AddEntry(CurrentDatabase(), EntryType::Task, "Order the spring catalogue");
    AddEntry(CurrentDatabase(), EntryType::Task, "Book the stand");
    OpenView(ViewType::TaskList);
    ASSERT_FALSE(Shows(FieldCode::Start));
    ChooseColumn("Start");
    ASSERT_TRUE(Shows(FieldCode::Start));
    // A newly chosen column goes to the end, after those already shown.
    EXPECT_EQ(List().Pane().Columns().back().key, FieldCode::Start);
    ASSERT_TRUE(List().ColumnSet()->SetWidth(FieldCode::Category, 200));
    ASSERT_TRUE(List().Query().Search().words.SetText("stand", false));
    // Setting the words changes only the query; this call brings the result into the list.
    List().ShowSearchResult();
    ASSERT_EQ(Listed().size(), 1u);
    // A copy, because the view and its column set do not outlive the restart.
    const std::vector<KVColumnSet::Column> chosen = List().ColumnSet()->Columns();
    Preferences().SetIncludeSearchWhenSaving(true);
    ASSERT_OK(ViewHost::Require().SaveStartupViews());

    Restart();
    ASSERT_EQ(ActiveViewType(), ViewType::TaskList);
    EXPECT_EQ(List().ColumnSet()->Columns(), chosen);
    EXPECT_TRUE(Shows(FieldCode::Start));
    EXPECT_EQ(Listed().size(), 1u);
    SavePicture(Frame(), "task-list-columns");
}

TEST_F(ListViewTest, AnEntryDraggedOntoARibbonButtonIsWhatTheButtonWorksOn)
{
    AddEntry(CurrentDatabase(), EntryType::Task, "Order the spring catalogue");
    const EntryId stand = AddEntry(CurrentDatabase(), EntryType::Task, "Book the stand");
    OpenView(ViewType::TaskList);
    ASSERT_EQ(Listed().at(1), stand);
    const RibbonButton& copy = *Frame().Ribbon().Button(Command::CopyEntry);
    OXViewPane& pane = List().Pane();

    // The whole drag is sent to the pane, so the middle of the button is converted through global
    // coordinates into the pane's own, where it lies outside the pane.
    DragMouse(pane, LinePoint(1), pane.mapFromGlobal(copy.mapToGlobal(copy.rect().center())));
    Settle();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Book the stand"));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains("catalogue"));
    // The button must not stay pressed after the drop.
    EXPECT_FALSE(copy.IsOn());
}

TEST_F(ListViewTest, GroupsAndTheContextMenuWorkOnTheRowsInSight)
{
    const int travel = AddWhoCat(CurrentDatabase(), {PersonalCategories, "Travel"}).slot;
    const EntryId train = AddEntry(CurrentDatabase(), EntryType::Task, "Book the train", [&](EntryRecord& task) {
        task.categories.Set(WhoCatPart::PersonalNames, travel, true);
    });
    const EntryId stand = AddEntry(CurrentDatabase(), EntryType::Task, "Book the stand");
    OpenView(ViewType::TaskList);
    Trigger(Command::GroupByCategory);
    ASSERT_TRUE(List().IsGroupedByCategory());
    // Which group comes first is not part of this test, so the order is left open here and the row
    // of the train is looked up below.
    EXPECT_THAT(Listed(), testing::UnorderedElementsAre(train, stand));
    SavePicture(Frame(), "task-list-grouped");

    OXViewPane& pane = List().Pane();
    const int line = Listed().at(0) == train ? 0 : 1;
    QTest::mouseClick(&pane, Qt::LeftButton, {}, LinePoint(line));
    // The row is clicked first and the context menu event is then sent directly, with the same
    // point given in both pane and global coordinates.
    QContextMenuEvent click(QContextMenuEvent::Mouse, LinePoint(line), pane.mapToGlobal(LinePoint(line)));
    QApplication::sendEvent(&pane, &click);
    auto& menu = Find<QMenu>(pane, "entryMenu");
    SavePicture(menu, "task-list-context-menu");
    for (QAction* action : menu.actions()) {
        // The mnemonic sign is removed from a copy of the text, and only the beginning is
        // compared, so a shortcut after the caption does no harm.
        if (action->text().remove('&').startsWith("Copy to Clipboard"))
            action->trigger();
    }
    // Triggering an action from code does not close the popup, so it is closed here.
    menu.close();
    Settle();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Book the train"));

    Trigger(Command::GroupByCategory);
    EXPECT_FALSE(List().IsGroupedByCategory());
}

} // namespace

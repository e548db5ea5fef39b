/*
 * Counts how often views are told of a change and which entries each notice names, for saves,
 * multiple changes, text area edits, dropped notes and imports. A ToldView keeps one record per
 * notice, so a nested matcher such as ElementsAre(ElementsAre(task)) means one notice with one id.
 * It is created only after the preparation has settled, as the notices for the test's own entries
 * would otherwise be counted too.
 */
#include "controls/editor/OXTextEditor.h"
#include "scenarios/entry/EntryScenario.h"
#include "scenarios/exchange/ExchangeScenario.h"
#include "support/ToldView.h"
#include "support/app/ListTest.h"
#include "viewkit/ViewTextArea.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <optional>

using testing::Contains;
using testing::ElementsAre;

namespace {

/// Calls back when a widget leaves the screen.
class WhenHidden : public QObject {
public:
    // The object must stay in scope for as long as the callback is wanted, since Qt drops the
    // filter with it.
    WhenHidden(QWidget& widget, std::function<void()> then)
        : m_then(std::move(then))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The callback runs before the widget itself handles the event, so it sees the state at
        // the moment of hiding.
        if (event->type() == QEvent::Hide)
            m_then();
        return false;
    }

private:
    std::function<void()> m_then;
};

using ViewsHearOfChanges = EntryScenario;

TEST_F(ViewsHearOfChanges, OneSaveIsToldOnce)
{
    OpenView(ViewType::TaskList);
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Order paper");
    Settle();
    const ToldView view;
    OXEntryModify& dialog = Modify(task);
    Perform(dialog, {"note:Order paper and ink"});
    Save(dialog);
    EXPECT_THAT(view.Ids(), ElementsAre(ElementsAre(task)));
}

TEST_F(ViewsHearOfChanges, TheViewsShowASavedEntryBeforeItsDialogUncoversThem)
{
    OpenView(ViewType::TaskList);
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Order paper");
    Settle();
    const ToldView view;
    struct Case {
        const char* name;
        std::function<OXEntryModify&()> open;
    };
    // The return type is spelled out because a deduced one would drop the reference and try to
    // return the dialog by value.
    const Case cases[] = {
        {"a changed entry", [task]() -> OXEntryModify& { return Modify(task); }},
        {"a new entry", []() -> OXEntryModify& { return New(Command::NewTask); }},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        OXEntryModify& dialog = entry.open();
        Perform(dialog, {"note:Order ink"});
        // Read after the typing, so that only notices from the save count. If it is 1 here, it
        // must be 2 both when the dialog hides and after the save.
        const std::size_t toldBefore = view.told.size();
        // Stays empty if the dialog is not hidden, and an empty optional equals no number, so the
        // check fails in that case too.
        std::optional<std::size_t> toldWhenHidden;
        const WhenHidden hidden(dialog, [&] { toldWhenHidden = view.told.size(); });
        Save(dialog);
        EXPECT_EQ(toldWhenHidden, toldBefore + 1);
        EXPECT_EQ(view.told.size(), toldBefore + 1);
    }
}

TEST_F(ViewsHearOfChanges, AMultipleModifyIsToldOnceOfAllItsEntries)
{
    OpenView(ViewType::TaskList);
    const std::vector<EntryId> tasks{AddEntry(CurrentDatabase(), EntryType::Task, "Call the bank"),
                                     AddEntry(CurrentDatabase(), EntryType::Task, "Book the hall")};
    Settle();
    const ToldView view;
    Select(tasks);
    script.ExpectMessage("Are you sure you want to Modify", Answer::Yes);
    Expect("Modify Tasks", {"priority:1", "ok"});
    Trigger(Command::ModifyEntry);
    // One notice must name both tasks, in whichever order.
    EXPECT_THAT(view.Ids(), ElementsAre(testing::UnorderedElementsAreArray(tasks)));
    for (const EntryId task : tasks)
        EXPECT_EQ(Stored(task).priority, 1);
}

class InAList : public ListTest {};

TEST_F(InAList, TheTextAreaStoringItsNoteIsToldOnce)
{
    OpenView(ViewType::TaskList);
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Order paper");
    Settle();
    QTest::mouseClick(&List().Pane(), Qt::LeftButton, {}, LinePoint(0));
    Trigger(Command::GrowShrinkText);
    QTest::mouseClick(List().TextArea().Editor().viewport(), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), " and ink");
    // Made after the typing, so only what closing the text area causes is counted. The first
    // toggle opened the area and the next one closes it.
    const ToldView view;
    // It stores the note when it closes.
    Trigger(Command::GrowShrinkText);
    EXPECT_THAT(view.Ids(), ElementsAre(ElementsAre(task)));
    EXPECT_EQ(ReadEntry(CurrentDatabase(), task).Record().text, "Order paper and ink");
}

TEST_F(InAList, ADroppedNoteIsToldOnce)
{
    std::vector<EntryId> notes;
    for (const char* text : {"a", "b", "c"}) {
        notes.push_back(AddEntry(CurrentDatabase(), EntryType::Note, text));
        // Moving each new note to the bottom fixes the positions as a, b, c. Sorted by position,
        // the first line is then "a", which the drag relies on.
        ASSERT_OK(CurrentDatabase().MoveNote(notes.back(), OXDatabase::BottomOfNotes));
    }
    OpenView(ViewType::Notebook);
    Trigger(Command::SortNotesByPosition);
    const ToldView view;
    DragMouse(List().Pane(), LinePoint(0), LinePoint(2));
    // Asserted, because front() on an empty vector is undefined.
    ASSERT_EQ(view.told.size(), 1u);
    // The notice may name other notes besides the dragged one, so it is not compared as a whole.
    // Dragging the first line to the third turns a, b, c into b, c, a.
    EXPECT_THAT(view.told.front().ids, Contains(notes.front()));
    EXPECT_THAT(Listed(), ElementsAre(notes[1], notes[2], notes[0]));
}

class ImportedEntries : public ExchangeScenario {};

TEST_F(ImportedEntries, AreToldOnce)
{
    for (const char* text : {"Agenda", "Minutes", "Budget"})
        AddEntry(CurrentDatabase(), EntryType::Note, text);
    Export("Kelvane/Win");
    // Into another database, where they are new.
    ASSERT_TRUE(Exit());
    ASSERT_TRUE(Start({"-x" + CreateDatabase("second")}));
    OpenView(ViewType::Notebook);
    // Created after the restart and the opening of the view, so it hears only the import: three
    // added entries in one notice with three ids.
    const ToldView view;
    ImportNative({}, Command::ImportNative, "3 entries were added.");
    ASSERT_EQ(view.told.size(), 1u);
    EXPECT_EQ(view.told.front().ids.size(), 3u);
}

} // namespace

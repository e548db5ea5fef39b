/*
 * Checks what a drop on the task list does to an entry, how a failed write ends, and whether the
 * timer column can be hidden and brought back. The drags start in the global list and end in the
 * task list, with both windows side by side. OpenSideBySide() must come first, because
 * DragToTaskList() takes its target from the task list as the active view. It makes that list
 * active again at the end, so Listed() then tells what the task list shows.
 */
#include "engine/sql/SqlConnection.h"
#include "shell/Shell.h"
#include "support/app/ListTest.h"

namespace {

using testing::ElementsAre;

/// The global list on the left is where the drags begin, and the task list is on the right.
class TaskListTest : public ListTest {
protected:
    // The task list is opened last, so the mode command reaches it and not the global list. The
    // two windows touch at x = 380 without overlapping.
    static void OpenSideBySide(Command mode)
    {
        constexpr QSize Size{380, 400};
        OpenView(ViewType::GlobalList).Window().setGeometry({{}, Size});
        OpenView(ViewType::TaskList).Window().setGeometry({{Size.width(), 0}, Size});
        Trigger(mode);
    }

    void DragToTaskList(EntryId id)
    {
        // Read before the global list becomes active, since List() and LinePoint() always mean the
        // active list.
        const QPoint target = List().Pane().mapToGlobal(LinePoint(1));
        OpenView(ViewType::GlobalList);
        const std::vector<EntryId> ids = Listed();
        // The position in the list of ids is the line number, so the entry must be listed and its
        // line in sight.
        const QPoint start = LinePoint(static_cast<int>(std::ranges::find(ids, id) - ids.begin()));
        OXViewPane& pane = List().Pane();
        DragMouse(pane, {pane.width() / 2, start.y()}, pane.mapFromGlobal(target));
        Activate(Frame());
        OpenView(ViewType::TaskList);
    }
};

TEST_F(TaskListTest, ADroppedTaskBecomesLikeThoseListed)
{
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Order paper");
    const EntryId expense = AddEntry(CurrentDatabase(), EntryType::Expense, "Paper");
    OpenSideBySide(Command::ShowFinishedTasks);
    DragToTaskList(expense);
    EXPECT_FALSE(ReadEntry(CurrentDatabase(), expense).Record().submitted);
    // Dropped among the finished tasks, the task becomes finished. It is then missing from the
    // list by priority until a drop there makes it unfinished again.
    DragToTaskList(task);
    EXPECT_THAT(Listed(), ElementsAre(task));

    Trigger(Command::ShowTasksByPriority);
    EXPECT_THAT(Listed(), ElementsAre());
    DragToTaskList(task);
    EXPECT_THAT(Listed(), ElementsAre(task));
    EXPECT_FALSE(ReadEntry(CurrentDatabase(), task).Record().finishedOn.HasDate());
}

TEST_F(TaskListTest, AFailedWriteIsReported)
{
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Order paper");
    // Finished beforehand, so the list by date does not show it and the drop would have to write a
    // change.
    ASSERT_OK(ReadEntry(CurrentDatabase(), task).FinishTask());
    OpenSideBySide(Command::ShowTasksByDate);
    // From here on SQLite refuses to write on this connection. It is switched on only after the
    // entry and the windows are set up.
    ASSERT_OK(CurrentDatabase().Sql().Execute("PRAGMA query_only = ON"));

    script.ExpectMessage("");
    DragToTaskList(task);
    EXPECT_THAT(Listed(), ElementsAre());
}

TEST_F(TaskListTest, HidingTheTimerHidesItsColumns)
{
    OpenView(ViewType::TaskList);
    // The column is shown explicitly first, so that the command has something to hide.
    List().ColumnSet()->ShowColumn(FieldCode::ElapsedTime);
    Trigger(Command::ToggleTimingInfo);
    EXPECT_FALSE(Shows(FieldCode::ElapsedTime));

    ASSERT_OK(List().SaveViewSettings("Task List", false));
    List().close();
    OpenView(ViewType::TaskList);
    EXPECT_FALSE(Shows(FieldCode::ElapsedTime));
    // The hidden column is still remembered after saving and reopening, as the command brings it
    // back without ShowColumn().
    Trigger(Command::ToggleTimingInfo);
    EXPECT_TRUE(Shows(FieldCode::ElapsedTime));
}

} // namespace

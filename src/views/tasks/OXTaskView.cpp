/*
 * Describes the task list to OXListView and handles tasks that are dropped on it. Description
 * gathers the modes, switches, captions and commands, and the constructor hands them to the base
 * class. The behaviour added here is the drop: CanDrop admits tasks, and DropEntry finishes or
 * reopens one according to the mode on show.
 */
#include "views/tasks/OXTaskView.h"

#include "engine/OXEntry.h"
#include "shell/Shell.h"

namespace {

using enum Command;

// Bits of the option word: the mode, and the timing shown.
constexpr std::uint32_t ByDateOption = 0x08;
// Each option has a bit of its own, so a mode and the timing can be combined: by priority with the
// timer shown is 0x10 | 0x04 = 0x14.
constexpr std::uint32_t ByPriorityOption = 0x10;
constexpr std::uint32_t FinishedOption = 0x20;
constexpr std::uint32_t TimerOption = 0x04;

// The storedSort numbers run 0, 2, 1 down this list, so they are not positions in it and must stay
// with their modes if the order changes. Each mode hides the date column that belongs to the
// opposite state.
std::vector<ListMode> Modes()
{
    return {
        {.command = ShowTasksByDate,
         .storedSort = 0,
         .kind = CollectorKind::TasksByDate,
         .caption = "Unfinished Task List - (Sorted by Date)",
         .hiddenColumns = {FieldCode::DateFinished},
         .optionBits = ByDateOption},
        {.command = ShowTasksByPriority,
         .storedSort = 2,
         .kind = CollectorKind::TasksByPriority,
         .caption = "Unfinished Task List - (Sorted by Priority)",
         .hiddenColumns = {FieldCode::DateFinished},
         .optionBits = ByPriorityOption},
        {.command = ShowFinishedTasks,
         .storedSort = 1,
         .kind = CollectorKind::FinishedTasks,
         .descending = true,
         .caption = "Finished Task List - (Sorted by Date)",
         .hiddenColumns = {FieldCode::Date},
         .optionBits = FinishedOption},
    };
}

ListSwitch TimerSwitch()
{
    return {.command = ToggleTimingInfo,
            .settingsKey = "ShowTimer",
            .showText = "Show Time&r",
            .hideText = "Hide Time&r",
            .columns = {FieldCode::Start, FieldCode::ElapsedTime},
            .optionBit = TimerOption};
}

ListDescription Description()
{
    // The menu and the display buttons are both made from this one set, so a mode or grouping
    // added here reaches both.
    const ListCommands commands{.modes = {ShowTasksByDate, ShowTasksByPriority, ShowFinishedTasks},
                                .groupings = {GroupByAssignee, GroupByCategory}};
    return {
        .view = {.type = ViewType::TaskList,
                 .help = help::TaskList,
                 .colour = ViewColour::Green,
                 .menu = commands.MenuItems(),
                 .displayButtons = commands.DisplayItems(),
                 .searchButtons = DatedListSearchItems(SearchByPriority),
                 .offeredSearches = BasicCriteria | Criterion::Priority},
        .modes = Modes(),
        .entryType = EntryType::Task,
        .captions = {{FieldCode::Date, "Follow Up Date"},
                     {FieldCode::DateFinished, "Date Finished"},
                     {FieldCode::ElapsedTime, "Elapsed Time"},
                     {FieldCode::Start, "Start"}},
        .switches = {TimeOnListSwitch(), TimerSwitch()},
    };
}

} // namespace

OXTaskView::OXTaskView()
    : OXListView(Description())
{
    // This runs in the constructor's body, when the base class is complete and virtual calls reach
    // the overrides of this class.
    SetupWindow();
}

DropEffect OXTaskView::CanDrop(const EntryDrag& drag)
{
    // Any pane under the pointer will do, since the mode alone decides what the drop does, not the
    // place within the list.
    const bool takesIt = drag.entry.type == EntryType::Task && PaneAtScreenPoint(drag.screenPoint);
    return takesIt ? DropEffect::Finish : DropEffect::Refused;
}

Result OXTaskView::DropEntry(const EntryDrag& drag)
{
    OXEntry task(CurrentDatabase());
    KV_TRY(task.ReadById(drag.entry.id, ReadMode::ForChange));
    if (Mode() == ShowFinishedTasks) {
        // Only a generated occurrence passes on the day it was dragged from; any other task goes
        // with a default date.
        EntryBatch batch{.day = drag.entry.generatedOccurrence ? drag.entry.date : PackedDateTime()};
        return task.FinishTask(batch);
    }
    // Both unfinished modes come here. The flag and the finishing date are cleared together so
    // that they agree, while the task's own date and priority are left alone.
    task.Record().finished = false;
    task.Record().finishedOn = {};
    return task.Write();
}

/*
 * Decides, by pane and entry type, what an added or dropped entry turns into. Adding goes through
 * Prefill, which adjusts a new record to its pane before the user sees it. Dropping is first
 * checked against the table in DailyDropEffect, then handed to the helper for the schedule, the
 * work record or the two lists of due entries. Some drops change the entry itself, others derive a
 * new one from it. MakeDue is shared by adding and dropping, so both give a due entry the same
 * dates.
 */
#include "views/daily/DailyEntries.h"

#include "engine/OXEntry.h"
#include "os/Clock.h"
#include "views/planner/PlannerEntries.h"

#include <QApplication>

namespace {

constexpr AdvanceNotice OneDayAhead{.count = 1, .unit = DateUnit::Day};

/// Makes the record one that To Do or Upcoming lists on the spot's day.
void MakeDue(EntryRecord& record, const DailySpot& spot)
{
    // Upcoming lists what lies ahead of the page: on the page of the 10th, the entry is set to the
    // 11th.
    const bool upcoming = spot.pane == DailyPane::Upcoming;
    record.MoveToDay(upcoming ? spot.date.AddDays(1) : spot.date);
    // Both fields are reset together, or a finished entry dropped here would still count as done.
    record.finished = false;
    record.finishedOn = {};
    // A notice that the entry already has is kept.
    if (upcoming && !record.advanceNotice.IsSet())
        record.advanceNotice = OneDayAhead;
}

void Prefill(EntryRecord& record, const DailySpot& spot)
{
    record.entryDate = spot.date;
    switch (spot.pane) {
    case DailyPane::Schedule:
        // The item must not run past midnight: at 23:30, minute 1410, a slice of 60 minutes is cut
        // to the 30 that are left. Without a time the duration is left alone.
        if (spot.date.HasTime())
            record.duration = DurationWord::OfMinutes(std::min(spot.minutes, MinutesPerDay - spot.date.Minute()));
        break;
    case DailyPane::ToDo:
    case DailyPane::Upcoming:
        MakeDue(record, spot);
        break;
    case DailyPane::WorkRecord:
        record.finished = true;
        // The page's day, which need not be today, with the present time of day.
        record.finishedOn = spot.date.WithMinute(DateToday().Minute());
        break;
    }
}

/// Without slices the lines are the items themselves: one that is dropped keeps its own time.
bool KeepsItsTime(const ShownEntry& dropped, const DailySpot& spot)
{
    return dropped.type == EntryType::Schedule && (spot.minutes == 0 || !spot.date.HasTime());
}

Result DropOnSchedule(OXDatabase& database, const ShownEntry& dropped, const DailySpot& spot)
{
    // The time is taken out of the date, so only the day is passed on and the item's own time can
    // stand.
    if (KeepsItsTime(dropped, spot))
        return DropOnDay(database, dropped, spot.date.WithMinute(NoTime));
    return DropInTimeSlot(database, dropped, spot.date, spot.minutes);
}

Result DropOnDueList(OXDatabase& database, const ShownEntry& dropped, const DailySpot& spot)
{
    // Entries other than messages are changed themselves. A message is only read, and a new entry
    // for the day is made from it.
    if (dropped.type != EntryType::Message)
        return ChangeDroppedEntry(database, dropped, [&](EntryRecord& record) { MakeDue(record, spot); });

    OXEntry message(database);
    KV_TRY(message.ReadById(dropped.id));
    message.Record().advanceNotice = OneDayAhead;
    return message.MakeEntryForDate(spot.date.AddDays(spot.pane == DailyPane::Upcoming ? 1 : 0)).Status();
}

Result Finish(OXEntry& entry, const ShownEntry& dropped)
{
    KV_TRY(entry.ReadById(dropped.id, ReadMode::ForChange));
    // The batch gets the day under which the entry was shown, not the day of the page it is
    // dropped on.
    EntryBatch batch{.day = dropped.date};
    return entry.FinishTask(batch);
}

Result DropOnWorkRecord(OXDatabase& database, const ShownEntry& dropped, PackedDateTime day)
{
    if (dropped.type == EntryType::PhoneCall) {
        QApplication::beep();
        return Result::Cancelled;
    }
    if (dropped.type == EntryType::Task) {
        OXEntry task(database);
        return Finish(task, dropped);
    }
    return DeriveLinkedEntry(database, dropped, [&](OXEntry& source) -> Fallible<EntryId> {
        // An address or a note is finished first and then yields an entry for the day; a message
        // yields one without being finished. Tasks have returned above.
        if (source.Type() != EntryType::Message)
            KV_TRY(Finish(source, dropped));
        return source.MakeEntryForDate(day, true);
    });
}

} // namespace

void AddFromDaily(const KVViewQuery& query, const DailySpot& spot)
{
    // The three panes other than the schedule start with a task. The spot is captured by value, so
    // the callback does not depend on the caller's temporary.
    const EntryType type = spot.pane == DailyPane::Schedule ? EntryType::Schedule : EntryType::Task;
    AddPlannerEntry(query, type, [spot](EntryRecord& record) { Prefill(record, spot); });
}

DropEffect DailyDropEffect(const DailySpot& spot, EntryType type)
{
    // A task dropped on a schedule line without a time is refused, while a schedule item passes,
    // as it brings its own time.
    const bool becomesScheduleItem = spot.pane == DailyPane::Schedule && type != EntryType::Schedule;
    if (becomesScheduleItem && !spot.date.HasTime())
        return DropEffect::Refused;

    using enum DropEffect;
    // For Schedule, To Do, Upcoming and the work record.
    static const std::map<EntryType, std::array<DropEffect, DailyPaneCount>> effects = {
        {EntryType::Schedule, {Move, Refused, Move, Refused}},
        {EntryType::Task, {Copy, Move, Move, Finish}},
        {EntryType::Address, {Copy, Move, Move, Copy}},
        {EntryType::Note, {Copy, Move, Move, Copy}},
        {EntryType::Message, {Copy, Copy, Copy, Copy}},
        {EntryType::PhoneCall, {Refused, Refused, Refused, Move}},
    };
    // The pane's value is the index, so each row must keep the order of DailyPane. A type without
    // a row, such as an expense, is refused.
    return effects.contains(type) ? effects.at(type)[static_cast<int>(spot.pane)] : Refused;
}

Result DropOnDaily(OXDatabase& database, const ShownEntry& dropped, const DailySpot& spot)
{
    // The same check as during the drag, so the helpers below need not deal with refused
    // combinations.
    if (DailyDropEffect(spot, dropped.type) == DropEffect::Refused)
        return Result::Cancelled;
    if (spot.pane == DailyPane::Schedule)
        return DropOnSchedule(database, dropped, spot);
    if (spot.pane == DailyPane::WorkRecord)
        return DropOnWorkRecord(database, dropped, spot.date);
    return DropOnDueList(database, dropped, spot);
}

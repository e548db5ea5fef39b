/*
 * Gathers the keys of the entries that a list report prints, one for each row. CollectorOf maps
 * the style and choices to a kind of collector, and RowsOf decides whether that collector is read
 * between two days or with one row for each entry. The range is state of the collector, so the
 * order of setting, reading and clearing it matters.
 */
#include "print/reports/ListRows.h"

#include "engine/query/OXEntryCollector.h"

namespace {

using Rows = std::vector<OXKey>;

struct ListSource {
    PrintStyle style;
    /// The first row of a style is also for the choices that have none.
    IncludeChoice include;
    CollectorKind kind;
};

constexpr ListSource ListSources[] = {
    {PrintStyle::TaskList, IncludeChoice::UnfinishedByDate, CollectorKind::TasksByDate},
    {PrintStyle::TaskList, IncludeChoice::UnfinishedByPriority, CollectorKind::TasksByPriority},
    {PrintStyle::TaskList, IncludeChoice::Finished, CollectorKind::FinishedTasks},
    {PrintStyle::MessagesList, IncludeChoice::Incoming, CollectorKind::IncomingMessages},
    {PrintStyle::MessagesList, IncludeChoice::History, CollectorKind::MessageHistory},
    {PrintStyle::MessagesList, IncludeChoice::Outgoing, CollectorKind::OutgoingMessages},
    {PrintStyle::PhoneLog, IncludeChoice::Incoming, CollectorKind::IncomingCalls},
    {PrintStyle::PhoneLog, IncludeChoice::AllCalls, CollectorKind::PhoneCalls},
    {PrintStyle::PhoneLog, IncludeChoice::Outgoing, CollectorKind::OutgoingCalls},
    {PrintStyle::Expenses, IncludeChoice::Unsubmitted, CollectorKind::UnsubmittedExpenses},
    {PrintStyle::Expenses, IncludeChoice::Submitted, CollectorKind::SubmittedExpenses},
    {PrintStyle::ScheduleList, {}, CollectorKind::Schedule},
    {PrintStyle::Timeline, {}, CollectorKind::Dated},
};

/// Highlighted entries are printed whatever folder they are in.
constexpr std::pair<PrintStyle, CollectorKind> SelectionSources[] = {
    {PrintStyle::MessagesList, CollectorKind::AllByModification},
    {PrintStyle::PhoneLog, CollectorKind::PhoneCalls},
    {PrintStyle::Expenses, CollectorKind::Expenses},
};

CollectorKind CollectorOf(const ReportParams& params)
{
    // Notes are settled before the selection is looked at, so highlighted notes still follow the
    // chosen sort.
    if (params.style == PrintStyle::NotesList)
        return params.sortBy == SortChoice::FollowUpDate ? CollectorKind::NotesByFollowUp
                                                         : CollectorKind::NotesByPosition;
    for (const auto& [style, kind] : SelectionSources) {
        if (style == params.style && params.rangeKind == RangeKind::Selected)
            return kind;
    }
    // The first row of the style is taken at once, and an exact match further down replaces it.
    // Submitted expenses first find UnsubmittedExpenses, then SubmittedExpenses; a phone log with
    // a choice not in its rows stays with IncomingCalls. Moving rows within a style can therefore
    // change its default.
    std::optional<CollectorKind> found;
    for (const ListSource& source : ListSources) {
        if (source.style == params.style && (!found || source.include == params.include))
            found = source.kind;
    }
    return found.value_or(params.rangeKind == RangeKind::FromTo ? CollectorKind::Dated
                                                                : CollectorKind::AllByModification);
}

/// A series may have no end, so it gets a row for its first day only.
Rows OneRowEach(const OXEntryCollector& collector)
{
    // Kept in a variable so that what Open returns lives until all the keys are read.
    const auto held = collector.Open();
    Rows rows;
    // The number of rows so far is also the next index, and the first index without a key ends the
    // loop.
    while (const std::optional<OXKey> key = collector.KeyAtIndex(static_cast<int>(rows.size())))
        rows.push_back(*key);
    return rows;
}

Rows RowsBetween(OXEntryCollector& collector, PackedDateTime first, PackedDateTime last)
{
    // The range stays set after the rows are returned; a caller that goes on to read without
    // limits has to clear it.
    collector.SetRange(first, last);
    return collector.AllRows();
}

/// Everything from that day on, with the days of a series for one year.
Rows TimelineRows(OXEntryCollector& collector, PackedDateTime first)
{
    // The year includes its first day, so it ends a day before the same date: from 1 March 2024 it
    // runs to 28 February 2025.
    const PackedDateTime lastInFull = first.AddMonths(MonthsPerYear).AddDays(-1);
    Rows rows = RowsBetween(collector, first, lastInFull);
    collector.ClearRange();
    // This pass meets the entries of the first year again, so only keys dated after its last day
    // are added. A series that began earlier has its single row on its first day and is not
    // repeated either.
    std::ranges::copy_if(OneRowEach(collector), std::back_inserter(rows),
                         [lastInFull](const OXKey& key) { return DateCompare(key.date, lastInFull) > 0; });
    return rows;
}

Rows RowsOf(OXEntryCollector& collector, const ReportParams& params, const ReportEntries& entries)
{
    constexpr PrintStyle CalendarStyles[] = {PrintStyle::ScheduleList, PrintStyle::Timeline, PrintStyle::GlobalList,
                                             PrintStyle::PhoneLog, PrintStyle::Expenses};
    const PackedDateTime first = entries.FirstDay();
    // GlobalList has no row in ListSources; with this range CollectorOf gives it the Dated
    // collector.
    if (params.rangeKind == RangeKind::FromTo && std::ranges::count(CalendarStyles, params.style) > 0)
        return RowsBetween(collector, first, entries.LastDay());
    // A schedule without a chosen range is still read between two days, from 5 May to 5 June for
    // example, because a series may go on without end.
    if (params.rangeKind == RangeKind::All && params.style == PrintStyle::ScheduleList)
        return RowsBetween(collector, first, first.AddMonths(1));
    if (params.rangeKind == RangeKind::All && params.style == PrintStyle::Timeline)
        return TimelineRows(collector, first);
    return OneRowEach(collector);
}

} // namespace

Fallible<std::vector<OXKey>> GatherListRows(const ReportParams& params, const ReportEntries& entries)
{
    OXEntryCollector collector(CollectorOf(params), params.query);
    Rows rows = RowsOf(collector, params, entries);
    // Asked only after the reading, since a failure during it would not show earlier.
    KV_TRY(collector.Status());
    return rows;
}

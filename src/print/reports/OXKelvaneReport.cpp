/*
 * Prints organizer pages, one period at a time, from the first day of the entries to the last. The
 * overload of FormatItems without arguments walks the days, weeks or months and hands each to the
 * page class for the style. That page gets this report as its source of data: the other overload
 * reads the keys of a section from the collector kept for it, sorts to-do items and turns each
 * entry into a ReportItemRecord. An overdue list, if asked for, comes before the first page.
 */
#include "print/reports/OXKelvaneReport.h"

#include "engine/OXDatabase.h"
#include "engine/entry/EntryFormatting.h"
#include "engine/format/Formatting.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/record/EntrySummary.h"
#include "engine/tables/NameTable.h"
#include "engine/tables/OXHolidayList.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Clock.h"
#include "print/reports/EntryTexts.h"
#include "report/organizer/DailyPage.h"
#include "report/organizer/MonthlyPage.h"
#include "report/organizer/PageParts.h"
#include "report/organizer/WeeklyPage.h"
#include "ui/KVPreferences.h"
#include "viewkit/render/OXOutputEntry.h"

namespace {

// A section must be listed here before a page asks for it, as the lookup in FormatItems throws for
// one without a collector.
constexpr std::pair<Section, CollectorKind> SectionCollectors[] = {
    {Section::Appointment, CollectorKind::TimedSchedule}, {Section::ToDo, CollectorKind::ToDo},
    {Section::Diary, CollectorKind::TasksAndCalls},       {Section::Expense, CollectorKind::Expenses},
    {Section::Upcoming, CollectorKind::Upcoming},
};

/// Events first, then the rest by day and priority; what has no date comes last.
void SortToDo(std::vector<OXKey>& keys)
{
    // False sorts before true, so the two tests put schedule entries and dated keys in front. The
    // minus sign puts a higher tieBreak first, and the stable sort keeps the collector's order
    // among equals.
    std::ranges::stable_sort(keys, {}, [](const OXKey& key) {
        return std::tuple(key.type != EntryType::Schedule, !key.date.HasDate(), key.date.StartOfDay(), -key.tieBreak);
    });
}

// A multi-day entry stays an event even with a start time, and a single day without a time is an
// event too. Only a timed single day becomes an appointment, whose lead is its start, with a dash
// and the end if it has one.
void DescribeSchedule(const EntryRecord& record, ReportItemRecord& item)
{
    item.kind = ItemKind::Event;
    if (record.IsMultiDay()) {
        item.lastDay = record.rangeEnd.StartOfDay();
    } else if (item.date.HasTime()) {
        item.kind = ItemKind::Appointment;
        item.endMinute = record.EndMinute();
        item.lead = ShortTime(item.date.Minute());
        if (item.endMinute != NoTime)
            item.lead += u'–' + ShortTime(item.endMinute);
    }
}

void DescribeTask(const EntryRecord& record, ReportItemRecord& item)
{
    item.kind = record.finished ? ItemKind::FinishedTask : ItemKind::OpenTask;
    // The priority is shown for open tasks only; the elapsed time below does not depend on that.
    if (record.priority != EntryHeader::NoPriority && !record.finished)
        item.lead = FormatEntryField(record.priority);
    if (record.timing.Elapsed(DateToday()) > 0)
        item.figure = FormatElapsed(record.timing);
}

} // namespace

OXKelvaneReport::OXKelvaneReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback)
    : OXReport(params, feedback)
    , m_pageEntries(params, NoFeedback())
{
    for (const auto& [section, kind] : SectionCollectors)
        m_collectors[section] = std::make_unique<OXEntryCollector>(kind, params.query);
}

// Defined here, where OXEntryCollector is a complete type, because destroying the unique_ptrs in
// m_collectors needs it.
OXKelvaneReport::~OXKelvaneReport() = default;

DaySpan OXKelvaneReport::PeriodOf(PackedDateTime day) const
{
    if (m_params.style == PrintStyle::Daily)
        return {day, day};
    if (m_params.style == PrintStyle::Monthly)
        return {day.StartOfMonth(), day.EndOfMonth()};
    // With weeks starting on Monday, Wednesday the 14th gives Monday the 12th to Sunday the 18th,
    // six days on.
    const PackedDateTime first = day.StartOfWeek(Preferences().GetFirstDayOfWeek());
    return {first, first.AddDays(DaysPerWeek - 1)};
}

QString OXKelvaneReport::StatusOf(DaySpan period) const
{
    const QString date = FormatDate(period.first);
    if (m_params.style == PrintStyle::Daily)
        return "Formatting " + date;
    return (m_params.style == PrintStyle::Weekly ? "Formatting week starting " : "Formatting month starting ") + date;
}

Result OXKelvaneReport::FormatItems()
{
    // The start is moved back to the beginning of its period, so a monthly report from the 10th
    // opens with the 1st. The last period is likewise handed over whole.
    const DaySpan range{PeriodOf(m_entries.FirstDay()).first, m_entries.LastDay()};
    if (m_params.printOverdueSection)
        KV_TRY(PrintOverdue(range.first));
    for (DaySpan period = PeriodOf(range.first);; period = PeriodOf(period.last.AddDays(1))) {
        m_feedback.Begin(StatusOf(period));
        if (!m_feedback.Step(DaysBetween(range.first, period.first), DaysBetween(range.first, range.last)))
            return Result::Cancelled;
        KV_TRY(PrintPeriod(period));
        if (DateCompare(period.last, range.last) >= 0)
            return Result::Ok;
    }
}

Result OXKelvaneReport::PrintPeriod(DaySpan period)
{
    if (m_params.style == PrintStyle::Daily)
        return DailyPage(m_document, *this, period).Print();
    if (m_params.style == PrintStyle::Weekly)
        return WeeklyPage(m_document, *this, period).Print();
    return MonthlyPage(m_document, *this, period).Print();
}

Result OXKelvaneReport::PrintOverdue(PackedDateTime firstDay)
{
    // One day is asked for, the one before the report's first day or before today, whichever is
    // earlier: starting on the 10th with today the 5th, it is the 4th. A report on future days
    // thus does not ask about days still to come.
    const PackedDateTime dayBefore = std::min(firstDay, DateToday().StartOfDay()).AddDays(-1);
    Fallible<ReportItems> items = FormatItems(Section::ToDo, {dayBefore, dayBefore});
    KV_TRY(items.Status());
    std::erase_if(*items,
                  [](const ReportItemRecord& item) { return item.kind == ItemKind::Event || !item.date.HasDate(); });
    FormatOverdue(m_document, std::move(*items));
    return Result::Ok;
}

Fallible<ReportItems> OXKelvaneReport::FormatItems(Section section, DaySpan days)
{
    OXEntryCollector& collector = *m_collectors.at(section);
    collector.SetRange(days.first, days.last);
    std::vector<OXKey> keys = collector.AllRows();
    // AllRows returns no status of its own, so the collector is asked before the keys are used.
    KV_TRY(collector.Status());
    if (section == Section::ToDo)
        SortToDo(keys);

    ReportItems items;
    KV_TRY(m_pageEntries.ForEach(keys, [&](const OXOutputEntry& entry) {
        items.push_back(FormatEntry(entry));
        return Result::Ok;
    }));
    return items;
}

QStringList OXKelvaneReport::HolidaysOn(PackedDateTime day) const
{
    QStringList names;
    for (const Holiday* holiday : Database().Holidays().HolidaysOn(day))
        names << holiday->name;
    return names;
}

QString OXKelvaneReport::ItemText(const EntryRecord& record) const
{
    const bool inFull = m_params.amountOfText == AmountOfText::All || m_params.amountOfText > 0;
    const QString text = FlatText(DescribeEntry(record, inFull)).replace("\n\n", "\n");
    if (record.type == EntryType::Address)
        return JoinNonEmpty({FormatAddressSummary(record.address), inFull ? text : QString()}, "\n");
    if (record.type == EntryType::Expense)
        return JoinNonEmpty({Database().ExpenseTypes().GetName(record.expenseType), text}, ": ");
    return text;
}

ReportItemRecord OXKelvaneReport::FormatEntry(const OXOutputEntry& entry) const
{
    const EntryRecord& record = entry.Record();
    ReportItemRecord item{.id = record.id, .date = ListedDate(entry), .text = ItemText(record)};
    if (!m_params.excludeAssignees)
        item.assignees = Database().WhoCat().FormatAssignment(record, AssignmentText::PlannerAssignees);
    // An assignment text of "None" is dropped, so the item looks the same as with assignees
    // excluded.
    if (item.assignees == "None")
        item.assignees.clear();

    if (record.type == EntryType::Schedule)
        DescribeSchedule(record, item);
    else if (record.type == EntryType::Task)
        DescribeTask(record, item);
    else if (record.type == EntryType::Expense)
        item.figure = FormatMoney(record.amount);
    else if (record.type == EntryType::PhoneCall && record.callMinutes > 0)
        item.figure = FormatDuration(record.callMinutes);
    return item;
}

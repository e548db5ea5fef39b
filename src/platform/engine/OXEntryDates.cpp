// The operations of OXEntry that tell when an entry takes place.
#include "engine/OXEntry.h"

#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "os/Clock.h"

// Works out on which days an entry takes place, without changing it. A single entry is answered
// from entryDate, a series from the rule built with the database's calendar. StartDate is the
// centre: EndDate repeats it for all but multi-day events, and OccurrenceFor falls back on it when
// neither the batch nor the view names a fitting day.
bool OXEntry::IsOccurrence(PackedDateTime day) const
{
    if (!m_record.IsSeries())
        return day.HasDate() && IsSameDay(day, m_record.entryDate);
    return m_record.Rule(m_database->Calendar()).OccursOn(day.ToQDate());
}

PackedDateTime OXEntry::StartDate() const
{
    if (!m_record.IsSeries())
        return m_record.entryDate;
    if (IsMultiDay())
        return m_record.rangeBegin.WithMinute(NoTime);

    // A task stays pending until it is finished, though not from before it was entered. An appointment passes.
    PackedDateTime from = DateToday();
    // With today 20 March, a weekly task entered on 3 March without a begin date is searched from
    // 3 March, so a missed occurrence still shows. An appointment is searched from 20 March.
    if (Type() != EntryType::Schedule && !IsSameDay(m_record.rangeBegin, NoBeginDate))
        from = m_record.rangeBegin;
    else if (Type() != EntryType::Schedule && m_record.created.HasDate())
        from = m_record.created;

    const RecurrenceRule rule = m_record.Rule(m_database->Calendar());
    // A series that is over has nothing pending and gives its last day. If the rule has no last
    // day either, entryDate is used.
    const QDate pending = rule.OnOrAfter(from.ToQDate());
    const QDate day = pending.isValid() ? pending : rule.Last();
    return day.isValid() ? PackedDateTime::FromQDate(day, m_record.entryDate.Minute()) : m_record.entryDate;
}

PackedDateTime OXEntry::EndDate() const
{
    return IsMultiDay() ? m_record.rangeEnd.WithMinute(NoTime) : StartDate();
}

std::optional<int> OXEntry::GetMaxNoticeDays() const
{
    if (!m_record.IsRecurring())
        return std::nullopt;

    // The length of the period, as AdvanceNotice::NominalDays counts it.
    constexpr int MonthsPerQuarter = 3;
    switch (m_record.recurrence.Period()) {
    case PeriodClass::BiWeekly:
        return AdvanceNotice{2, DateUnit::Week}.NominalDays();
    case PeriodClass::Monthly:
        return AdvanceNotice{1, DateUnit::Month}.NominalDays();
    case PeriodClass::Quarterly:
        return AdvanceNotice{MonthsPerQuarter, DateUnit::Month}.NominalDays();
    case PeriodClass::Yearly:
        return AdvanceNotice{1, DateUnit::Year}.NominalDays();
    default:
        // The remaining periods count as one week, except in a daily series, which allows one day.
        return m_record.recurrence.Kind() == RecurrenceKind::Daily ? 1 : DaysPerWeek;
    }
}

PackedDateTime OXEntry::OccurrenceFor(const EntryBatch& batch) const
{
    // The batch's day comes before the day shown in the view, and each is used only if the entry
    // occurs on it.
    if (batch.day.HasDate() && IsOccurrence(batch.day))
        return batch.day;
    const auto viewDate = batch.useViewDate ? m_database->Listener().GetActiveViewDate() : std::nullopt;
    return viewDate && IsOccurrence(*viewDate) ? *viewDate : StartDate();
}

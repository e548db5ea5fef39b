/*
 * Turns a series' rule into dated rows: the rule gives the day, and RowOn puts it on a copy of the
 * series' key, keeping the key's minute.
 */
#include "engine/query/ListedSeries.h"

namespace {

std::optional<OXKey> RowOn(OXKey key, QDate day)
{
    if (!day.isValid())
        return std::nullopt;
    key.date = PackedDateTime::FromQDate(day, key.date.Minute());
    key.occurrence = true;
    return key;
}

} // namespace

std::optional<OXKey> ListedSeries::FirstRow() const
{
    return RowOn(key, rule.First());
}

std::optional<OXKey> ListedSeries::RowOnOrAfter(PackedDateTime day) const
{
    // Past the span the answer is none without asking the rule.
    return day > span.last ? std::nullopt : RowOn(key, rule.OnOrAfter(day.ToQDate()));
}

std::optional<OXKey> ListedSeries::RowOnOrBefore(PackedDateTime day) const
{
    return day < span.first ? std::nullopt : RowOn(key, rule.OnOrBefore(day.ToQDate()));
}

void ListedSeries::AddRows(const DayRange& days, std::vector<OXKey>& rows) const
{
    if (!span.Overlaps(days))
        return;
    const QDate last = days.last.ToQDate();
    for (QDate day = rule.OnOrAfter(days.first.ToQDate()); day.isValid() && day <= last;) {
        rows.push_back(*RowOn(key, day));
        // For days 1 to 10 and occurrences on 3 and 10, the rule is asked from 4 after the first
        // row; at 10 the invalid date ends the loop.
        day = day < last ? rule.OnOrAfter(day.addDays(1)) : QDate();
    }
}

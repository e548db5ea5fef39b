/*
 * Works out where a view goes next, either by a fixed step for a command or by a search for the
 * nearest entry. The search turns the view's type and date into a first and last day, and starts
 * from the edge that lies in the chosen direction.
 */
#include "viewkit/ViewDates.h"

#include "engine/query/OXEntryCollector.h"
#include "os/Clock.h"

namespace {

struct Page {
    PackedDateTime firstDay;
    PackedDateTime lastDay;
};

Page PageShown(ViewType type, PackedDateTime date)
{
    if (type == ViewType::MonthlyPlanner)
        return {date.StartOfMonth(), date.EndOfMonth()};
    if (type == ViewType::WeeklyPlanner) {
        // Its page runs from Monday to Sunday, wherever the user's week begins.
        const PackedDateTime monday = date.StartOfWeek(Weekday::Monday);
        // Both ends belong to the page: from Monday the 3rd, six days on is Sunday the 9th.
        return {monday, monday.AddDays(DaysPerWeek - 1)};
    }
    return {date, date};
}

} // namespace

PackedDateTime NavigationTarget(PackedDateTime from, Command command)
{
    switch (command) {
    case Command::MonthBack:
        return from.AddMonths(-1);
    case Command::WeekBack:
        return from.AddDays(-DaysPerWeek);
    case Command::Today:
        return DateToday();
    case Command::WeekForward:
        return from.AddDays(DaysPerWeek);
    case Command::MonthForward:
        return from.AddMonths(1);
    default:
        return from;
    }
}

std::optional<PackedDateTime> FindEntryDate(const KVViewQuery& query, ViewType type, PackedDateTime viewDate,
                                            Direction direction)
{
    const Page page = PageShown(type, viewDate);
    const bool forward = direction == Direction::Forward;
    // Starting at the edge passes over entries already on the page: for 15 March in a monthly
    // planner, forward starts at the end of 31 March, backward at the start of 1 March.
    const OXKey edge = forward ? OXKey::EndOfDay(page.lastDay) : OXKey::StartOfDay(page.firstDay);
    const std::optional<OXKey> found = OXEntryCollector(CollectorKind::Dated, query).NextEntry(edge, direction);
    if (!found || !found->date.HasDate())
        return std::nullopt;
    return found->date.StartOfDay();
}

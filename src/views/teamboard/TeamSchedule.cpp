/*
 * Turns a search by assignee into a list of attendees and answers, for a given day, when they are
 * busy. GatherBusyTime fills the list first and then the days, and both share one order: the
 * second index into m_days is the attendee's place in m_attendees. Exclusions are kept apart from
 * the list, so they outlast a new gathering, and a toggle takes effect without one because DayOf
 * filters on reading.
 */
#include "views/teamboard/TeamSchedule.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"

WhoCatBitSet ExpandGroups(const OXDatabase& database, const WhoCatBitSet& assignees)
{
    // The groups' members are joined in first; keeping only the two name parts then drops the
    // groups themselves.
    const WhoCatBitSet all = assignees | database.WhoCat().MembersOf(WhoCatFamily::Assignees, assignees);
    return all.Only(WhoCatPart::SharedNames) | all.Only(WhoCatPart::PersonalNames);
}

TeamSchedule::TeamSchedule(OXDatabase& database)
    : m_query(database)
    , m_collector(m_query)
{
}

void TeamSchedule::GatherBusyTime(const SearchCriteria& search, PackedDateTime firstDay, int dayCount)
{
    FillAttendeeList(search.assignees);
    m_query.Search() = search;
    // The people go to the collector as items instead, so the query keeps just the other criteria.
    m_query.Search().assignees.reset();

    std::vector<OXWhoCatItem> items;
    for (const OXAttendee& attendee : m_attendees)
        items.push_back(attendee.item);
    const auto days = m_collector.GatherBusyTime(items, firstDay, dayCount);
    m_status = days.Status();
    m_firstDay = firstDay;
    // After a failure the days are empty, so DayOf returns an empty BusyDay for each date. Only
    // Status tells this from free time.
    m_days = days ? *days : OXOpentimeCollector::Days();
}

void TeamSchedule::FillAttendeeList(const std::optional<MemberCriterion>& criterion)
{
    const OXDatabase& database = m_query.Database();
    WhoCatBitSet wanted;
    if (criterion)
        wanted = ExpandGroups(database, criterion->selected);
    // Groups are expanded before the set is inverted, so excluding a group excludes its members
    // too. The inverted set also holds slots without a name, which the mask with InUse removes.
    // Without a criterion the set stays empty.
    if (criterion && criterion->match == BooleanOperator::Not)
        wanted = ~wanted;
    wanted &= database.WhoCat().InUse(WhoCatFamily::Assignees);

    m_attendees.clear();
    m_attendeeSet = {};
    for (const WhoCatPart part : {WhoCatPart::SharedNames, WhoCatPart::PersonalNames}) {
        m_attendeeSet |= wanted.Only(part);
        for (const OXWhoCatItem& item : database.WhoCat().ItemsOf(WhoCatFamily::Assignees, wanted.Only(part)))
            m_attendees.push_back({item, database.WhoCat().GetName(item)});
    }
    MarkIncluded();
}

void TeamSchedule::MarkIncluded()
{
    for (OXAttendee& attendee : m_attendees)
        attendee.included = !attendee.item.IsIn(m_excluded);
}

std::optional<WhoCatBitSet> TeamSchedule::PeopleOf(const TeamColumn& column) const
{
    if (column.attendee)
        return column.attendee->AsSet();
    return m_attendees.empty() ? std::nullopt : std::optional(m_attendeeSet);
}

void TeamSchedule::ToggleAttendee(int attendee)
{
    const OXAttendee& toggled = m_attendees[attendee];
    // The flag still has its old value here: an included attendee enters the excluded set, and
    // MarkIncluded then updates the flags.
    m_excluded.Set(toggled.item.kind.part, toggled.item.slot, toggled.included);
    MarkIncluded();
}

void TeamSchedule::IncludeAll()
{
    m_excluded = {};
    MarkIncluded();
}

BusyDay TeamSchedule::DayOf(int attendee, PackedDateTime day) const
{
    // With seven days gathered from the 10th, the 12th gives index 2, while the 9th gives -1 and
    // the 17th gives 7, both outside.
    const int index = DaysBetween(m_firstDay, day);
    const bool gathered = index >= 0 && index < std::ssize(m_days);
    return gathered && m_attendees[attendee].included ? m_days[index][attendee] : BusyDay();
}

SliceMap TeamSchedule::UsedTime(PackedDateTime day) const
{
    SliceMap used;
    for (int attendee = 0; attendee < AttendeeCount(); ++attendee)
        used |= DayOf(attendee, day).busy;
    return used;
}

std::array<int, SlicesPerDay> TeamSchedule::BusyCounts(PackedDateTime day) const
{
    std::array<int, SlicesPerDay> counts{};
    for (int attendee = 0; attendee < AttendeeCount(); ++attendee) {
        const SliceMap busy = DayOf(attendee, day).busy;
        for (int slice = 0; slice < SlicesPerDay; ++slice)
            counts[slice] += busy[slice];
    }
    return counts;
}

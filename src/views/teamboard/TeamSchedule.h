// The attendees of the TeamBoard, and their busy time on the days that it shows.
#pragma once

#include "engine/query/KVViewQuery.h"
#include "engine/query/OXOpentimeCollector.h"
#include "views/teamboard/TeamSelection.h"

struct OXAttendee {
    OXWhoCatItem item;
    QString name;
    /// Whether the attendee counts in the used time, and is given new entries.
    bool included = true;
};

/// The names in a set, with the members of its groups in place of the groups.
WhoCatBitSet ExpandGroups(const OXDatabase& database, const WhoCatBitSet& assignees);

/// Days are asked for by date, so that one which has not been gathered never shows another's time.
class TeamSchedule {
public:
    explicit TeamSchedule(OXDatabase& database);

    /// Takes the attendees from the search by assignee. Its other criteria choose the entries that count.
    void GatherBusyTime(const SearchCriteria& search, PackedDateTime firstDay, int dayCount);
    /// After a failure nothing is known to be busy, and nothing may be taken for free.
    Result Status() const { return m_status; }
    /// The search without its assignees.
    KVViewQuery& EntryQuery() { return m_query; }

    /// The shared assignees, then the personal ones.
    const std::vector<OXAttendee>& Attendees() const { return m_attendees; }
    int AttendeeCount() const { return static_cast<int>(m_attendees.size()); }
    const WhoCatBitSet& AttendeeSet() const { return m_attendeeSet; }
    WhoCatBitSet IncludedSet() const { return m_attendeeSet.Without(m_excluded); }
    /// The column's attendee or all of them, included or not. Nothing when there are no attendees.
    std::optional<WhoCatBitSet> PeopleOf(const TeamColumn& column) const;
    void ToggleAttendee(int attendee);
    void IncludeAll();

    /// Empty for an attendee who is not included.
    BusyDay DayOf(int attendee, PackedDateTime day) const;
    /// When any included attendee is busy.
    SliceMap UsedTime(PackedDateTime day) const;
    /// How many of them are, for each slice.
    std::array<int, SlicesPerDay> BusyCounts(PackedDateTime day) const;

private:
    void FillAttendeeList(const std::optional<MemberCriterion>& criterion);
    void MarkIncluded();

    KVViewQuery m_query;
    OXOpentimeCollector m_collector;
    std::vector<OXAttendee> m_attendees;
    WhoCatBitSet m_attendeeSet;
    WhoCatBitSet m_excluded;
    PackedDateTime m_firstDay;
    OXOpentimeCollector::Days m_days;
    Result m_status = Result::Ok;
};

/*
 * Builds the sets of items that a list may offer, merges a list's selection into the former set,
 * and works out the mark beside a recipient. The named filters start from the user tables or from
 * a full set and then switch single users off or on.
 */
#include "engine/whocat/OXWhoCatFilter.h"

#include "engine/OXDatabase.h"
#include "engine/record/EntryHeader.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"

OXWhoCatFilter::OXWhoCatFilter(const WhoCatBitSet& passing)
    : m_passing(passing)
{
}

OXWhoCatFilter OXWhoCatFilter::Users(const OXDatabase& database)
{
    const WhoCatBitSet userGroups = database.WhoCat().Table(SharedAssigneeNames.Partner()).UserBits();
    return OXWhoCatFilter(database.Users().AllUsers() | userGroups);
}

OXWhoCatFilter OXWhoCatFilter::MailTo(const OXDatabase& database, const EntryHeader& entry)
{
    OXWhoCatFilter filter = Users(database);
    filter.m_passing.SetUser(entry.rights.owner, false);
    filter.m_passing.SetUser(GuestUser, false);
    return filter;
}

OXWhoCatFilter OXWhoCatFilter::SchedAssignment(const OXDatabase& database)
{
    // The filter starts with everything passing, so groups, resources and categories stay; only
    // the bits of existing users are decided here.
    OXWhoCatFilter filter;
    for (int user : database.Users().AllUsers().Users())
        filter.m_passing.SetUser(user, database.Users().CanSchedule(user));
    return filter;
}

WhoCatBitSet OXWhoCatFilter::Merge(const WhoCatBitSet& selection, const WhoCatBitSet& former) const
{
    // With {1, 2} passing, a former set {1, 5} and the selection {2}, the result is {2, 5}: 1 was
    // shown and deselected, while 5 was never shown and is kept.
    return selection | former.Without(m_passing);
}

RecipientMark RecipientMarkOf(const EntryHeader& entry, int user)
{
    if (!entry.delivery.answered.HasUser(user))
        return RecipientMark::None;
    if (entry.type != EntryType::Schedule)
        return RecipientMark::Answered;
    if (entry.delivery.declined.HasUser(user))
        return RecipientMark::Declined;
    return entry.assignees.HasUser(user) ? RecipientMark::Accepted : RecipientMark::Answered;
}

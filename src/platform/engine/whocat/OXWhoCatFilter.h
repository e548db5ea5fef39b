// Decides which assignees or categories a list offers.
#pragma once

#include "engine/values/WhoCatKind.h"

class OXDatabase;
struct EntryHeader;

class OXWhoCatFilter {
public:
    explicit OXWhoCatFilter(const WhoCatBitSet& passing = WhoCatBitSet::All());

    /// Users and user groups.
    static OXWhoCatFilter Users(const OXDatabase& database);
    /// Those, without the entry's owner and the guest.
    static OXWhoCatFilter MailTo(const OXDatabase& database, const EntryHeader& entry);
    /// Everything but the users whom the current user may not schedule.
    static OXWhoCatFilter SchedAssignment(const OXDatabase& database);

    bool Accepts(const OXWhoCatItem& item) const { return item.IsIn(m_passing); }
    /// The set as a list leaves it: the selection, and those former members that the list did not show.
    WhoCatBitSet Merge(const WhoCatBitSet& selection, const WhoCatBitSet& former) const;

private:
    WhoCatBitSet m_passing;
};

/// What a list of recipients shows beside a user.
enum class RecipientMark { None, Answered, Accepted, Declined };

RecipientMark RecipientMarkOf(const EntryHeader& entry, int user);

// What storing an entry needs to know about the users that it names.
#pragma once

#include "engine/record/EntryRecord.h"

class OXDatabase;

/// The users in the set, with the members of its shared groups.
WhoCatBitSet UsersAmong(OXDatabase& database, const WhoCatBitSet& set);
/// Whether the current user may schedule every user in the set.
bool MayScheduleAll(OXDatabase& database, const WhoCatBitSet& assignees);
/// Whether the current user may bring in an entry under that owner's name.
bool MayImportFor(OXDatabase& database, int owner);
/// Empty for a user who gets no external mail.
QString ExternalMailName(OXDatabase& database, int user);

/// Gives a new record the current user's default rights, assignees and categories.
void ApplyUserDefaults(OXDatabase& database, EntryRecord& record);
/// Lets newly assigned users view and modify the entry, and adds them to those notified of a schedule item or task.
void ShareWithAssignees(OXDatabase& database, EntryRecord& record, const WhoCatBitSet& previousAssignees);
/// Lets new recipients view the entry.
void ShareWithRecipients(EntryRecord& record, const WhoCatBitSet& previousRecipients);

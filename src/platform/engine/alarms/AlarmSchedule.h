// Derives the alarms of an entry from its record.
#pragma once

#include "engine/record/EntryRecord.h"

class OXDatabase;
class Transaction;

/// When the entry's alarm first rings at or after that moment.
std::optional<PackedDateTime> NextAlarmTime(const EntryRecord& record, CalendarRules calendar, PackedDateTime from);

/// Sets a user's alarm to that time, or removes it when there is none.
void MoveAlarm(Transaction& transaction, EntryId entry, int user, std::optional<PackedDateTime> due);

/// Brings the alarms in line with a record just written. What a user has snoozed or cleared stays so unless the
/// entry's days or its alarm time have changed.
void UpdateAlarms(OXDatabase& database, Transaction& transaction, const EntryRecord& record, const EntryRecord* before);

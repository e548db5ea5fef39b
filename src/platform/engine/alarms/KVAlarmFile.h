// The current user's pending alarms and urgent messages.
#pragma once

#include "engine/record/EntryType.h"
#include "os/PackedDateTime.h"
#include "os/Result.h"

class OXDatabase;

enum class AlarmKind {
    UrgentMessage = 2,
    Single = 3,
    Recurring = 5,
};

struct AlarmRecord {
    static constexpr char OwnEntry[] = "Self";

    AlarmKind kind = AlarmKind::Single;
    PackedDateTime due;
    EntryId entry = NoEntry;
    EntryType type = EntryType::Schedule;
    /// The day and time of the entry or its occurrence; one without a time has that of its alarm.
    PackedDateTime entryDateTime;
    /// OwnEntry for the user's own entries. Otherwise the sender of an urgent message, or the user whom the alarm is
    /// for.
    QString userName;
    QString text;
};

/// Alarms follow from the entries on every write.
class KVAlarmFile {
public:
    explicit KVAlarmFile(OXDatabase& database);

    /// The earliest alarm, whether or not its time has come.
    std::optional<AlarmRecord> ReadNextDue() const;
    /// False when its series no longer occurs on that day.
    bool AlarmStillDue(const AlarmRecord& alarm) const;
    /// When to look again; PackedDateTime::Latest when there is no alarm.
    PackedDateTime NextCheck() const;

    /// Makes the alarm due again so many minutes from now, at least one.
    Result Snooze(EntryId entry, int minutes);
    /// A series goes on to its next occurrence, unless it is disabled. That lasts until its alarm time is changed.
    Result ClearAlarm(EntryId entry, bool disable = false);
    /// Works out the next alarm of every series again, for all users, after the calendar's settings have changed.
    Result RescheduleSeries();

private:
    OXDatabase& m_database;
};

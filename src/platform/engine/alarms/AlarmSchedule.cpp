/*
 * Keeps the rows of the alarms table in step with their entries. UpdateAlarms finds the users whom
 * a record should alarm, lets ReviseAlarms keep, move or delete the rows they have, and inserts
 * new rows for the rest. In a row, due is the moment to ring and day the occurrence it belongs to;
 * a null due marks an alarm that its user has disabled.
 */
#include "engine/alarms/AlarmSchedule.h"

#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/alarms/KVAlarmFile.h"
#include "engine/entry/EntryPeople.h"
#include "engine/notices/NoticeBoard.h"
#include "engine/sql/Transaction.h"
#include "os/Clock.h"

namespace {

/// The owner and the assigned users, or those who have not yet dealt with an urgent message.
WhoCatBitSet AlarmedUsers(OXDatabase& database, const EntryRecord& record)
{
    // A message alarms only if it is urgent, and then those who still have it in their basket; its
    // alarm fields are not asked.
    if (record.type == EntryType::Message)
        return record.urgent ? record.delivery.inBasket : WhoCatBitSet();
    if (!record.HasAlarm() || record.finished)
        return {};
    return UsersAmong(database, record.assignees) | WhoCatBitSet::OfUser(record.rights.owner);
}

bool RingsAtSameTimes(const EntryRecord& a, const EntryRecord& b)
{
    // Only the day of the entry counts, not its time, because an alarm rings at alarmMinute of
    // that day.
    return IsSameDay(a.entryDate, b.entryDate) && a.alarmMinute == b.alarmMinute && a.recurrence == b.recurrence &&
           a.rangeBegin == b.rangeBegin && a.rangeEnd == b.rangeEnd;
}

AlarmKind KindOf(const EntryRecord& record)
{
    if (record.type == EntryType::Message)
        return AlarmKind::UrgentMessage;
    return record.IsRecurring() ? AlarmKind::Recurring : AlarmKind::Single;
}

// One user's row for an entry, read into memory so that the rows can be changed while looping over
// them.
struct StoredAlarm {
    int user;
    bool disabled;
    PackedDateTime day;
};

std::vector<StoredAlarm> StoredAlarms(SqlConnection& sql, EntryId entry)
{
    std::vector<StoredAlarm> alarms;
    for (SqlStatement rows = sql.Query("SELECT user, due, day FROM alarms WHERE entry = ?", entry); rows.Next();)
        alarms.push_back({rows.Int(0), rows.IsNull(1), rows.DateTime(2)});
    return alarms;
}

/// Removes or moves on the alarms that no longer apply, and gives the users who need no new one.
WhoCatBitSet ReviseAlarms(OXDatabase& database, Transaction& transaction, const EntryRecord& record,
                          const EntryRecord& before, const WhoCatBitSet& users)
{
    const bool sameTimes = RingsAtSameTimes(record, before);
    const CalendarRules calendar = database.Calendar();
    // With unchanged times, everybody alarmed before counts as settled, even without a row.
    // Someone who cleared the alarm is thus not alarmed again when only the text changes.
    WhoCatBitSet settled = sameTimes ? AlarmedUsers(database, before) : WhoCatBitSet();
    for (const auto& [user, disabled, day] : StoredAlarms(database.Sql(), record.id)) {
        // A disabled alarm survives a change of days and falls only with a change of alarm minute.
        // An active one, snoozed or not, needs all times unchanged.
        const bool stays = users.HasUser(user) && (disabled ? record.alarmMinute == before.alarmMinute : sameTimes);
        settled.SetUser(user, stays);
        if (!stays)
            MoveAlarm(transaction, record.id, user, std::nullopt);
        else if (!disabled && record.IsRecurring() && !record.Rule(calendar).OccursOn(day.ToQDate()))
            MoveAlarm(transaction, record.id, user, NextAlarmTime(record, calendar, day));
    }
    return settled;
}

} // namespace

std::optional<PackedDateTime> NextAlarmTime(const EntryRecord& record, CalendarRules calendar, PackedDateTime from)
{
    // A single alarm that lies before the given moment is not made up for.
    if (!record.IsRecurring()) {
        const PackedDateTime due = record.entryDate.WithMinute(record.alarmMinute);
        return due >= from ? std::optional(due) : std::nullopt;
    }
    // If the alarm minute has passed, the search starts a day later: an alarm at 9:00 (540) asked
    // for from 10:00 (600) begins tomorrow, but from 9:00 exactly it begins today.
    const QDate firstDay = from.ToQDate().addDays(record.alarmMinute < from.Minute() ? 1 : 0);
    const QDate day = record.Rule(calendar).OnOrAfter(firstDay);
    if (!day.isValid())
        return std::nullopt;
    return PackedDateTime::FromQDate(day, record.alarmMinute);
}

void MoveAlarm(Transaction& transaction, EntryId entry, int user, std::optional<PackedDateTime> due)
{
    // Only an existing row is updated. Setting due also makes a disabled alarm active again.
    if (due)
        transaction.Execute("UPDATE alarms SET due = ?, day = ? WHERE entry = ? AND user = ?", *due, due->StartOfDay(),
                            entry, user);
    else
        transaction.Execute("DELETE FROM alarms WHERE entry = ? AND user = ?", entry, user);
}

void UpdateAlarms(OXDatabase& database, Transaction& transaction, const EntryRecord& record, const EntryRecord* before)
{
    WhoCatBitSet users = AlarmedUsers(database, record);
    // A new entry has no earlier record, so nobody is settled and all its users get a row.
    if (before)
        users = users.Without(ReviseAlarms(database, transaction, record, *before, users));
    if (users.IsEmpty())
        return;

    const AlarmKind kind = KindOf(record);
    const PackedDateTime now = DateToday();
    // An urgent message is due at once; other alarms wait for their next time, and without one no
    // row is made.
    const auto due = kind == AlarmKind::UrgentMessage ? now : NextAlarmTime(record, database.Calendar(), now);
    if (!due)
        return;
    for (const int user : users.Users())
        transaction.Execute("INSERT OR REPLACE INTO alarms VALUES (?, ?, ?, ?, ?)", record.id, user, kind, *due,
                            due->StartOfDay());

    // Only the users with new rows are named in the notice.
    database.Notices().Post(transaction, {KVNetMessage::Kind::AlarmTime, record.id, *due, users});
    // The listener hears of the time only after the commit, when the row can be read.
    if (users.HasUser(database.CurrentUser()))
        transaction.AfterCommit([&database, due] { database.Listener().ReportDateTime(*due); });
}

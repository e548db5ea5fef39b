/*
 * Serves the alarms table to the program: finds the current user's earliest alarm, tells when to
 * look again, and snoozes or clears. These act on the current user's rows, while RescheduleSeries
 * goes through those of all users. New times for a series come from NextAlarmTime and are written
 * by MoveAlarm.
 */
#include "engine/alarms/KVAlarmFile.h"

#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/alarms/AlarmSchedule.h"
#include "engine/entry/EntryStore.h"
#include "engine/record/EntrySummary.h"
#include "engine/sql/Transaction.h"
#include "engine/whocat/OXUsers.h"
#include "os/Clock.h"

namespace {

// Negative minutes give a moment in the past, which ClearAlarm uses.
PackedDateTime MinutesFromNow(int minutes)
{
    return PackedDateTime::FromQDateTime(Clock::Now().addDuration(std::chrono::minutes(minutes)));
}

/// An urgent message names its sender. An entry alarm names the user whom it is for, unless that is the entry's owner.
QString AlarmUserName(OXDatabase& database, AlarmKind kind, const OXEntry& entry, int user)
{
    if (entry.Record().rights.owner == user || !database.IsNetwork())
        return AlarmRecord::OwnEntry;
    return kind == AlarmKind::UrgentMessage ? entry.GetCreatorName() : database.Users().GetName(user);
}

} // namespace

KVAlarmFile::KVAlarmFile(OXDatabase& database)
    : m_database(database)
{
}

std::optional<AlarmRecord> KVAlarmFile::ReadNextDue() const
{
    const int user = m_database.CurrentUser();
    // Disabled alarms have a null due and are left out. The entry id settles the order of alarms
    // due at the same minute. The first one is returned even if its time is still to come.
    SqlStatement rows = m_database.Sql().Query(
        "SELECT entry, kind, due, day FROM alarms WHERE user = ? AND due NOT NULL ORDER BY due, entry", user);
    OXEntry entry(m_database);
    if (!rows.Next() || entry.ReadById(rows.Int(0)) != Result::Ok)
        return std::nullopt;

    const EntryRecord& record = entry.Record();
    // An entry without a time of its own is shown at its alarm time. The day comes from the row
    // and not from due, so an alarm snoozed past midnight still names the occurrence it was made
    // for.
    const int minute = record.entryDate.HasTime() ? record.entryDate.Minute() : record.alarmMinute;
    const auto kind = static_cast<AlarmKind>(rows.Int(1));
    return AlarmRecord{.kind = kind,
                       .due = rows.DateTime(2),
                       .entry = record.id,
                       .type = record.type,
                       .entryDateTime = rows.DateTime(3).WithMinute(minute),
                       .userName = AlarmUserName(m_database, kind, entry, user),
                       .text = FormatEntrySummary(record)};
}

bool KVAlarmFile::AlarmStillDue(const AlarmRecord& alarm) const
{
    OXEntry entry(m_database);
    if (entry.ReadById(alarm.entry) != Result::Ok)
        return false;
    // A single alarm or an urgent message needs only an entry that can be read; a recurring one
    // must also still occur at that time.
    return alarm.kind != AlarmKind::Recurring || entry.IsOccurrence(alarm.entryDateTime);
}

PackedDateTime KVAlarmFile::NextCheck() const
{
    // In SQL, min passes over null, so disabled alarms do not count. With no active alarm the
    // answer is the latest possible moment.
    const auto due =
        m_database.Sql().QueryNumber("SELECT min(due) FROM alarms WHERE user = ?", m_database.CurrentUser());
    return due ? PackedDateTime::FromRaw(static_cast<std::uint32_t>(*due)) : PackedDateTime::Latest();
}

Result KVAlarmFile::Snooze(EntryId entry, int minutes)
{
    // Zero or negative minutes become 1, so the alarm does not fall due again at once. The day
    // stays as it was.
    return m_database.Sql().Execute("UPDATE alarms SET due = ? WHERE entry = ? AND user = ?",
                                    MinutesFromNow(qMax(minutes, 1)), entry, m_database.CurrentUser());
}

Result KVAlarmFile::ClearAlarm(EntryId entry, bool disable)
{
    SqlConnection& sql = m_database.Sql();
    const int user = m_database.CurrentUser();
    Transaction transaction(sql);
    // Only a recurring alarm has a later occurrence to move to, so no result here means that the
    // row can simply go.
    const auto day = sql.QueryNumber("SELECT day FROM alarms WHERE entry = ? AND user = ? AND kind = ?", entry, user,
                                     AlarmKind::Recurring);
    if (!day) {
        MoveAlarm(transaction, entry, user, std::nullopt);
    } else if (disable) {
        // The row stays with a null due, by which UpdateAlarms knows that this user wants no more
        // alarms from the series.
        transaction.Execute("UPDATE alarms SET due = NULL WHERE entry = ? AND user = ?", entry, user);
    } else {
        EntryRecord record;
        KV_TRY(LoadEntryRecord(sql, entry, record));
        // After days away, the alarms of the last 24 hours are still worth showing, and older ones are not.
        const PackedDateTime dayOver = PackedDateTime::FromRaw(static_cast<std::uint32_t>(*day)).EndOfDay();
        // The search starts after the cleared day, but at most 1439 minutes back. If Monday's 9:00
        // alarm of a daily entry is cleared on Friday at 12:00, it starts on Thursday at 12:01 and
        // finds Friday 9:00.
        const PackedDateTime from = std::max(dayOver, MinutesFromNow(1 - MinutesPerDay));
        MoveAlarm(transaction, entry, user, NextAlarmTime(record, m_database.Calendar(), from));
    }
    return transaction.Commit();
}

// Computes the pending alarms of all series anew by the present calendar rules, for every user.
Result KVAlarmFile::RescheduleSeries()
{
    SqlConnection& sql = m_database.Sql();
    Transaction transaction(sql);
    std::vector<std::pair<EntryId, int>> alarms;
    // The rows are collected before any is changed, since SQLite does not define what a running
    // query sees of updates to its own table. A null due fails the comparison, so disabled alarms
    // stay disabled.
    for (SqlStatement rows =
             sql.Query("SELECT entry, user FROM alarms WHERE kind = ? AND due > ?", AlarmKind::Recurring, DateToday());
         rows.Next();)
        alarms.emplace_back(rows.Int(0), rows.Int(1));

    for (const auto& [entry, user] : alarms) {
        EntryRecord record;
        KV_TRY(LoadEntryRecord(sql, entry, record));
        // A series with no occurrence left loses its alarm here.
        MoveAlarm(transaction, entry, user, NextAlarmTime(record, m_database.Calendar(), MinutesFromNow(1)));
    }
    // The callback makes its own KVAlarmFile, so it does not depend on this object, and reads the
    // next check from the committed rows.
    transaction.AfterCommit(
        [&database = m_database] { database.Listener().ReportDateTime(KVAlarmFile(database).NextCheck()); });
    return transaction.Commit();
}

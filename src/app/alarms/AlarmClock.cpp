/*
 * Works from ticks: once the time in m_nextAlarm has come, it reads one due alarm, shows it,
 * stores the answer and asks the database for the next time. The alarm's dialog runs its own event
 * loop, so ticks keep arriving during a scan; they then go to the dialog through m_dialog, and
 * m_scanning keeps a second scan from starting. Where ReportDateTime or Reschedule changes
 * m_nextAlarm, the separate alarm program is told as well.
 */
#include "app/alarms/AlarmClock.h"

#include "app/alarms/AlarmProgram.h"
#include "app/alarms/AlarmSignals.h"
#include "app/alarms/OXAlarmDlg.h"
#include "engine/OXDatabase.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/KVPreferences.h"

#include <QScopedValueRollback>

namespace {

/// An alarm that was missed by a day or more is not worth showing any longer.
bool IsCurrent(const AlarmRecord& alarm, PackedDateTime now)
{
    // The limit is strict: an alarm due on the 5th at 9:00 is still shown on the 6th at 8:59, but
    // no longer at 9:00. An urgent message is shown at any age.
    return alarm.kind == AlarmKind::UrgentMessage || alarm.due > now.AddDays(-1);
}

bool ConfirmDisable()
{
    return ShowMessage({"Are you sure you want to disable all future occurrences?", text::ProductTitle,
                        MessageKind::Error, MessageButtons::YesNo}) == Answer::Yes;
}

} // namespace

AlarmClock::AlarmClock(OXDatabase& database)
    : m_database(database)
{
}

void AlarmClock::ReportDateTime(PackedDateTime alarmTime)
{
    // This can only bring the next alarm forward. When an alarm is moved later or removed,
    // Reschedule has to find the new time.
    if (alarmTime >= m_nextAlarm)
        return;
    m_nextAlarm = alarmTime;
    TellAlarmProgram(alarmTime);
}

void AlarmClock::Reschedule()
{
    const PackedDateTime next = KVAlarmFile(m_database).NextCheck();
    // The exchange hands back the old time, so the alarm program hears only of a change.
    if (std::exchange(m_nextAlarm, next) != next)
        TellAlarmProgram(next);
}

void AlarmClock::Tick(std::chrono::milliseconds elapsed)
{
    const PackedDateTime now = DateToday();
    if (m_dialog)
        m_dialog->Tick(elapsed);
    else if (!m_scanning && now >= m_nextAlarm && now != m_quietMinute)
        ScanAlarmFile();
}

void AlarmClock::BringUpAlarm() const
{
    if (m_dialog)
        BringToTop(*m_dialog);
}

void AlarmClock::ScanAlarmFile()
{
    // This outlasts m_dialog: while ConfirmDisable asks its question, m_dialog is null again and
    // this flag alone holds off another scan.
    const QScopedValueRollback scanning(m_scanning, true);
    const PackedDateTime now = DateToday();
    const KVAlarmFile file(m_database);
    const std::optional<AlarmRecord> alarm = file.ReadNextDue();
    bool settled = false;
    if (alarm && alarm->due <= now) {
        const bool shown =
            IsCurrent(*alarm, now) && (alarm->kind != AlarmKind::Recurring || file.AlarmStillDue(*alarm));
        // An alarm that is not shown gets the default response, which clears it without disabling
        // it.
        const Response response = shown ? ShowAlarm(*alarm) : Response{};
        settled = Settle(*alarm, response) == Result::Ok;
        if (response.view) {
            BringToTop(*MainWindow());
            OpenEntry(alarm->entry, alarm->entryDateTime);
        }
    }
    Reschedule();
    // What could not be read or stored now is tried again in the next minute, not at every tick.
    if (const PackedDateTime end = DateToday(); !settled && m_nextAlarm <= end)
        m_quietMinute = end;
}

AlarmClock::Response AlarmClock::ShowAlarm(const AlarmRecord& alarm)
{
    WakeScreenSaver();
    OXAlarmDlg dialog(alarm);
    {
        const QScopedValueRollback ringing(m_dialog, &dialog);
        PlayAlarmSound();
        dialog.exec();
    }
    // The question comes only when the box is ticked. After a No the alarm is cleared, and its
    // later occurrences stay.
    return {dialog.IsSnoozed(), dialog.IsDisabled() && ConfirmDisable(), dialog.WantsView()};
}

Result AlarmClock::Settle(const AlarmRecord& alarm, const Response& response)
{
    KVAlarmFile file(m_database);
    if (response.snooze)
        return file.Snooze(alarm.entry, Preferences().GetAlarmSnoozeInterval());
    return file.ClearAlarm(alarm.entry, response.disable);
}

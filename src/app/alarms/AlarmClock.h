// Raises each alarm when its time has come, and snoozes or clears it as the user answers.
#pragma once

#include "engine/alarms/KVAlarmFile.h"

#include <chrono>

class OXAlarmDlg;

class AlarmClock {
public:
    explicit AlarmClock(OXDatabase& database);

    /// Keeps the earliest of the times that it is told.
    void ReportDateTime(PackedDateTime alarmTime);
    /// Asks the database for the next time.
    void Reschedule();
    /// Forgets the next time, when the database closes.
    void Reset() { m_nextAlarm = PackedDateTime::Latest(); }

    /// Deals with at most one alarm. While that one's dialog is up, a tick only counts its waiting time.
    void Tick(std::chrono::milliseconds elapsed);

    bool IsRinging() const { return m_dialog != nullptr; }
    void BringUpAlarm() const;

private:
    struct Response {
        bool snooze = false;
        bool disable = false;
        bool view = false;
    };

    void ScanAlarmFile();
    Response ShowAlarm(const AlarmRecord& alarm);
    Result Settle(const AlarmRecord& alarm, const Response& response);

    OXDatabase& m_database;
    PackedDateTime m_nextAlarm = PackedDateTime::Latest();
    /// A minute in which a due alarm could not be read or its answer stored. It is looked for again in the next one.
    PackedDateTime m_quietMinute;
    OXAlarmDlg* m_dialog = nullptr;
    bool m_scanning = false;
};

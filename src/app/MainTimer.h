// Everything that follows the clock: the new day, other programs' changes, alarms and the engine's housekeeping.
#pragma once

#include "os/PackedDateTime.h"

#include <QTimer>

class AlarmClock;
class OXDatabase;

class MainTimer : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds Interval{500};

    MainTimer(OXDatabase& database, AlarmClock& alarms);

    void Start() { m_timer.start(Interval); }
    void Stop() { m_timer.stop(); }
    /// One tick's work. It may run an alarm's dialog, during which further ticks arrive.
    void Tick();

signals:
    /// At each tick at which no mouse button is held.
    void Polled();

private:
    void FollowDate();
    void DeliverNotices();
    void RunHousekeeping();

    OXDatabase& m_database;
    AlarmClock& m_alarms;
    QTimer m_timer;
    PackedDateTime m_lastSeenDate;
};

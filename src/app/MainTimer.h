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

    /// From Start to Stop, each tick does its work; a tick outside does nothing.
    void Start();
    void Stop();
    /// One tick's work. It may run an alarm's dialog, during which further ticks arrive.
    void Tick();
    /// Leaves the ticks to whoever calls Tick, as a test does that moves the clock itself: no tick then comes at a
    /// moment that the machine's load decides.
    static void TickOnlyWhenCalled() { s_tickOnlyWhenCalled = true; }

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
    bool m_running = false;
    PackedDateTime m_lastSeenDate;
    static inline bool s_tickOnlyWhenCalled = false;
};

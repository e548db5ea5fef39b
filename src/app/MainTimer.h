// Everything that follows the clock: the new day, other users' changes, alarms and the engine's housekeeping.
#pragma once

#include "engine/record/EntryType.h"
#include "os/PackedDateTime.h"

#include <QTimer>

#include <unordered_set>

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

    /// After a database opened, only later changes of its entries and tables are news.
    void SkipChangesSoFar();
    /// The views have been told of this program's own change of the entry. Other programs' changes reach them at the
    /// next tick.
    void NoteToldChange(EntryId entry);

signals:
    /// At each tick at which no mouse button is held.
    void Polled();

private:
    void FollowDate();
    void FollowChanges();
    void DeliverNotices();
    void RunHousekeeping();
    void FollowTables();

    OXDatabase& m_database;
    AlarmClock& m_alarms;
    QTimer m_timer;
    PackedDateTime m_lastSeenDate;
    qint64 m_tablesGeneration = 0;
    qint64 m_changeStamp = 0;
    /// This program's own changes since the last change stamp that the views have caught up with.
    std::unordered_set<EntryId> m_toldChanges;
    bool m_viewsToDraw = false;
};

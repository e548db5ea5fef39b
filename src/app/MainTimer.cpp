#include "app/MainTimer.h"

#include "app/alarms/AlarmClock.h"
#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/notices/NoticeBoard.h"
#include "engine/tables/StoredTables.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/OXThermoDialogBase.h"

#include <QApplication>

MainTimer::MainTimer(OXDatabase& database, AlarmClock& alarms)
    : m_database(database)
    , m_alarms(alarms)
    , m_lastSeenDate(DateToday())
{
    // Queued, because a timer does not fire while its own slot is running a dialog.
    connect(&m_timer, &QTimer::timeout, this, &MainTimer::Tick, Qt::QueuedConnection);
}

void MainTimer::Tick()
{
    if (!m_timer.isActive() || OXThermoDialogBase::IsWorkInterrupted())
        return;
    FollowDate();
    emit Shell::Instance().Tick();
    if (QApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton))
        return;

    emit Polled();
    if (!m_database.IsOpen())
        return;
    DeliverNotices();
    FollowChanges();
    RunHousekeeping();
    m_alarms.Tick(Interval);
}

void MainTimer::FollowDate()
{
    const PackedDateTime now = DateToday();
    if (IsSameDay(now, std::exchange(m_lastSeenDate, now)))
        return;
    for (View* view : Views().All())
        view->ShowDate(now);
}

void MainTimer::DeliverNotices()
{
    for (const KVNetMessage& notice : m_database.Notices().Poll()) {
        switch (notice.kind) {
        case KVNetMessage::Kind::NewMessage:
            m_database.Listener().NotifyNewMessage(true, notice.entry);
            break;
        case KVNetMessage::Kind::UrgentMessage:
            m_database.Listener().NotifyNewMessage(true, notice.entry);
            // An urgent message rings at once.
            m_alarms.ReportDateTime(DateToday());
            break;
        case KVNetMessage::Kind::AlarmTime:
            m_alarms.ReportDateTime(notice.dateTime);
            break;
        case KVNetMessage::Kind::EntryChanged:
            // FollowChanges finds every changed entry through the database's change stamp.
            break;
        }
    }
}

void MainTimer::SkipChangesSoFar()
{
    m_changeStamp = m_database.ChangeStamp();
    m_toldChanges.clear();
    m_tablesGeneration = m_database.Tables().Generation();
}

void MainTimer::NoteToldChange(EntryId entry)
{
    m_toldChanges.insert(entry);
    // Read before the list, so that a change that comes in between is looked at again at the next tick.
    const qint64 stamp = m_database.ChangeStamp();
    const std::vector<EntryId> changed = m_database.ChangesSince(m_changeStamp);
    if (!std::ranges::all_of(changed, [this](EntryId id) { return m_toldChanges.contains(id); }))
        return;
    // Every change so far is this program's own, so the next tick need not tell the views again, only draw them.
    m_changeStamp = stamp;
    m_toldChanges.clear();
    m_viewsToDraw = true;
    m_alarms.Reschedule();
}

void MainTimer::FollowChanges()
{
    const qint64 stamp = m_database.ChangeStamp();
    const bool othersChanged = stamp != std::exchange(m_changeStamp, stamp);
    if (!othersChanged && !std::exchange(m_viewsToDraw, false))
        return;
    if (othersChanged) {
        m_toldChanges.clear();
        m_alarms.Reschedule();
        BroadcastEntryChange();
    }
    RefreshViews();
}

void MainTimer::RunHousekeeping()
{
    if (QApplication::activeModalWidget())
        return;
    // The engine purges old entries once a day, and otherwise only looks whether others changed the stored tables.
    if (const Result result = m_database.Idle(); result != Result::Busy)
        ReportError(result, "Old entries could not be purged.");
    FollowTables();
}

void MainTimer::FollowTables()
{
    const qint64 generation = m_database.Tables().Generation();
    if (generation == std::exchange(m_tablesGeneration, generation))
        return;
    // New users, assignees or categories, or the database's settings, may change menus, columns and names in sight.
    emit Shell::Instance().DatabaseChanged();
    RefreshViews(true);
}

#include "app/MainTimer.h"

#include "app/alarms/AlarmClock.h"
#include "database/maintenance/OXRebuildDBDlg.h"
#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/notices/NoticeBoard.h"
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
    // Any change of an entry, this program's or another's, may move the next alarm.
    connect(&Changes(), &ChangeFeed::Told, this, [this] { m_alarms.Reschedule(); });
}

void MainTimer::Start()
{
    m_running = true;
    if (!s_tickOnlyWhenCalled)
        m_timer.start(Interval);
}

void MainTimer::Stop()
{
    m_running = false;
    m_timer.stop();
}

void MainTimer::Tick()
{
    if (!m_running || OXThermoDialogBase::IsWorkInterrupted())
        return;
    FollowDate();
    emit Shell::Instance().Tick();
    if (QApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton))
        return;

    emit Polled();
    if (!m_database.IsOpen())
        return;
    DeliverNotices();
    RunHousekeeping();
    // What other programs wrote, found in the change log.
    Changes().Follow();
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
        }
    }
}

void MainTimer::RunHousekeeping()
{
    if (QApplication::activeModalWidget())
        return;
    // The engine purges old entries once a day, and otherwise only looks whether others changed the stored tables.
    const Result result = m_database.Idle();
    if (result == Result::Damaged)
        static_cast<void>(OfferRebuild(m_database.Path()));
    else if (result != Result::Busy)
        ReportError(result, "Old entries could not be purged.");
}

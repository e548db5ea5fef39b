#include "os/SlowWork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

/// How often the waiting main thread looks whether the work has ended.
constexpr int PollMilliseconds = 2;

/// How many EventsDuringSlowWork live; the main thread's alone.
int EventsAllowed = 0;

bool MayHandleEvents()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return EventsAllowed > 0 && application && QThread::currentThread() == application->thread();
}

} // namespace

EventsDuringSlowWork::EventsDuringSlowWork()
{
    ++EventsAllowed;
}

EventsDuringSlowWork::~EventsDuringSlowWork()
{
    --EventsAllowed;
}

void RunSlowWork(const std::function<void()>& work)
{
    if (!MayHandleEvents()) {
        work();
        return;
    }
    // The thread hands back nothing but the end of the work, through the atomic, which the main thread reads; it is
    // joined before anything that the work wrote is used.
    std::atomic<bool> ended = false;
    std::thread thread([&work, &ended] {
        work();
        ended.store(true, std::memory_order_release);
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &ended] {
        if (ended.load(std::memory_order_acquire))
            loop.quit();
    });
    poll.start(PollMilliseconds);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread.join();
}

#include "os/SlowWork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

constexpr int MillisecondsBetweenTicks = 40;

/// How many EventsDuringSlowWork live, and how many RunSlowWork wait while handling events; the main thread's alone.
int EventsAllowed = 0;
int Waiting = 0;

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

bool IsSlowWorkRunning()
{
    return Waiting > 0;
}

void RunSlowWork(const std::function<void()>& work, const std::function<void()>& tick)
{
    if (!MayHandleEvents()) {
        work();
        return;
    }
    // The thread hands back nothing but the end of the work; it is joined before anything that the work wrote is used.
    const std::unique_ptr<QThread> thread(QThread::create([&work] { work(); }));
    QEventLoop loop;
    // Queued, since the thread sends it: it reaches the loop once the loop runs, however soon the work ends, and ends
    // it even where a tick or an event handled meanwhile runs a loop of its own when it comes.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer ticks;
    if (tick) {
        QObject::connect(&ticks, &QTimer::timeout, &loop, tick);
        ticks.start(MillisecondsBetweenTicks);
    }
    {
        const QScopedValueRollback waiting(Waiting, Waiting + 1);
        // What the window has in hand, such as its first paint, is done before the work begins. Work that maps much
        // memory at once, as the password hash does with its 64 MiB, holds the process's address space while the
        // system fills the mapping in, and every block that the window would ask the system for meanwhile (its heap
        // growing, a mapping of its own) would wait for the filling to end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        thread->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The loop also ends early when the program quits; the work is then waited for here.
    thread->wait();
}

#include "os/SlowWork.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Work that waits for the main thread to handle a posted event, for far longer than the main thread needs when it
/// handles events at all; whether that event came, and on which thread the work ran.
struct WaitForTheMainThread {
    std::atomic<bool> handled = false;
    bool seen = false;
    std::thread::id ranOn;

    void Run()
    {
        QTimer::singleShot(0, QCoreApplication::instance(), [this] { handled = true; });
        RunSlowWork([this] {
            ranOn = std::this_thread::get_id();
            for (int wait = 0; wait < 2'000 && !handled; ++wait)
                std::this_thread::sleep_for(10ms);
            seen = handled;
        });
    }
};

TEST(SlowWorkTest, RunsAsideAndLetsTheMainThreadHandleEventsOnlyWhereItsCallerAllows)
{
    {
        WaitForTheMainThread allowed;
        const EventsDuringSlowWork events;
        allowed.Run();
        EXPECT_TRUE(allowed.seen);
        EXPECT_NE(allowed.ranOn, std::this_thread::get_id());
    }

    // Elsewhere the work runs at once on the caller's thread, and the event waits for the caller to return.
    bool ran = false;
    std::thread::id ranOn;
    RunSlowWork([&] {
        ran = true;
        ranOn = std::this_thread::get_id();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(SlowWorkTest, HandlesWhatIsPendingBeforeTheWorkBegins)
{
    const EventsDuringSlowWork events;
    QObject receiver;
    std::atomic<bool> handled = false;
    // Behind a long queue, so that work begun before the queue was handled would start long before the last of it.
    for (int event = 0; event < 50'000; ++event)
        QMetaObject::invokeMethod(
            &receiver, [] {}, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &receiver, [&handled] { handled = true; }, Qt::QueuedConnection);
    bool handledAtTheStart = false;
    RunSlowWork([&] { handledAtTheStart = handled; });
    EXPECT_TRUE(handledAtTheStart);
}

} // namespace

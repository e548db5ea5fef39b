// Work that keeps a thread busy for a tenth of a second or more and touches nothing but its own values, such as hashing
// a password or writing and syncing a file. Where its caller allows it, the work runs on a thread of its own while the
// main thread goes on handling events other than the user's input, so that no window stands still meanwhile; elsewhere
// it runs at once.
#pragma once

#include <functional>

/// Runs the work, and returns once it has ended. The work must not touch the program's database, a widget or any other
/// object of the main thread: only what it captured for itself. While events are handled meanwhile, `tick`, where
/// given, is called on the main thread every few hundredths of a second, to show progress.
void RunSlowWork(const std::function<void()>& work, const std::function<void()>& tick = {});

/// Whether the main thread is handling events while RunSlowWork waits for its work: timers and requests from other
/// programs must then leave the database alone, as in any other interruption of the work.
bool IsSlowWorkRunning();

/// While one lives, RunSlowWork on the main thread handles events until the work has ended. Create it only where
/// whatever those events run may run before the caller goes on: the user's clicks and keys wait until the work ends,
/// but painting, timers and posted events do not.
class EventsDuringSlowWork {
public:
    EventsDuringSlowWork();
    ~EventsDuringSlowWork();
    EventsDuringSlowWork(const EventsDuringSlowWork&) = delete;
    EventsDuringSlowWork& operator=(const EventsDuringSlowWork&) = delete;
};

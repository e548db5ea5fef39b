// Work that takes the processor for a tenth of a second or more and touches nothing but its own values, such as
// hashing a password. Where its caller allows it, the work runs on a thread of its own while the main thread goes on
// handling events other than the user's input, so that no window stands still meanwhile; elsewhere it runs at once.
#pragma once

#include <functional>

/// Runs the work, and returns when it has ended. The work must not touch the program's database, a widget or any other
/// object of the main thread: only what it captured for itself.
void RunSlowWork(const std::function<void()>& work);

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

// The stopwatch that blinks while a task or a phone call is being timed.
#pragma once

#include "controls/OXDogearButton.h"

class TimerSign : public OXDogearButton {
public:
    TimerSign()
        : OXDogearButton("entry/timer", "entry/timer-running", "Timer")
    {
        setObjectName("timerSign");
    }

    /// Called at each tick; the picture changes at every second one.
    void Blink()
    {
        m_halfway = !m_halfway;
        if (!m_halfway)
            ShowOtherImage(!ShowsOtherImage());
    }

    void Rest() { ShowOtherImage(false); }

private:
    bool m_halfway = false;
};

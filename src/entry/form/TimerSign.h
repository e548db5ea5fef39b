// The stopwatch that blinks while a task or a phone call is being timed.
#pragma once

#include "controls/OXDogearButton.h"

/// All signs show the same face. Every dialog that times something moves the blink on at each tick of the main timer,
/// and the face changes at every second move, so several such dialogs blink faster.
class TimerSign : public OXDogearButton {
public:
    TimerSign()
        : OXDogearButton("entry/timer", "entry/timer-running", "Timer")
    {
        setObjectName("timerSign");
    }

    /// Shows the face of the moment.
    void Blink() { ShowOtherImage(s_showsRunning); }
    void Rest() { ShowOtherImage(false); }

    static void MoveBlinkOn()
    {
        if (++s_moves < 2)
            return;
        s_moves = 0;
        s_showsRunning = !s_showsRunning;
    }

private:
    static inline int s_moves = 0;
    static inline bool s_showsRunning = false;
};

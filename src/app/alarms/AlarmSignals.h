// The ways in which an alarm gets the user's attention.
#pragma once

/// The desktop's question sound, or four beeps where that cannot be played.
void PlayAlarmSound();

void WakeScreenSaver();

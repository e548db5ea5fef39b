// How the main window looked when the program last ended.
#pragma once

#include "os/Result.h"

#include <QRect>

inline constexpr char StartupSection[] = "Startup";

struct FrameSettings {
    /// Where the window stands when it is neither maximized nor minimized.
    QRect geometry;
    bool maximized = false;
    /// One of the preferences, so it is not stored from here.
    bool startMinimized = false;
    bool ribbonShown = true;
    bool statusBarShown = true;
    bool helpBalloons = true;
};

/// Without stored settings, or with a place that lies off the screen, the window leaves a margin of a twentieth.
FrameSettings LoadFrameSettings(const QRect& screen);
Result StoreFrameSettings(const FrameSettings& frame);

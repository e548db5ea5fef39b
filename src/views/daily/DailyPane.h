// The four parts of the daily planner.
#pragma once

/// The values are the panes' ids, and are stored with the settings.
enum class DailyPane { Schedule, ToDo, Upcoming, WorkRecord };

inline constexpr int DailyPaneCount = 4;

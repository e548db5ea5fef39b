// The stopwatch that measures a phone call.
#pragma once

#include "controls/parser/ParsedValue.h"

#include <chrono>
#include <optional>

class CallTimer {
public:
    explicit CallTimer(int minutes);

    bool IsRunning() const { return m_runningSince.has_value(); }
    void SetRunning(bool running);

    int WholeMinutes() const;
    qint64 TenthsOfMinutes() const;
    /// Sets the length in tenths of a minute or, after a sign, changes it. It never goes below zero. Refuses a length
    /// whose whole minutes the entry cannot hold, and returns false.
    [[nodiscard]] bool Correct(const IntervalValue& tenths);

private:
    std::chrono::milliseconds Elapsed() const;

    std::chrono::milliseconds m_counted;
    std::optional<std::chrono::milliseconds> m_runningSince;
};

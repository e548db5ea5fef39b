// The calls that ask the user for a time, or for a start and an end. Both give nothing when cancelled.
#pragma once

#include <QRect>
#include <QString>

#include <optional>

class QWidget;

/// In minutes of the day.
struct TimeRange {
    int start = 0;
    int end = 0;

    bool operator==(const TimeRange&) const = default;
};

/// Gives NoTime when the user clears the time. `anchor` is the field's ScreenRect.
std::optional<int> PickTime(QWidget* parent, int minute, const QString& caption, const QRect& anchor = {});

/// A start of NoTime proposes the current time, and an end of NoTime one hour after the start.
std::optional<TimeRange> PickTimeRange(QWidget* parent, TimeRange range, const QRect& anchor = {});

/*
 * Runs a picking dialog at the anchor and turns its outcome into an optional: the chosen value
 * when accepted, else nothing.
 */
#include "controls/time/TimePicking.h"

#include "controls/Placement.h"
#include "controls/time/OXTimeControlDlg.h"
#include "controls/time/TimeRangeDialog.h"
#include "os/Clock.h"

std::optional<int> PickTime(QWidget* parent, int minute, const QString& caption, const QRect& anchor)
{
    OXTimeControlDlg dialog(parent, minute, caption);
    PlaceAtAnchor(dialog, anchor);
    return dialog.Execute() ? std::optional(dialog.Time()) : std::nullopt;
}

std::optional<TimeRange> PickTimeRange(QWidget* parent, TimeRange range, const QRect& anchor)
{
    if (range.start == NoTime)
        range.start = DateToday().Minute();
    // The start is settled first because a missing end is counted from it: a start of 540 gives an
    // end of 600.
    if (range.end == NoTime)
        range.end = range.start + MinutesPerHour;

    TimeRangeDialog dialog(parent, range);
    PlaceAtAnchor(dialog, anchor);
    return dialog.Execute() ? std::optional(dialog.Range()) : std::nullopt;
}

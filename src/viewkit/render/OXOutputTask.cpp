/*
 * Routes a task's columns to the routines that draw priority, elapsed time and start, and passes
 * any other column on to the base class.
 */
#include "viewkit/render/OXOutputTask.h"

#include "engine/entry/EntryFormatting.h"
#include "engine/format/Formatting.h"
#include "os/Clock.h"
#include "viewkit/render/Fonts.h"

void OXOutputTask::DrawBox(FieldCode key)
{
    switch (key) {
    case FieldCode::Priority:
        return DrawPriorityBox();
    case FieldCode::ElapsedTime:
    case FieldCode::Duration:
        return DrawElapsedTime();
    case FieldCode::Start:
        return DrawStart();
    default:
        return OXOutputEntryBase::DrawBox(key);
    }
}

void OXOutputTask::DrawPriorityBox()
{
    // A valid background makes the box a bar, which shows a check icon for a finished task and
    // stays blank for an unfinished one at NoPriority. Without a background the priority is
    // written in either case.
    const bool isBar = Canvas().Box().background.isValid();
    if (isBar && Record().finished) {
        Canvas().DrawCenteredIcon(CheckIcon);
    } else if (!isBar || Record().priority != EntryHeader::NoPriority) {
        Canvas().SetFont(CreateFontFromDC(Canvas().ListFont(), true));
        Canvas().WriteCentered(FormatEntryField(Record().priority));
    }
}

void OXOutputTask::DrawElapsedTime()
{
    const TaskTiming& timing = Record().timing;
    // The star needs time already on the clock, so an unfinished task whose timer never ran gets
    // none.
    const bool paused = !Record().finished && timing.timerOff && timing.Elapsed(DateToday()) > 0;
    DrawValue(FormatElapsed(timing) + (paused ? "*" : ""));
}

void OXOutputTask::DrawStart()
{
    const PackedDateTime start = Record().timing.startedOn;
    const bool timed = start.HasDate() && start.HasTime();
    DrawValue(timed ? FormatDate(start) + ' ' + FormatTimeOfDay(start.Minute()) : FormatDate(start));
}

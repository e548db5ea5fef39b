/*
 * Turns typed begin and end times into the record's begin minute and length, and shows them again
 * in standard form. Each edit is compared with the text last put there, and only a differing one
 * is parsed. The begin is read before the end, because the end is judged against it and stored as
 * a length from it. For several entries at once the ReadCommon methods take over, and put shifts
 * and common end times into the entry's modify options instead.
 */
#include "entry/form/TimeFields.h"

#include "controls/Placement.h"
#include "controls/time/OXTimeEdit.h"
#include "controls/time/TimePicking.h"
#include "engine/format/Formatting.h"
#include "entry/form/EntryDraft.h"
#include "entry/form/Fields.h"
#include "os/Messages.h"
#include "ui/Controls.h"

namespace {

/// "Midnight" is the end of the day to the parser, but as a begin time it means the start.
int AsBeginTime(int minute)
{
    return minute == MinutesPerDay ? 0 : minute;
}

void ShowText(OXTimeEdit* edit, const QString& text)
{
    // A phone call passes a null end edit here. Setting an equal text again would needlessly move
    // the cursor.
    if (edit && edit->text() != text)
        edit->setText(text);
}

} // namespace

std::optional<int> ResolveEndTime(int begin, int end)
{
    if (end >= begin)
        return end;
    // With a begin of 14:00 (840), a typed 3:00 (180) becomes 180 + 720 = 900, which is 15:00.
    // With a begin of 15:30 (930) the same 900 is still too early, and there is no end.
    if (end < Noon && end + Noon >= begin)
        return end + Noon;
    return std::nullopt;
}

TimeFields::TimeFields(EntryDraft& draft, QWidget* form)
    : QObject(form)
    , m_draft(draft)
    , m_begin(Named<OXTimeEdit>("begin"))
    , m_beginText(text::Unchanged)
    , m_endText(text::Unchanged)
{
    m_begin->SetPickerCaption("Begin Time");
    // For other types m_end stays null, and the methods below test for that.
    if (draft.Type() == EntryType::Schedule) {
        m_end = Named<OXTimeEdit>("end");
        // Several items are given their end alone; one item gets both times together, below.
        m_end->SetPickerCaption("End Time");
    }

    for (OXTimeEdit* edit : {m_begin, m_end}) {
        if (!edit)
            continue;
        LetPlaceholderBeTyped(draft, *edit);
        CheckOnLeaving(*edit, this, [this] { TakeTypedTimes(); });
        // The range picker needs both fields and a single record to work on; otherwise each edit
        // keeps its own picker.
        if (m_end && !draft.IsMultiple())
            edit->SetPicker([this] { PickRange(); });
    }
    Show();
}

QWidget* TimeFields::Begin() const
{
    return m_begin;
}

QWidget* TimeFields::End() const
{
    return m_end;
}

QWidget* TimeFields::Read()
{
    if (!ReadBeginTime())
        return m_begin;
    const EndReading end = ReadEndTime();
    if (end == EndReading::Accepted) {
        Show();
        return nullptr;
    }
    // "+30" has moved the begin time, and must not move it again at the next try.
    ShowText(m_begin, m_beginText);
    if (end == EndReading::BeforeBegin)
        ShowWarning("End time must follow start time.", text::ProductName);
    return m_end;
}

void TimeFields::TakeTypedTimes()
{
    ReadBeginTime();
    ReadEndTime();
    Show();
}

void TimeFields::Show()
{
    // Several entries have no common record to format, so the texts set by the ReadCommon methods,
    // or the placeholders, stay.
    if (!m_draft.IsMultiple()) {
        const EntryRecord& record = m_draft.Record();
        m_beginText = FormatTimeOfDay(record.entryDate.Minute());
        m_endText = FormatTimeOfDay(record.EndMinute());
    }
    ShowText(m_begin, m_beginText);
    ShowText(m_end, m_endText);
}

bool TimeFields::ReadBeginTime()
{
    if (m_begin->text() == m_beginText)
        return true;
    if (m_draft.IsMultiple())
        return ReadCommonBeginTime();

    EntryRecord& record = m_draft.Record();
    // The present minute goes in as the base for a relative text such as "+30".
    int begin = record.entryDate.Minute();
    const ParseResult result = m_begin->GetTime(begin);
    if (result == ParseResult::Invalid)
        return false;
    // An interval may not run into the next day: 23:50 plus 30 gives 1460, which is held at 1439,
    // or 23:59. A typed midnight of 1440 becomes 0.
    begin = result == ParseResult::Interval ? std::min(begin, MinutesPerDay - 1) : AsBeginTime(begin);

    // The end stays where it is.
    const int end = record.EndMinute();
    // Moving the begin from 9:00 to 9:30 with an end of 10:00 cuts the length from 60 to 30. The
    // old end is therefore fetched before the new begin is stored. If either time is missing, the
    // length is 0.
    if (m_end)
        SetLength(begin == NoTime || end == NoTime ? 0 : end - begin);
    // This compares with the old minute, so it has to come before the record is changed.
    if (begin != record.entryDate.Minute())
        m_draft.NoteDateChanged();
    record.entryDate = record.entryDate.WithMinute(begin);
    m_beginText = FormatTimeOfDay(begin);
    return true;
}

TimeFields::EndReading TimeFields::ReadEndTime()
{
    if (!m_end || m_end->text() == m_endText)
        return EndReading::Accepted;
    if (m_draft.IsMultiple())
        return ReadCommonEndTime();

    const int begin = m_draft.Record().entryDate.Minute();
    // The present end is the starting value, capped at NoTime because a begin without a time can
    // push the sum beyond it.
    int typed = std::min(begin + m_draft.Record().duration.Minutes(), NoTime);
    if (m_end->GetTime(typed, begin) == ParseResult::Invalid)
        return EndReading::Unreadable;
    const std::optional<int> end = ResolveEndTime(begin, typed);
    if (!end)
        return EndReading::BeforeBegin;
    // The end is kept only as a length. m_endText is left alone, since both callers run Show after
    // an accepted end.
    SetLength(*end == NoTime ? 0 : *end - begin);
    return EndReading::Accepted;
}

/// A time goes to every entry; an interval moves each from where it is.
bool TimeFields::ReadCommonBeginTime()
{
    const bool isChosen = !IsPlaceholderText(m_draft, m_begin->text());
    const ParsedValue value = isChosen ? m_begin->ParseText() : ParsedValue{ParseResult::Empty};
    if (!value)
        return false;

    const bool isShift = value.result == ParseResult::Interval;
    // The record takes a time of day only. A shift goes into the options and leaves the record
    // without a time, so one kind of entry clears the other.
    const int begin = value.result == ParseResult::TimeOfDay ? AsBeginTime(static_cast<int>(value.number)) : NoTime;
    m_draft.Record().entryDate = m_draft.Record().entryDate.WithMinute(begin);
    m_draft.Entry().ModifyOptions().timeShift = isShift ? std::optional(value.interval.amount) : std::nullopt;
    m_draft.SetFieldChosen(EntryChange::BeginTime, isChosen);
    // A shift has no single resulting time to format, so its text stays as typed.
    if (!isChosen)
        m_beginText = text::Unchanged;
    else
        m_beginText = isShift ? m_begin->text() : FormatTimeOfDay(begin);
    return true;
}

/// A time ends every entry then; an interval without a sign is the length of each.
TimeFields::EndReading TimeFields::ReadCommonEndTime()
{
    const bool isChosen = !IsPlaceholderText(m_draft, m_end->text());
    const ParsedValue value = isChosen ? m_end->ParseText() : ParsedValue{ParseResult::Empty};
    const bool isLength = value.result == ParseResult::Interval;
    // "+30" is refused, because a signed interval would be a shift and not a length.
    if (!value || (isLength && value.interval.sign != IntervalSign::None))
        return EndReading::Unreadable;

    std::optional<int> end;
    if (value.result == ParseResult::TimeOfDay) {
        const PackedDateTime begin = m_draft.Record().entryDate;
        // Without a common begin the end is measured from 0 and taken as typed: 3:00 stays 3:00,
        // but with a common begin of 14:00 it becomes 15:00.
        end = ResolveEndTime(begin.HasTime() ? begin.Minute() : 0, static_cast<int>(value.number));
        if (!end)
            return EndReading::BeforeBegin;
    }
    // Length and end time exclude each other. A length of 45 minutes leaves endMinute empty, while
    // an end of 15:00 sets it to 900 and the length to 0.
    SetLength(isLength ? value.interval.amount : 0);
    m_draft.Entry().ModifyOptions().endMinute = end;
    m_draft.SetFieldChosen(EntryChange::EndTime, isChosen);
    if (!isChosen)
        m_endText = text::Unchanged;
    else
        m_endText = isLength ? m_end->text() : FormatTimeOfDay(end.value_or(NoTime));
    return EndReading::Accepted;
}

void TimeFields::SetLength(int minutes)
{
    DurationWord& duration = m_draft.Record().duration;
    // exchange hands back the old length, so that a length equal to the stored one is not noted as
    // a change.
    if (std::exchange(duration, DurationWord::OfMinutes(minutes)) != duration)
        m_draft.NoteDateChanged();
}

void TimeFields::PickRange()
{
    // The picker opens on the record's times, so typed ones have to reach the record first.
    TakeTypedTimes();
    EntryRecord& record = m_draft.Record();
    const auto range = PickTimeRange(m_begin, {record.entryDate.Minute(), record.EndMinute()}, ScreenRect(*m_begin));
    if (!range)
        return;
    record.entryDate = record.entryDate.WithMinute(range->start);
    SetLength(range->start == NoTime || range->end == NoTime ? 0 : range->end - range->start);
    m_draft.NoteDateChanged();
    Show();
}

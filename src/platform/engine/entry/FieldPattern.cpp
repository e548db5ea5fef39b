/*
 * Writes the chosen changes of a multiple modify into one record, in place. A field is touched
 * only when its flag is set in `changes`, and checks on the record's type leave some fields of
 * some types alone. The day is settled before ApplyTimes sets the minute within it. Sets of
 * members first lose what `removals` holds and then gain what `values` holds.
 */
#include "engine/entry/FieldPattern.h"

#include "engine/record/EntryTraits.h"
#include "os/Clock.h"

void FieldPattern::ApplyTo(EntryRecord& record) const
{
    if (record.type != EntryType::Message)
        ApplyDates(record);
    // An entry over several days keeps its times, even when the flags for begin and end are set.
    if (HasTimeOfDay(record.type) && !record.IsMultiDay())
        ApplyTimes(record);
    if (record.type == EntryType::Task)
        ApplyTaskFields(record);
    ApplyMembers(record);
    ApplyMarks(record);
    // The layout goes with the text under one flag, so that neither is replaced without the other.
    if (changes & EntryChange::Text) {
        record.text = values.text;
        record.layout = values.layout;
    }
}

void FieldPattern::ApplyDates(EntryRecord& record) const
{
    // A recurring entry keeps both its day and its finishing date here.
    if ((changes & EntryChange::Date) && !record.IsRecurring()) {
        // Without a day in the pattern, the record loses its own only if clearing was asked for
        // and its type can do without one.
        if (values.entryDate.HasDate())
            record.MoveToDay(values.entryDate);
        else if (options.clearDate && !NeedsDate(record.type))
            record.ClearDate();
        // Only an entry that is already finished gets the new date, so this never finishes an open
        // one.
        if (record.finished && values.finishedOn.HasDate())
            record.finishedOn = values.finishedOn;
    }
    if (record.type == EntryType::Expense)
        return;
    if (changes & EntryChange::Alarm)
        record.alarmMinute = values.alarmMinute;
    // Phone calls take the alarm above but no advance notice.
    if ((changes & EntryChange::AdvanceNotice) && record.type != EntryType::PhoneCall)
        record.advanceNotice = values.advanceNotice;
}

void FieldPattern::ApplyTimes(EntryRecord& record) const
{
    int begin = record.entryDate.Minute();
    // Without a shift the pattern's minute replaces the old one. With a shift each entry moves
    // from its own begin and stays within its day: 1430 shifted by 30 gives 1439. An entry without
    // a time has nothing to shift.
    if ((changes & EntryChange::BeginTime) && !options.timeShift)
        begin = values.entryDate.Minute();
    else if ((changes & EntryChange::BeginTime) && begin != NoTime)
        begin = std::clamp(begin + *options.timeShift, 0, MinutesPerDay - 1);
    record.entryDate = record.entryDate.WithMinute(begin);

    if (record.type == EntryType::PhoneCall) {
        // The length of a call is in callMinutes, and its duration is left alone.
        if (changes & EntryChange::EndTime)
            record.callMinutes = values.callMinutes;
        return;
    }
    // The old length is the default, so a new begin alone moves the end along with it.
    int length = record.duration.Minutes();
    if (changes & EntryChange::EndTime)
        length = options.endMinute ? *options.endMinute - begin : values.duration.Minutes();
    // The entry may not run past midnight: from minute 1380, a length of 120 is cut to 60.
    record.duration = DurationWord::OfMinutes(qMin(length, MinutesPerDay - begin));
}

void FieldPattern::ApplyMembers(EntryRecord& record) const
{
    // Removing comes before adding, so a member in both sets stays: {1, 2} without {2} and with
    // {2, 3} gives {1, 2, 3}.
    if ((changes & EntryChange::Assignees) && record.type != EntryType::Message)
        record.assignees = record.assignees.Without(removals.assignees) | values.assignees;
    if (changes & EntryChange::Categories)
        record.categories = record.categories.Without(removals.categories) | values.categories;
    if ((changes & EntryChange::Recipients) && HasRecipients(record.type))
        record.recipients = record.recipients.Without(removals.recipients) | values.recipients;

    EntryRights& rights = record.rights;
    // The flag alone changes nothing: the options choose the right to view and the right to modify
    // separately.
    if ((changes & EntryChange::Rights) && options.viewRights) {
        rights.view = values.rights.view;
        rights.viewUsers = rights.viewUsers.Without(removals.rights.viewUsers) | values.rights.viewUsers;
    }
    if ((changes & EntryChange::Rights) && options.modifyRights) {
        rights.modify = values.rights.modify;
        rights.modifyUsers = rights.modifyUsers.Without(removals.rights.modifyUsers) | values.rights.modifyUsers;
    }
    if (changes & EntryChange::DeleteRight)
        rights.modifiersMayDelete = values.rights.modifiersMayDelete;
}

void FieldPattern::ApplyTaskFields(EntryRecord& record) const
{
    if (changes & EntryChange::Priority)
        record.priority = values.priority;
    if (!(changes & (EntryChange::StartDate | EntryChange::TimeSpent)))
        return;

    const PackedDateTime now = DateToday();
    // Read before the start changes below and set again afterwards with the same `now`, so that a
    // new start date alone leaves the time spent as it was.
    const int elapsed = (changes & EntryChange::TimeSpent ? values.timing : record.timing).Elapsed(now);
    if (changes & EntryChange::StartDate) {
        record.timing.startedOn = values.timing.startedOn;
        record.timing.timerOff = values.timing.timerOff;
    }
    record.timing.SetElapsed(elapsed, now);
}

void FieldPattern::ApplyMarks(EntryRecord& record) const
{
    // These marks need both their flag and the one type they belong to; `keep` is set for every
    // type.
    const auto applies = [&](EntryChange change, EntryType type) { return (changes & change) && record.type == type; };
    if (changes & EntryChange::Purge)
        record.keep = values.keep;
    if (applies(EntryChange::Urgent, EntryType::Message))
        record.urgent = values.urgent;
    if (applies(EntryChange::CallDirection, EntryType::PhoneCall))
        record.incoming = values.incoming;
    if (applies(EntryChange::CallStatus, EntryType::PhoneCall))
        record.callStatus = values.callStatus;
    if (applies(EntryChange::Submitted, EntryType::Expense))
        record.submitted = values.submitted;
}

// The part of an entry that lists sort and filter by: everything but its texts.
#pragma once

#include "engine/record/EntryType.h"
#include "engine/series/RecurrenceRule.h"
#include "engine/values/WhoCatBitSet.h"
#include "os/PackedDateTime.h"

/// How long a schedule item lasts: minutes within one day, or whole days.
class DurationWord {
public:
    static DurationWord OfMinutes(int minutes) { return FromRaw((qMax(minutes, 0) << 1) | SingleDayBit); }
    static DurationWord OfExtraDays(int days) { return days > 0 ? FromRaw(days << 1) : DurationWord(); }
    static DurationWord FromRaw(int raw)
    {
        DurationWord word;
        word.m_raw = raw;
        return word;
    }

    bool IsMultiDay() const { return (m_raw & SingleDayBit) == 0; }
    int Minutes() const { return IsMultiDay() ? 0 : m_raw >> 1; }
    /// The days after the first.
    int ExtraDays() const { return IsMultiDay() ? m_raw >> 1 : 0; }
    int Raw() const { return m_raw; }

    bool operator==(const DurationWord&) const = default;

private:
    static constexpr int SingleDayBit = 1;
    int m_raw = SingleDayBit;
};

/// How long before its date an entry is announced; a count of 0 means not at all.
struct AdvanceNotice {
    static constexpr int MaxCount = 16383;

    int count = 0;
    DateUnit unit = DateUnit::Day;

    bool IsSet() const { return count > 0; }
    /// The first day on which an entry due on that day is announced.
    QDate FirstDay(QDate due) const;
    /// A month counts as 30 days and a year as 365.
    int NominalDays() const;

    int Raw() const;
    static AdvanceNotice FromRaw(int raw);
    bool operator==(const AdvanceNotice&) const = default;
};

enum class Sharing {
    Private,
    Shared, ///< With the users and groups of the matching set.
    Everyone,
};

/// Who owns an entry and who else may use it. UserAccess applies the rules.
struct EntryRights {
    int owner = SupervisorUser;
    Sharing view = Sharing::Private;
    Sharing modify = Sharing::Private;
    bool modifiersMayDelete = false;
    WhoCatBitSet viewUsers;
    WhoCatBitSet modifyUsers;

    bool IsShared() const { return view != Sharing::Private || modify != Sharing::Private; }
    bool operator==(const EntryRights&) const = default;
};

/// Where a message or notification stands with each user. The engine maintains it; Write ignores changes to it.
struct RecipientStates {
    WhoCatBitSet inBasket;  ///< Still to be dealt with: the incoming folder.
    WhoCatBitSet inHistory; ///< Dealt with and kept: the history folder.
    WhoCatBitSet answered;  ///< Dealt with, kept or not.
    WhoCatBitSet declined;  ///< Cannot attend the meeting.

    bool operator==(const RecipientStates&) const = default;
};

struct EntryHeader {
    static constexpr int NoSeries = -1;
    static constexpr int HighPriority = 0;
    static constexpr int LowPriority = 100;
    static constexpr int NoPriority = 255;
    static constexpr int EntertainmentExpense = 0;
    static constexpr int MileageExpense = 1;

    EntryId id = NoEntry;
    EntryType type = EntryType::Note;
    /// The event, due, call, expense or follow-up date with its time of day. Of a series, only the time counts.
    PackedDateTime entryDate = PackedDateTime().WithMinute(NoTime);
    DurationWord duration;
    /// The alarm rings at this minute of the entry's day, or of each day of its series.
    int alarmMinute = NoTime;
    AdvanceNotice advanceNotice;

    /// The rule is in force when rangeBegin has a year.
    RecurrenceWords recurrence;
    PackedDateTime rangeBegin;
    PackedDateTime rangeEnd;
    int seriesNumber = NoSeries; ///< Assigned by Write.

    PackedDateTime created;
    PackedDateTime modified;
    qint64 modifiedMs = 0; ///< Since the epoch.
    bool keep = true;      ///< False: purge after 60 days.

    bool urgent = false; ///< Messages.

    // Tasks
    bool finished = false;
    PackedDateTime finishedOn;
    int priority = NoPriority;

    // Phone calls
    int callMinutes = 0;
    int callStatus = 0;
    bool incoming = false;

    // Expenses
    int expenseType = EntertainmentExpense;
    bool submitted = false;
    qint64 amount = 0; ///< Hundredths.

    qint64 notePosition = 0; ///< Notes, in ascending order; assigned by Write and OXDatabase::MoveNote.

    EntryRights rights;
    /// Personal members mean the owner's tables.
    WhoCatBitSet assignees;
    WhoCatBitSet categories;
    /// A message's addressees, or who is notified of a schedule item or task.
    WhoCatBitSet recipients;
    RecipientStates delivery;

    /// Recurring or multi-day.
    bool IsSeries() const;
    bool IsMultiDay() const;
    bool IsRecurring() const { return IsSeries() && !IsMultiDay(); }
    bool HasAlarm() const { return alarmMinute != NoTime; }
    /// The date under which lists show it: a finished task's finished-on date, a message's date of writing.
    PackedDateTime FilingDate() const;
    /// The minute at which a schedule item ends, or NoTime when it has no length.
    int EndMinute() const;
    /// The days of a series; the rule of any other entry has none.
    RecurrenceRule Rule(CalendarRules calendar, std::vector<QDate> exceptions) const;

    /// Moves it to another day at the same time of day; a multi-day event keeps its length.
    void MoveToDay(PackedDateTime day);
    /// Makes a schedule item span these days; one day makes it an ordinary untimed item.
    void SetMultiDay(PackedDateTime first, PackedDateTime last);
    /// Removes the recurrence or the multi-day range.
    void ClearSeries();
    /// Removes the date, with the alarm and the advance notice that depend on it.
    void ClearDate();

    bool operator==(const EntryHeader&) const = default;
};

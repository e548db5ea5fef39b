// The lists that the engine can collect.
#pragma once

/// Each kind says which entries it takes and what it sorts them by, ascending.
enum class CollectorKind {
    // By date, with a row for each day of a series. OXEntryCollector::SetRange narrows them to a day, week or month.
    Dated,         ///< Whatever has a date: the weekly and monthly planners, the timeline, the totals.
    Schedule,      ///< All schedule items.
    TimedSchedule, ///< Those that have a time of day and last no longer than that day.
    /// Unfinished tasks, follow-ups, and the schedule items that are not timed. Unless the range begins after today,
    /// also what is overdue and tasks without a date. Read backward, it puts high priorities first.
    ToDo,
    Upcoming,      ///< Due after the range, and announced by its end; a series has its next day only.
    WorkRecord,    ///< Finished tasks, phone calls and expenses.
    TasksAndCalls, ///< The work record without its expenses.
    PhoneCalls,
    IncomingCalls,
    OutgoingCalls,
    Expenses,
    SubmittedExpenses,
    UnsubmittedExpenses,

    // A series has one row, for its first open day. What has no date comes first.
    TasksByDate,     ///< Unfinished.
    TasksByPriority, ///< Unfinished; then by date.
    NotesByFollowUp,
    AddressesByFollowUp,

    // One row for each entry.
    FinishedTasks,
    AllByModification,
    NotesByPosition,
    NotesByTitle,
    AddressesByName,
    AddressesByCompany,
    AddressesByWorkZip,
    AddressesByHomeZip,
    IncomingMessages, ///< With the notifications of schedule items and tasks.
    MessageHistory,
    OutgoingMessages,

    // One row for each phone of an address: the key's text is its digits or its extension, the number its slot.
    AddressesByPhone,
    AddressesByExtension,
};

enum class Grouping { None, ByAssignee, ByCategory };

enum class Direction { Forward, Backward };

constexpr Direction Opposite(Direction direction)
{
    return direction == Direction::Forward ? Direction::Backward : Direction::Forward;
}

/// Whether keys of that kind lead with their date, so that OXKey::StartOfDay finds a day in the list.
bool IsSortedByDate(CollectorKind kind);

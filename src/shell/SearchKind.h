// The ways in which the search criteria of a view or a report can be edited.
#pragma once

enum class SearchKind {
    Word,
    Category,
    Assignee,
    Priority,
    EntryType,
    CallStatus,
    ExpenseType,
    Custom,
    ApplyLast,
    Clear,
    /// Changes nothing, but has the search carried out again.
    NotifyOnly,
};

enum class SearchOutcome { Unchanged, Set, Cleared };

// How the entry dialog holds the entry that one of its sub-dialogs works on.
#pragma once

enum class EditMode {
    Single,
    /// The entry is the pattern of a multiple modify: fields start as "Unchanged".
    Multiple,
    /// OK closes the sub-dialog and stores nothing.
    ReadOnly,
};

namespace text {
/// What a field of a multiple modify shows while every entry keeps its own value, and once the user has changed it.
inline constexpr char Unchanged[] = "Unchanged";
inline constexpr char Changed[] = "Changed";
} // namespace text

// What the dialogs that ask for dates and times have in common.
#pragma once

#include <functional>

class QWidget;

namespace text {
inline constexpr char EndBeforeStart[] = "End date must follow start date.";
} // namespace text

/// Calls `check` when the user moves from the field to another of its dialog, but not to one of the dialog's buttons.
/// When `check` returns false the focus goes back.
void ValidateOnLeaving(QWidget& field, std::function<bool()> check);

// What the dialogs that show a dial in progress share, whichever way the line dials.
#pragma once

#include "ui/Help.h"

namespace help {
inline constexpr HelpContext Dialing{544};
} // namespace help

/// The least width of their status line, which names the number and what the line is doing.
inline constexpr int DialingStatusWidth = 320;

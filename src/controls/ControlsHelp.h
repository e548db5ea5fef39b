// The help contexts of the date and time pickers.
#pragma once

#include "ui/Help.h"

namespace help {
inline constexpr HelpContext DateSelection{534};
inline constexpr HelpContext TimeInput{549};
inline constexpr HelpContext TimeRangeInput{694};
} // namespace help

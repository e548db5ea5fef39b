// The help contexts of import and export.
#pragma once

#include "ui/Help.h"

namespace help {
inline constexpr HelpContext UnknownUser{521};
inline constexpr HelpContext NativeExport{591};
inline constexpr HelpContext AsciiExport{592};
inline constexpr HelpContext IntellilinkExport{593};
inline constexpr HelpContext AsciiImport{595};
inline constexpr HelpContext Archive{598};
inline constexpr HelpContext AsciiDelimiter{691};
inline constexpr HelpContext Import{821};
} // namespace help

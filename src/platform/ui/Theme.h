// The organizer's look: one light palette, and the colours of its paper and ink.
#pragma once

#include <QColor>

namespace Theme {

inline constexpr QColor Ink{0x22, 0x2b, 0x35};
inline constexpr QColor Outline{0x33, 0x40, 0x4d};
inline constexpr QColor FaintInk{0x6f, 0x78, 0x82};
inline constexpr QColor Paper{0xff, 0xfd, 0xf7};
inline constexpr QColor ShadedPaper{0xf3, 0xef, 0xe3};
inline constexpr QColor Rule{0xdd, 0xe3, 0xea};
inline constexpr QColor Border{0xb9, 0xb7, 0xb0};
/// The face of dialogs, ribbons and bars.
inline constexpr QColor Face{0xf0, 0xee, 0xe9};
/// What the views lie on.
inline constexpr QColor Desk{0x5d, 0x6d, 0x7e};
/// The organizer's cover and its headings.
inline constexpr QColor Cover{0x27, 0x47, 0x6e};
inline constexpr QColor Highlight{0x2f, 0x6b, 0xb5};
inline constexpr QColor Blue{0x3d, 0x7c, 0xc9};
inline constexpr QColor PaleBlue{0xcf, 0xe0, 0xf5};
inline constexpr QColor Red{0xc8, 0x3c, 0x2c};
inline constexpr QColor Green{0x3a, 0x8a, 0x52};
inline constexpr QColor Amber{0xf0, 0xb4, 0x40};
inline constexpr QColor PaleAmber{0xff, 0xf3, 0xcf};

/// Gives the application its style, palette and icon, and makes messages appear as boxes.
void Apply();

} // namespace Theme

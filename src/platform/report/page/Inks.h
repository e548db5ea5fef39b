// The grays and line widths of printed pages.
#pragma once

#include <QColor>

namespace Ink {
inline constexpr QColor Black{0, 0, 0};
inline constexpr QColor Faint{0x60, 0x60, 0x60};
inline constexpr QColor Rule{0xb4, 0xb4, 0xb4};
inline constexpr QColor Band{0xdc, 0xdc, 0xdc};
inline constexpr QColor Shade{0xf0, 0xf0, 0xf0};
} // namespace Ink

struct Stroke {
    QColor color;
    qreal width;
};

inline constexpr Stroke HairLine{Ink::Rule, 5};
inline constexpr Stroke ThinLine{Ink::Black, 6};
inline constexpr Stroke HeavyLine{Ink::Black, 16};

// The organizer's look: the desktop's palette and style where the desktop gives them, else a light palette of the
// organizer's own; the colours that follow that palette; and the colours of marks, which mean the same everywhere.
#pragma once

#include <QColor>

class QPalette;

namespace Theme {

/// The organizer's own light palette, worn without a desktop. Its ink is also the ink of text that lies on a fixed
/// light colour, such as a view's own colour, whatever the desktop.
namespace Light {
inline constexpr QColor Ink{0x22, 0x2b, 0x35};
inline constexpr QColor Outline{0x33, 0x40, 0x4d};
inline constexpr QColor FaintInk{0x6f, 0x78, 0x82};
inline constexpr QColor Paper{0xff, 0xfd, 0xf7};
inline constexpr QColor ShadedPaper{0xf3, 0xef, 0xe3};
inline constexpr QColor Rule{0xdd, 0xe3, 0xea};
inline constexpr QColor Border{0xb9, 0xb7, 0xb0};
inline constexpr QColor Face{0xf0, 0xee, 0xe9};
inline constexpr QColor Desk{0x5d, 0x6d, 0x7e};
inline constexpr QColor Highlight{0x2f, 0x6b, 0xb5};
inline constexpr QColor PaleBlue{0xcf, 0xe0, 0xf5};
inline constexpr QColor PaleAmber{0xff, 0xf3, 0xcf};
} // namespace Light

// Marks: the same on every desktop. Where one is a text's colour, `Legible` keeps it readable.
/// The organizer's cover, and the busy time that the team board shows in it.
inline constexpr QColor Cover{0x27, 0x47, 0x6e};
inline constexpr QColor Blue{0x3d, 0x7c, 0xc9};
inline constexpr QColor Red{0xc8, 0x3c, 0x2c};
inline constexpr QColor Green{0x3a, 0x8a, 0x52};
inline constexpr QColor Amber{0xf0, 0xb4, 0x40};

// The desktop's colours, read from the application's palette, so that they change when it does. Nothing keeps
// them: a window reads them as it paints.
/// Text on paper.
QColor Ink();
/// Outlines of shapes drawn on paper: a little softer than ink.
QColor Outline();
/// Text that says less: a disabled item, an empty field's hint.
QColor FaintInk();
/// What lists, views and boxes are drawn on.
QColor Paper();
/// Paper set apart: other months, the hours after midnight, a bar's trough.
QColor ShadedPaper();
/// The faint lines between rows.
QColor Rule();
/// The edges of frames, headers and boxes.
QColor Border();
/// The face of dialogs, ribbons and bars.
QColor Face();
/// What the views lie on.
QColor Desk();
QColor Highlight();
/// Text on the highlight.
QColor HighlightText();
/// The fill of what is chosen on paper, behind ordinary ink.
QColor PaleBlue();
/// The fill of a marked time or item on paper, behind ordinary ink.
QColor PaleAmber();
/// Headings and captions on paper: the cover's colour where it reads there.
QColor Heading();
/// Whether the palette is a dark one: light text on dark paper.
bool IsDark();
/// Whether light text reads better on it than dark.
bool IsDark(QColor background);

/// `colour` where it reads as text on `background`; else the same hue, moved toward the background's opposite until
/// it does.
QColor Legible(QColor colour, QColor background);
/// `colour` where a mark or a line of it stands out on `background`; else moved as `Legible` does, less far.
QColor Visible(QColor colour, QColor background);
/// The ink for text on a background of a fixed colour: `ink` where it reads there, else dark or light ink.
QColor InkOn(QColor background, QColor ink = Ink());

/// `share` (0 to 1) of `other` in `colour`.
QColor Mix(QColor colour, QColor other, double share);

/// The organizer's own palettes: the light one of a screen without a desktop, and a dark one for pictures.
QPalette LightPalette();
QPalette DarkPalette();

enum class Look {
    Desktop, ///< The desktop's palette and style where it gives them, followed as they change; else `Light`.
    Light,
    Dark,
};

/// Gives the application its style, palette and icon, and makes messages appear as boxes.
void Apply(Look look = Look::Desktop);

/// Follows a change of the desktop's theme where the desktop's palette is worn. Some of Qt's desktop themes work out
/// the application's palette once, at start-up, and afterwards tell only the style of new colours: where the style's
/// colours changed and the application's stayed, the application takes the style's, as it would on a new start.
void DesktopThemeChanged();

} // namespace Theme

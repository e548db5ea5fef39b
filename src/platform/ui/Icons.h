// The organizer's icons and cursors, drawn from SVG at whatever size and pixel ratio is asked for.
#pragma once

#include <QCursor>
#include <QIcon>

inline constexpr int SmallIconSize = 16;
inline constexpr int IconSize = 24;
inline constexpr int LargeIconSize = 32;

/// resources/icons/<name>.svg. Pictures are cached, so painting code may call this freely.
QIcon Icon(const QString& name);
/// The icon as it is drawn on the light palette, on any palette: for a button on a fixed light colour.
QIcon IconOnLight(const QString& name);

/// Keeps the pixmaps that Qt holds for reuse, the icons' and the style's, within a few times what the open windows draw
/// from them. The application object does, as it starts.
void LimitPixmapCache();

/// resources/cursors/<name>.svg, 32 pixels wide.
QCursor Cursor(const QString& name, QPoint hotSpot = {2, 2});

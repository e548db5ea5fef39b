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

/// resources/cursors/<name>.svg, 32 pixels wide.
QCursor Cursor(const QString& name, QPoint hotSpot = {2, 2});

// Where a picker appears: at the field that it serves.
#pragma once

#include <QRect>

class QWidget;

QRect ScreenRect(const QWidget& widget);

/// Below the anchor, or above it when there is no room below, and never beyond the sides of the screen.
QPoint PositionAtAnchor(QSize size, const QRect& anchor, const QRect& screen);

/// Moves a window, whose layout is complete, to a rectangle of the screen. A null rectangle leaves it where it is.
void PlaceAtAnchor(QWidget& window, const QRect& anchor);

// Variations of the font that a pane draws with.
#pragma once

#include <QFont>

/// The same face and size, in bold or in the weight that the font has.
QFont CreateFontFromDC(QFont font, bool bold);
/// The same face, size and weight, slanted or upright.
QFont CreateItalicFontFromDC(const QFont& font, bool italic);

/// The distance from one line of a pane to the next.
int TextLineHeight(const QFont& font);

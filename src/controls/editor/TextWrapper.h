// Breaks a note into lines, with tab stops and hanging indents, for the screen and for paper alike.
#pragma once

#include <QString>

#include <functional>
#include <limits>

/// The width of one cluster, in the units of the device.
using WidthFunction = std::function<qreal(QStringView cluster)>;

/// Where a display line begins: in the text, and from the left edge.
struct LineStart {
    int offset = 0;
    qreal indent = 0;

    bool operator==(const LineStart&) const = default;
};

struct TextWrapper {
    WidthFunction width = [](QStringView) { return 1; };
    qreal tabWidth = 0;
    qreal wrapWidth = std::numeric_limits<qreal>::max();

    qreal NextTabStop(qreal x) const;

    /// The right edge of a cluster whose left edge is `x`.
    qreal Advance(qreal x, QStringView cluster) const;

    /// The start of the line after `line`. It depends on nothing before `line`, so wrapping can resume anywhere.
    /// The text has to end with a paragraph mark.
    LineStart WrapLine(QStringView text, LineStart line) const;
};

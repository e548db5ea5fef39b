// One column of a pane, and how a row of them divides an item into boxes.
#pragma once

#include "viewkit/columns/FieldCode.h"

#include <QColor>
#include <QRect>

#include <span>
#include <vector>

/// Columns stand side by side, from the left, in the order in which they were added.
struct OXPaneColumn {
    /// The width of a column that reaches the right edge of the item.
    static constexpr int Fill = 0;

    FieldCode key = FieldCode::None;
    int width = Fill;
    /// As high as the item, so that the lines below the first begin beside it.
    bool multiLine = false;
    /// As wide as its text, whatever `width` says, and followed directly by the next column.
    bool isInline = false;
    QColor background = {}; ///< Invalid for plain paper.
    QColor text = {};       ///< Invalid for ordinary ink.
};

/// The place of one column in one item.
struct OXFieldLoc {
    QRect rect;
    FieldCode key = FieldCode::None;
    bool isInline = false;
    QColor background = {};
    QColor text = {};
};

/// The space between two columns.
inline constexpr int ColumnGap = 4;
/// The space between the edge of an item and its texts.
inline constexpr int HorizontalMargin = 6;

/// The width that an item needs so that no column is cut; 0 when a column adapts to whatever there is.
int RequiredItemWidth(std::span<const OXPaneColumn> columns);

/// The boxes of an item: one for each column, then one for the lines below the first, if the item has any.
std::vector<OXFieldLoc> LayoutPaneColumns(std::span<const OXPaneColumn> columns, const QRect& item, int lineHeight,
                                          int verticalPad);

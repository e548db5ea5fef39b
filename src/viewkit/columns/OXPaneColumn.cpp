/*
 * Turns a row of column descriptions into rectangles by moving x from left to right past each
 * column and the gap behind it. RequiredItemWidth and LayoutPaneColumns share the helpers for
 * margins and gaps, so a change there affects both the width asked for and the boxes.
 */
#include "viewkit/columns/OXPaneColumn.h"

namespace {

bool IsFillColumn(const OXPaneColumn& column)
{
    // Fill is also the default width, so an inline column that sets none has to be ruled out here.
    return !column.isInline && column.width <= OXPaneColumn::Fill;
}

/// A coloured first column begins at the very edge.
int LeadingMargin(std::span<const OXPaneColumn> columns)
{
    return !columns.empty() && columns.front().background.isValid() ? 0 : HorizontalMargin;
}

int GapAfter(const OXPaneColumn& column)
{
    if (column.isInline)
        return 0;
    return column.background.isValid() ? HorizontalMargin : ColumnGap;
}

/// Cuts a box that covers the whole height of the item down to the lines that its column uses.
QRect ColumnLines(const OXPaneColumn& column, QRect rect, int lineHeight, int verticalPad)
{
    // The colour of such a column fills the padding too, from the top of the item to its bottom.
    if (column.multiLine && column.background.isValid())
        return rect;
    rect.adjust(0, verticalPad, 0, -verticalPad);
    if (!column.multiLine)
        rect.setHeight(lineHeight);
    return rect;
}

} // namespace

int RequiredItemWidth(std::span<const OXPaneColumn> columns)
{
    if (std::ranges::any_of(columns, IsFillColumn))
        return 0;
    // Plain columns of 100 and 50 need 6 + 104 + 54 = 164 pixels, as the gap after the last one
    // counts too.
    int width = LeadingMargin(columns);
    for (const OXPaneColumn& column : columns)
        width += (column.isInline ? 0 : column.width) + GapAfter(column);
    return width;
}

std::vector<OXFieldLoc> LayoutPaneColumns(std::span<const OXPaneColumn> columns, const QRect& item, int lineHeight,
                                          int verticalPad)
{
    std::vector<OXFieldLoc> boxes;
    if (columns.empty())
        return boxes;

    QRect below = item.adjusted(HorizontalMargin, verticalPad + lineHeight, -HorizontalMargin, -verticalPad);
    int x = item.left() + LeadingMargin(columns);
    for (const OXPaneColumn& column : columns) {
        // The dash has no column of its own. It is added only where EndTime directly follows
        // BeginTime, and it pushes EndTime to the right.
        if (column.key == FieldCode::EndTime && !boxes.empty() && boxes.back().key == FieldCode::BeginTime) {
            const QRect dash(x, item.top() + verticalPad, column.isInline ? 0 : lineHeight / 2, lineHeight);
            x += dash.width();
            boxes.push_back({.rect = dash, .key = FieldCode::TimeDash, .isInline = column.isInline});
        }

        int width = column.isInline ? 0 : column.width;
        // In an item from 0 to 299 the last usable pixel is 293, so a fill column at x = 110
        // becomes 184 wide.
        if (IsFillColumn(column))
            width = std::max(below.right() + 1 - x, 0);
        const QRect rect = ColumnLines(column, QRect(x, item.top(), width, item.height()), lineHeight, verticalPad);
        boxes.push_back({rect, column.key, column.isInline, column.background, column.text});

        x += width + GapAfter(column);
        if (column.multiLine)
            below.setLeft(x);
    }

    // With lines of 16 and a padding of 2, an item 40 high leaves 20 below the first line and gets
    // this box; one 20 high leaves nothing.
    if (below.height() >= lineHeight) {
        const bool hasFirstLine = std::ranges::count(columns, FieldCode::FirstLine, &OXPaneColumn::key) > 0;
        boxes.push_back({.rect = below, .key = hasFirstLine ? FieldCode::MoreLines : FieldCode::Text});
    }
    return boxes;
}

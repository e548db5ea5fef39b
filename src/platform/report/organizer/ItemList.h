// The items of one box of an organizer page.
#pragma once

#include "report/organizer/ItemBlock.h"

/// Whether a list is printed on writing lines.
enum class Ruling { Plain, Ruled };

class ItemList {
public:
    ItemList(ReportDocument& document, ReportItems items, qreal width);

    /// What it takes to print them all.
    qreal Height() const;
    /// Prints as many as fit, says how many more there are, and gives those.
    [[nodiscard]] ReportItems Print(QRectF box, Ruling ruling = Ruling::Plain) const;

private:
    std::size_t FittingCount(int lines) const;

    ReportDocument& m_document;
    ReportItems m_items;
    std::vector<ItemBlock> m_blocks;
    int m_lineCount = 0;
    bool m_tooNarrow;
};

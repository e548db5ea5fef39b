/*
 * Fits a list of items into one box and hands back the rest. The constructor wraps all items for a
 * given width, Height tells what they would need, and Print shows the leading ones that
 * FittingCount allows. Items and blocks keep the same order, so one count splits both.
 */
#include "report/organizer/ItemList.h"

#include "report/organizer/PageParts.h"
#include "report/page/ReportDocument.h"

namespace {

/// In a narrower box most words would be torn apart.
constexpr int LeastCharacters = 11;
// In lines: a box made for three lines may come out as 2.999 after the arithmetic, and must still
// hold three.
constexpr qreal RoundingSlack = 0.01;

} // namespace

ItemList::ItemList(ReportDocument& document, ReportItems items, qreal width)
    : m_document(document)
    , m_items(std::move(items))
{
    const qreal textWidth = width - 2 * Padding(document);
    m_tooNarrow = textWidth < LeastCharacters * document.Fonts().body.AverageWidth();
    m_blocks = ItemBlock::LayOut(document, m_items, textWidth);
    for (const ItemBlock& block : m_blocks)
        m_lineCount += block.LineCount();
}

qreal ItemList::Height() const
{
    return m_lineCount * LinePitch(m_document);
}

std::size_t ItemList::FittingCount(int lines) const
{
    if (m_tooNarrow)
        return 0;
    if (m_lineCount <= lines)
        return m_blocks.size();
    // The last line tells of the rest.
    std::size_t count = 0;
    // Only reached when the total exceeds `lines`, so a block that does not fit stops the loop
    // before the end. Blocks of 2, 1 and 3 lines in a box of 5 leave 4 to fill: two blocks fit,
    // and the note says "+1 more".
    for (int left = lines - 1; m_blocks[count].LineCount() <= left; ++count)
        left -= m_blocks[count].LineCount();
    return count;
}

ReportItems ItemList::Print(QRectF box, Ruling ruling) const
{
    const qreal line = LinePitch(m_document);
    const int lines = std::max(0, static_cast<int>(box.height() / line + RoundingSlack));
    const std::size_t count = FittingCount(lines);
    const QMarginsF padding(Padding(m_document), 0, Padding(m_document), 0);
    ReportPage& page = m_document.Page();

    for (const ItemBlock& block : std::span(m_blocks).first(count)) {
        for (int index = 0; index < block.LineCount(); ++index)
            block.PrintLine(m_document, index, TakeTop(box, line).marginsRemoved(padding));
        if (ruling == Ruling::Ruled && box.height() > line / 2)
            page.AddLine(box.topLeft(), box.topRight(), HairLine);
    }
    if (count < m_items.size() && lines > 0) {
        page.AddText(TakeTop(box, line).marginsRemoved(padding), QString("+%1 more").arg(m_items.size() - count),
                     m_document.Fonts().small, Qt::AlignRight, Ink::Faint);
    } else if (ruling == Ruling::Ruled) {
        PrintWritingLines(m_document, box);
    }
    // In a box that is too narrow, this is the whole list.
    return {m_items.begin() + count, m_items.end()};
}

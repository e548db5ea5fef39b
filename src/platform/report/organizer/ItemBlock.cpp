/*
 * Breaks an item into wrapped lines and prints them one at a time, so that a caller can spread
 * them over boxes or columns. LayOut measures the leads of all items first, then builds each block
 * with the widest lead of its kind. The box given to PrintLine must be as wide as the width given
 * to LayOut, since the wrapping is not done again.
 */
#include "report/organizer/ItemBlock.h"

#include "engine/record/EntrySummary.h"
#include "report/page/ReportDocument.h"

#include <map>

namespace {

// In lines of the body font.
constexpr qreal CheckColumn = 0.85;
constexpr qreal CheckSize = 0.55;
// Separates the lead from the text, and the text from the figure.
constexpr qreal Gap = 0.4;

/// A lead that takes more of the width runs into the text, and gets no column of its own.
constexpr qreal LargestLeadShare = 0.35;

} // namespace

ItemBlock::ItemBlock(const ReportDocument& document, const ReportItemRecord& item, qreal width, qreal leadWidth)
    : m_figure(item.figure)
    , m_kind(item.kind)
{
    const ReportFont& font = document.Fonts().body;
    const qreal gap = font.Height() * Gap;
    if (m_kind == ItemKind::OpenTask || m_kind == ItemKind::FinishedTask)
        m_checkWidth = font.Height() * CheckColumn;

    QString text = item.text;
    if (!item.assignees.isEmpty()) {
        // The assignees join the first line of the text, before any notes: "Call\nNotes" with AB
        // becomes "Call (AB)\nNotes".
        const qsizetype lineEnd = text.indexOf(u'\n');
        text.insert(lineEnd < 0 ? text.size() : lineEnd, QString(" (%1)").arg(item.assignees));
    }
    // The test uses the widest lead of the kind, so all items of a kind go the same way. In a
    // width of 100, a widest lead of 36 runs into the text, and one of 35 gets a column.
    if (leadWidth > width * LargestLeadShare) {
        text = JoinNonEmpty({item.lead, text}, " ");
    } else if (leadWidth > 0) {
        m_lead = item.lead;
        m_leadWidth = leadWidth + gap;
    }

    // The figure stands on the first line only, but its width is kept free on all of them, as Wrap
    // takes a single width.
    const qreal figureWidth = m_figure.isEmpty() ? 0 : font.WidthOfText(m_figure) + gap;
    m_lines = font.Wrap(text, width - m_checkWidth - m_leadWidth - figureWidth);
    if (const int limit = document.Options().amountOfText; limit > 0)
        m_lines = m_lines.mid(0, limit);
    if (m_lines.isEmpty())
        m_lines << QString();
}

std::vector<ItemBlock> ItemBlock::LayOut(const ReportDocument& document, const ReportItems& items, qreal width)
{
    std::map<ItemKind, qreal> leadWidths;
    for (const ReportItemRecord& item : items)
        leadWidths[item.kind] = std::max(leadWidths[item.kind], document.Fonts().bold.WidthOfText(item.lead));
    std::vector<ItemBlock> blocks;
    for (const ReportItemRecord& item : items)
        blocks.push_back({document, item, width, leadWidths[item.kind]});
    return blocks;
}

void ItemBlock::PrintLine(ReportDocument& document, int index, QRectF box) const
{
    const ReportFonts& fonts = document.Fonts();
    ReportPage& page = document.Page();
    // Both columns are cut off on every line, so that later lines stay indented under the text of
    // the first.
    const QRectF check = TakeLeft(box, m_checkWidth);
    const QRectF lead = TakeLeft(box, m_leadWidth);
    if (index == 0 && m_checkWidth > 0)
        PrintCheckBox(document, check);
    if (index == 0)
        page.AddText(lead, m_lead, fonts.bold);
    page.AddText(box, m_lines[index], fonts.body);
    if (index == 0)
        page.AddText(box, m_figure, fonts.body, Qt::AlignRight);
}

void ItemBlock::PrintCheckBox(ReportDocument& document, const QRectF& box) const
{
    const qreal size = document.Fonts().body.Height() * CheckSize;
    const QRectF square(box.left(), box.center().y() - size / 2, size, size);
    document.Page().AddFrame(square, ThinLine);
    if (m_kind == ItemKind::FinishedTask) {
        document.Page().AddLine(square.topLeft(), square.bottomRight(), ThinLine);
        document.Page().AddLine(square.bottomLeft(), square.topRight(), ThinLine);
    }
}

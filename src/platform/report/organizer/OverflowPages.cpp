/*
 * Gathers left-over items in groups under headings and prints them in columns on binder pages. Add
 * builds the groups, and Print runs them through one ColumnFlow, which gets a function to start
 * each page with its heading. Groups follow each other in the order in which they were added.
 */
#include "report/organizer/OverflowPages.h"

#include "report/organizer/ItemBlock.h"
#include "report/organizer/PageParts.h"
#include "report/page/ColumnFlow.h"
#include "report/page/PageFrame.h"
#include "report/page/ReportDocument.h"

namespace {

constexpr int LeastColumnCharacters = 56;

} // namespace

OverflowPages::OverflowPages(ReportDocument& document)
    : m_document(document)
{
}

void OverflowPages::Add(const QString& heading, const ReportItems& items)
{
    if (items.empty())
        return;
    // Only the latest group is compared: A, B, A makes three groups.
    if (m_groups.empty() || m_groups.back().heading != heading)
        m_groups.push_back({heading, {}});
    std::ranges::copy(items, std::back_inserter(m_groups.back().items));
}

void OverflowPages::Print(const QString& pageHeading)
{
    if (m_groups.empty())
        return;
    const auto startPage = [&] {
        QRectF body = StartBinderPage(m_document);
        PrintPageHeading(m_document, body, pageHeading);
        return body;
    };
    const ReportFont& font = m_document.Fonts().body;
    ColumnFlow flow(startPage, {.leastWidth = LeastColumnCharacters * font.AverageWidth(), .gap = font.Height()});
    // The exchange empties m_groups, so the object can be filled again, and a second Print in a
    // row does nothing.
    for (const Group& group : std::exchange(m_groups, {}))
        PrintGroup(flow, group);
}

void OverflowPages::PrintGroup(ColumnFlow& flow, const Group& group)
{
    const qreal line = LinePitch(m_document);
    const qreal padding = Padding(m_document);
    const auto printHeading = [&] { PrintBand(m_document, flow.Take(BandHeight(m_document)), group.heading); };

    flow.Skip(line / 2);
    // Room for the band and one line together, so that a heading never stands alone at the foot of
    // a column.
    flow.Reserve(BandHeight(m_document) + line);
    printHeading();
    for (const ItemBlock& block : ItemBlock::LayOut(m_document, group.items, flow.Width() - 2 * padding)) {
        for (int index = 0; index < block.LineCount(); ++index) {
            // An item may break between two lines; the heading is then repeated before the next
            // one.
            if (flow.Reserve(line))
                printHeading();
            const QRectF box = flow.Take(line);
            block.PrintLine(m_document, index, box.adjusted(padding, 0, -padding, 0));
            if (index + 1 == block.LineCount())
                m_document.Page().AddLine(box.bottomLeft(), box.bottomRight(), HairLine);
        }
    }
}

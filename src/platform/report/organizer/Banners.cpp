/*
 * Takes multi-day events out of a list of items and lays them as bars across a span of days,
 * stacked in lanes. The constructor does all the placing; Height and Print only read the result
 * and must be given the same document settings to agree. Items without a bar stay in the caller's
 * list, in their order.
 */
#include "report/organizer/Banners.h"

#include "report/organizer/PageParts.h"
#include "report/page/ReportDocument.h"

Banners::Banners(ReportItems& items, DaySpan days, int mostLanes)
    : m_days(days)
    , m_mostLanes(mostLanes)
{
    // An event comes once for each of its days, and the one for its first day here stands for them all.
    ReportItems others;
    for (ReportItemRecord& item : items) {
        const auto isSame = [&item](const Bar& bar) { return bar.event.id == item.id; };
        const bool isCandidate = item.IsMultiDay() && days.Contains(item.date);
        // Later days of a placed event are dropped without placing it again. An event that found
        // no lane is tried again on its next day, and its bar may then start there.
        const bool isBanner = isCandidate && (std::ranges::any_of(m_bars, isSame) || Place(item));
        if (!isBanner)
            others.push_back(std::move(item));
    }
    items = std::move(others);
}

bool Banners::Place(const ReportItemRecord& event)
{
    const int first = DaysBetween(m_days.first, event.date);
    const int last = DaysBetween(m_days.first, std::min(event.lastDay, m_days.last));
    // A lane is free if its last bar ends before this one starts: an end in column 2 admits a
    // start in column 3 but not in 2.
    const auto free = std::ranges::find_if(m_laneEnds, [first](int end) { return end < first; });
    const int lane = static_cast<int>(free - m_laneEnds.begin());
    if (lane >= m_mostLanes)
        return false;
    // Opened only after the limit is checked, so a refused event leaves no empty lane to add to
    // the height. Growing the list invalidates the iterator, and from here on only the lane number
    // is used.
    if (free == m_laneEnds.end())
        m_laneEnds.emplace_back();
    m_laneEnds[lane] = last;
    m_bars.push_back({event, first, last, lane});
    return true;
}

qreal Banners::Height(const ReportDocument& document) const
{
    return static_cast<qreal>(m_laneEnds.size()) * BandHeight(document);
}

void Banners::Print(ReportDocument& document, const QRectF& box) const
{
    // Both end days count: the first and last day of a week are 6 apart but need 7 columns.
    const qreal dayWidth = box.width() / (DaysBetween(m_days.first, m_days.last) + 1);
    const qreal laneHeight = BandHeight(document);
    const qreal inset = Padding(document) / 2;
    ReportPage& page = document.Page();
    for (const Bar& bar : m_bars) {
        QRectF shape(box.left() + bar.firstColumn * dayWidth, box.top() + bar.lane * laneHeight,
                     (bar.lastColumn - bar.firstColumn + 1) * dayWidth, laneHeight);
        // The inset at the top alone is enough to separate a bar from the lane above.
        shape.adjust(inset, inset, -inset, 0);
        page.AddFill(shape, document.Options().shadeType == ShadeType::None ? QColor(Qt::white) : Ink::Band);
        page.AddFrame(shape, ThinLine);

        QString text = bar.event.text.section(u'\n', 0, 0);
        if (!bar.event.assignees.isEmpty())
            text += QString(" (%1)").arg(bar.event.assignees);
        page.AddText(shape.adjusted(inset, 0, -inset, 0), text, document.Fonts().body, Qt::AlignHCenter);
    }
}

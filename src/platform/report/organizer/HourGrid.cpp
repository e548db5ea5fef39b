/*
 * Lays a day's appointments out in rows of time and prints them, giving back those that did not
 * fit. Print asks ChooseLayout for the finest step that fits the box. ChooseLayout tries one step
 * after another through LayOut, which builds the rows with RowsOf and an ItemList for each.
 * ShareHeight then turns the wanted heights into real ones. The three vectors of a Layout run in
 * parallel, so one index serves them all.
 */
#include "report/organizer/HourGrid.h"

#include "report/organizer/PageParts.h"
#include "report/page/ReportDocument.h"
#include "ui/KVPreferences.h"

#include <numeric>

namespace {

/// When the chosen step makes more rows than fit, the next that does is taken.
constexpr int Steps[] = {10, 15, 20, 30, 60, 120};
constexpr int CoarsestStep = 240;
/// In lines.
constexpr qreal BusyStripWidth = 0.4;

} // namespace

HourGrid::HourGrid(ReportDocument& document, ReportItems appointments)
    : m_document(document)
    , m_appointments(std::move(appointments))
{
}

// Walks the day in blocks of an hour, or of one step if that is longer. A block that touches the
// business day is cut into rows of `step`, any other becomes one row or none. With step 15 and a
// business day from 510 to 1020, the block 480 to 540 still counts, and gives four rows. Each step
// must divide its block, and each block the day.
std::vector<HourGrid::Row> HourGrid::RowsOf(int step) const
{
    const int dayStart = Preferences().GetBusinessDayStart();
    // At least an hour, even when the preferences put the end at or before the start.
    const int dayEnd = std::max(Preferences().GetBusinessDayEnd(), dayStart + MinutesPerHour);
    const int block = std::max(step, MinutesPerHour);

    std::vector<Row> rows;
    for (int begin = 0; begin < MinutesPerDay; begin += block) {
        const Row whole{begin, begin + block};
        if (whole.end > dayStart && whole.begin < dayEnd) {
            for (int minute = whole.begin; minute < whole.end; minute += step)
                rows.push_back({minute, minute + step});
        } else if (!BeginningIn(whole).empty()) {
            rows.push_back(whole);
        }
    }
    return rows;
}

// An empty row still wants one line, for its time.
HourGrid::Layout HourGrid::LayOut(int step, qreal width) const
{
    Layout layout{RowsOf(step)};
    for (const Row row : layout.rows) {
        const ItemList& list = layout.lists.emplace_back(m_document, BeginningIn(row), width);
        layout.wanted.push_back(std::max(LinePitch(m_document), list.Height()));
    }
    return layout;
}

HourGrid::Layout HourGrid::ChooseLayout(QSizeF room) const
{
    // An increment above an hour also starts at 60. With 15, the steps tried are 15, 20, 30, 60
    // and 120.
    const int chosen = std::min(m_document.Options().incrementMinutes, MinutesPerHour);
    for (const int step : Steps) {
        if (step < chosen)
            continue;
        // Parts of hours give way to the appointments, but whole hours stay for as long as each has a line.
        Layout layout = LayOut(step, room.width());
        const qreal needed = step < MinutesPerHour ? std::reduce(layout.wanted.begin(), layout.wanted.end())
                                                   : static_cast<qreal>(layout.rows.size()) * LinePitch(m_document);
        if (needed <= room.height())
            return layout;
    }
    // Taken without a check of the height; ShareHeight squeezes the rows, and the lists give back
    // what is cut off.
    return LayOut(CoarsestStep, room.width());
}

ReportItems HourGrid::BeginningIn(Row row) const
{
    ReportItems items;
    std::ranges::copy_if(m_appointments, std::back_inserter(items), [row](const ReportItemRecord& item) {
        // Clamped so that a value past the end of the day falls into the last row instead of none.
        const int minute = std::min(item.date.Minute(), MinutesPerDay - 1);
        return minute >= row.begin && minute < row.end;
    });
    return items;
}

bool HourGrid::IsBusy(Row row) const
{
    return std::ranges::any_of(m_appointments, [row](const ReportItemRecord& item) {
        // Without an end, an appointment marks only the row it begins in. One from 590 to 610
        // marks both 585 to 600 and 600 to 615; if it ended at 600, the second would stay free.
        const int end = item.endMinute == NoTime ? item.date.Minute() + 1 : item.endMinute;
        return item.date.Minute() < row.end && end > row.begin;
    });
}

ReportItems HourGrid::Print(QRectF box) const
{
    const qreal line = LinePitch(m_document);
    const qreal timeWidth = m_document.Fonts().bold.WidthOfText(ShortTime(Noon)) + 2 * Padding(m_document);
    const qreal stripWidth = line * BusyStripWidth;
    // The lists are wrapped for the width that remains beside time and strip, which has to be the
    // width of `items` below.
    const auto [rows, lists, wanted] = ChooseLayout(box.size() - QSizeF(timeWidth + stripWidth, 0));
    const std::vector<qreal> heights = ShareHeight(wanted, box.height());

    ReportItems leftOver;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const QRectF whole = TakeTop(box, heights[index]);
        QRectF items = whole;
        PrintTime(TakeLeft(items, timeWidth), rows[index].begin);
        const QRectF strip = TakeLeft(items, stripWidth);
        // Shading goes down before the list, so that the text stands on top of it.
        if (IsBusy(rows[index]))
            PrintShading(strip, items);
        if (index > 0) {
            // A full hour is ruled across the time column too, a part of an hour only from the
            // strip on. The first row needs no line above it.
            const bool onTheHour = rows[index].begin % MinutesPerHour == 0;
            m_document.Page().AddLine(onTheHour ? whole.topLeft() : strip.topLeft(), whole.topRight(),
                                      onTheHour ? ThinLine : HairLine);
        }
        m_document.Page().AddLine(strip.topLeft(), strip.bottomLeft(), HairLine);
        std::ranges::move(lists[index].Print(items), std::back_inserter(leftOver));
    }
    return leftOver;
}

void HourGrid::PrintShading(const QRectF& strip, const QRectF& items) const
{
    ReportPage& page = m_document.Page();
    switch (m_document.Options().shadeType) {
    case ShadeType::None:
        break;
    case ShadeType::Lines:
        // Each diagonal is as high as the strip is wide, and the next starts half that lower. The
        // loop ends when a whole one no longer fits, so none leaves the strip.
        for (QRectF rest = strip; rest.height() >= strip.width(); TakeTop(rest, strip.width() / 2))
            page.AddLine(rest.topRight(), rest.topLeft() + QPointF(0, strip.width()), ThinLine);
        break;
    case ShadeType::Gray:
        page.AddFill(strip, Ink::Rule);
        page.AddFill(items, Ink::Shade);
        break;
    case ShadeType::Bar:
        page.AddFill(strip, Ink::Faint);
        break;
    }
}

void HourGrid::PrintTime(QRectF box, int minute) const
{
    const ReportFonts& fonts = m_document.Fonts();
    const QRectF place = TakeTop(box, LinePitch(m_document)).adjusted(0, 0, -Padding(m_document), 0);
    // The steps below an hour are 10 or more, so `past` has two digits without padding.
    if (const int past = minute % MinutesPerHour; past != 0)
        m_document.Page().AddText(place, QString(":%1").arg(past), fonts.small, Qt::AlignRight, Ink::Faint);
    else
        m_document.Page().AddText(place, ShortTime(minute), fonts.bold, Qt::AlignRight);
}

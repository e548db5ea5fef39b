/*
 * Holds the measures and small drawings that organizer pages share. Nearly all sizes derive from
 * the fonts of the document, so a page scales with its print. Callers and drawing functions must
 * use the same measures: a band is printed in a box of BandHeight, and text is wrapped for a width
 * less Padding. ShareHeight only computes, and the functions that give a title or a time only
 * format.
 */
#include "report/organizer/PageParts.h"

#include "engine/format/Formatting.h"
#include "report/Lengths.h"
#include "report/page/ReportDocument.h"
#include "ui/KVPreferences.h"

#include <numeric>

namespace {

// In lines of the body font.
constexpr qreal PitchOfLines = 1.12;
constexpr qreal PaddingOfBoxes = 0.28;
constexpr qreal HeightOfBands = 1.3;
constexpr qreal GapBelowHeading = 0.5;

/// A hand needs this much, however small the print is.
constexpr qreal WritingPitch = 200;
/// Its name, the weekdays and six weeks.
constexpr int SmallMonthRows = 8;
// Of a clock dial.
constexpr int HoursPerHalfDay = 12;

} // namespace

qreal LinePitch(const ReportDocument& document)
{
    return document.Fonts().body.Height() * PitchOfLines;
}

qreal Padding(const ReportDocument& document)
{
    return document.Fonts().body.Height() * PaddingOfBoxes;
}

qreal BandHeight(const ReportDocument& document)
{
    return document.Fonts().body.Height() * HeightOfBands;
}

void PrintBand(ReportDocument& document, const QRectF& box, const QString& heading, const QString& remark)
{
    ReportPage& page = document.Page();
    const ReportFonts& fonts = document.Fonts();
    // Without shading, a line under the band sets it off instead.
    if (document.Options().shadeType == ShadeType::None)
        page.AddLine(box.bottomLeft(), box.bottomRight(), ThinLine);
    else
        page.AddFill(box, Ink::Band);
    QRectF text = box.adjusted(Padding(document), 0, -Padding(document), 0);
    page.AddText(text, heading, fonts.bold);
    // The remark is aligned in what the heading leaves over, so a long heading takes its room
    // away.
    TakeLeft(text, fonts.bold.WidthOfText(heading) + Padding(document));
    page.AddText(text, remark, fonts.body, Qt::AlignRight);
}

void PrintPageHeading(ReportDocument& document, QRectF& body, const QString& heading)
{
    const ReportFonts& fonts = document.Fonts();
    const ReportFont& font = fonts.heading.WidthOfText(heading) > body.width() ? fonts.bold : fonts.heading;
    // The height is that of the heading font even when the smaller one is used, so the body begins
    // at the same place on every page.
    document.Page().AddText(TakeTop(body, fonts.heading.Height() + Padding(document)), heading, font);
    document.Page().AddLine(body.topLeft(), body.topRight(), HeavyLine);
    TakeTop(body, fonts.body.Height() * GapBelowHeading);
}

void PrintWritingLines(ReportDocument& document, QRectF box)
{
    // Rounded down, and the lines are then spread evenly: a height of 1000 at a pitch of 224 gives
    // 4 spaces, with lines at 250, 500 and 750. Below two spaces there is no line, and the edges
    // get none.
    const int count = static_cast<int>(box.height() / std::max(WritingPitch, LinePitch(document)));
    for (int index = 1; index < count; ++index) {
        const qreal y = box.top() + box.height() * index / count;
        document.Page().AddLine({box.left(), y}, {box.right(), y}, HairLine);
    }
}

qreal SmallMonthWidth(const ReportDocument& document)
{
    // Three digits for a day of two, which keeps neighbours apart.
    return DaysPerWeek * document.Fonts().small.WidthOfText(u"000");
}

qreal SmallMonthHeight(const ReportDocument& document)
{
    return SmallMonthRows * FromPoints(document.Fonts().small.Points());
}

void PrintSmallMonth(ReportDocument& document, QRectF box, PackedDateTime month, DaySpan marked)
{
    ReportPage& page = document.Page();
    const ReportFont& font = document.Fonts().small;
    // Has to be computed before the title is taken off the box, while it still holds all rows.
    const QSizeF cellSize(box.width() / DaysPerWeek, box.height() / SmallMonthRows);
    page.AddText(TakeTop(box, cellSize.height()), MonthTitle(month), font, Qt::AlignHCenter);
    const auto cell = [&](int index) {
        const int row = index / DaysPerWeek;
        return QRectF(box.topLeft() + QPointF(index % DaysPerWeek * cellSize.width(), row * cellSize.height()),
                      cellSize);
    };

    const Weekday firstWeekday = Preferences().GetFirstDayOfWeek();
    for (int column = 0; column < DaysPerWeek; ++column) {
        const auto weekday = static_cast<Weekday>((static_cast<int>(firstWeekday) + column) % DaysPerWeek);
        page.AddText(cell(column), WeekdayName(weekday).left(1), font, Qt::AlignHCenter, Ink::Faint);
    }
    // Cell 0 is the first weekday name, and the days begin a row below. When the month starts on
    // the third place of the week, day 1 goes to cell 9, in row 1 and column 2. The latest
    // possible cell is 7 + 6 + 30 = 43, in row 6, the last one under the title.
    const int firstCell = DaysPerWeek + DateWeekday(month.StartOfMonth(), firstWeekday);
    for (int day = 1; day <= month.EndOfMonth().Day(); ++day) {
        const QRectF place = cell(firstCell + day - 1);
        if (marked.Contains(month.WithDay(day)))
            page.AddFill(place, Ink::Band);
        page.AddText(place, QString::number(day), font, Qt::AlignHCenter);
    }
}

// Gives heights that add up to `available`. With room to spare, small rows are raised to a common
// level; when it is short, large ones are cut down to one. Wanted 100, 100 and 400 become 250, 250
// and 400 in 900, but 100, 100 and 250 in 450. An empty list gives an empty result.
std::vector<qreal> ShareHeight(const std::vector<qreal>& wanted, qreal available)
{
    const bool hasRoom = std::accumulate(wanted.begin(), wanted.end(), qreal(0)) <= available;
    std::vector<qreal> order = wanted;
    std::ranges::sort(order);
    if (hasRoom)
        std::ranges::reverse(order);

    // Those on the far side of the common level keep their own height, which moves the level for the others.
    qreal level = 0;
    // In 900 the first level is 300. The row of 400 lies above it and is set aside, leaving 500
    // for two rows and a level of 250, which holds for both.
    for (std::size_t kept = 0; kept < order.size(); available -= order[kept++]) {
        level = available / static_cast<qreal>(order.size() - kept);
        if (hasRoom ? order[kept] <= level : order[kept] >= level)
            break;
    }
    std::vector<qreal> heights;
    for (const qreal height : wanted)
        heights.push_back(hasRoom ? std::max(height, level) : std::min(height, level));
    return heights;
}

QString MonthTitle(PackedDateTime day)
{
    return QString("%1 %2").arg(MonthName(day.Month())).arg(day.Year());
}

QString ShortTime(int minute)
{
    const int hour = minute / MinutesPerHour;
    const QString minutes = QString::number(minute % MinutesPerHour).rightJustified(2, u'0');
    if (Preferences().Get24HourClock())
        return QString("%1:%2").arg(hour).arg(minutes);
    // Maps 0 and 12 to 12, and 13 to 1, so minute 785 reads "1:05p".
    const int dialHour = (hour + HoursPerHalfDay - 1) % HoursPerHalfDay + 1;
    // The remainder makes the end of the day, minute 1440, read "12:00a"; the 24-hour form above
    // shows it as "24:00".
    return QString("%1:%2%3").arg(dialHour).arg(minutes, minute % MinutesPerDay < Noon ? "a" : "p");
}

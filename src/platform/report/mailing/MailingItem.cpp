/*
 * Measures an address with its phones and bar code, and prints it in a box. PrintMailingItem first
 * finds a type size that fits, then writes lines and phones side by side from the same top edge,
 * and last sets the bars below the address lines. The fitting relies on HeightOf, which other
 * layout code can use to plan its space.
 */
#include "report/mailing/MailingItem.h"

#include "report/mailing/Postnet.h"
#include "report/page/ReportPage.h"

namespace {

constexpr qreal GapAboveBars = 45;
constexpr qreal SmallestPoints = 4;
constexpr qreal PointStep = 0.5;

qreal WidestLine(const QStringList& lines, const ReportFont& font)
{
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, font.WidthOfText(line));
    return width;
}

bool Fits(const MailingItem& item, const ReportFont& font, QSizeF room)
{
    // Of the two line heights, one separates the columns and the other stays free at the right
    // edge, where PrintMailingItem insets the phones.
    const qreal phonesWidth = item.phones.isEmpty() ? 0 : WidestLine(item.phones, font) + 2 * font.Height();
    return WidestLine(item.lines, font) + phonesWidth <= room.width() && HeightOf(item, font) <= room.height();
}

ReportFont FittingFont(const MailingItem& item, ReportFont font, QSizeF room)
{
    // The size drops by half a point at a time and never goes below 4 points by shrinking. At that
    // floor the text may still be larger than the room.
    while (!Fits(item, font, room) && font.Points() - PointStep >= SmallestPoints)
        font = ReportFont(font.Font(), font.Points() - PointStep);
    return font;
}

/// The bar code of the whole zip code; where that is too long for the room, the one of its five digits.
std::vector<bool> FittingBars(const QString& zip, qreal width)
{
    constexpr int ZipDigits = 5;
    std::vector<bool> bars = PostnetBars(zip);
    // A zip code of nine digits has 52 bars, about 2364 wide; one of five digits has 32, about
    // 1455.
    if (!bars.empty() && PostnetWidth(bars) > width)
        bars = PostnetBars(zip.trimmed().left(ZipDigits));
    // A bar code that is cut off would send the letter astray.
    return PostnetWidth(bars) <= width ? bars : std::vector<bool>();
}

} // namespace

qreal HeightOf(const MailingItem& item, const ReportFont& font)
{
    const qreal barsHeight = PostnetBars(item.zip).empty() ? 0 : GapAboveBars + PostnetHeight;
    // Lines and phones stand side by side, so the longer list decides the height.
    return static_cast<qreal>(std::max(item.lines.size(), item.phones.size())) * font.Height() + barsHeight;
}

void PrintMailingItem(ReportPage& page, QRectF box, const MailingItem& item, const ReportFont& font)
{
    const ReportFont fitting = FittingFont(item, font, box.size());
    // Copied before the address lines are printed, because TakeTop moves the top of the box down
    // with each line.
    QRectF phones = box.adjusted(0, 0, -fitting.Height(), 0);
    for (const QString& line : item.lines)
        page.AddText(TakeTop(box, fitting.Height()), line, fitting);
    for (const QString& phone : item.phones)
        page.AddText(TakeTop(phones, fitting.Height()), phone, fitting, Qt::AlignRight);

    // The box now begins below the last address line, which is where the bars go.
    if (const std::vector<bool> bars = FittingBars(item.zip, box.width()); !bars.empty())
        PrintPostnet(page, box.topLeft() + QPointF(0, GapAboveBars), bars);
}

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
    const qreal phonesWidth = item.phones.isEmpty() ? 0 : font.Height() + WidestLine(item.phones, font);
    const qreal height = static_cast<qreal>(std::max(item.lines.size(), item.phones.size())) * font.Height();
    return WidestLine(item.lines, font) + phonesWidth <= room.width() && height <= room.height();
}

ReportFont FittingFont(const MailingItem& item, ReportFont font, QSizeF room)
{
    while (!Fits(item, font, room) && font.Points() - PointStep >= SmallestPoints)
        font = ReportFont(font.Font(), font.Points() - PointStep);
    return font;
}

} // namespace

void PrintMailingItem(ReportPage& page, QRectF box, const MailingItem& item, const ReportFont& font)
{
    // A bar code that is cut off would send the letter astray.
    const std::vector<bool> bars = PostnetBars(item.zip);
    const bool hasBars = !bars.empty() && PostnetWidth(bars) <= box.width();
    const QSizeF barRoom(0, hasBars ? GapAboveBars + PostnetHeight : 0);
    const ReportFont fitting = FittingFont(item, font, box.size() - barRoom);

    QRectF phones = TakeRight(box, WidestLine(item.phones, fitting));
    for (const QString& line : item.lines)
        page.AddText(TakeTop(box, fitting.Height()), line, fitting);
    for (const QString& phone : item.phones)
        page.AddText(TakeTop(phones, fitting.Height()), phone, fitting, Qt::AlignRight);
    if (hasBars)
        PrintPostnet(page, box.topLeft() + QPointF(0, GapAboveBars), bars);
}

/*
 * Lays out and paints the hour labels, the rules above them and the wedges that point to further
 * items. HourMarks picks the lines that begin an hour, and PaintHours draws a rule and a label for
 * each. Width measures with the same fonts and padding that PaintHour draws with, so a change to
 * one needs the same change in the other.
 */
#include "views/planner/TimeColumn.h"

#include "ui/KVPreferences.h"
#include "ui/Theme.h"
#include "viewkit/render/Fonts.h"
#include "viewkit/render/OXEntryLoc.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int HoursPerDial = 12;
constexpr double SuffixScale = 0.8;
constexpr int Padding = 3;
constexpr int MarkWidth = 10;
constexpr int MarkHeight = 8;
/// The marks have a lane of their own, left of the hours.
constexpr int MarkLane = MarkWidth + 2 * Padding;
constexpr int EdgeDarkness = 125;

QFont HourFont(const QFont& listFont)
{
    return CreateFontFromDC(listFont, true);
}

QFont SuffixFont(const QFont& listFont)
{
    QFont font = CreateFontFromDC(listFont, false);
    // QFontInfo reports the size really used, whereas QFont::pixelSize gives -1 for a font that
    // was set in points. A size of 15 pixels becomes 12.
    font.setPixelSize(qRound(QFontInfo(font).pixelSize() * SuffixScale));
    return font;
}

int HourWidth(const QFont& listFont)
{
    return QFontMetrics(HourFont(listFont)).horizontalAdvance("00");
}

QString HourText(int hour)
{
    // The hour that ends the day keeps its own number on either clock, so it cannot be mistaken
    // for the 12 at the start.
    if (Preferences().Get24HourClock() || hour == HoursPerDay)
        return QString::number(hour);
    // Shifting by one before and after the remainder gives 12 instead of 0: hour 0 becomes 11 % 12
    // + 1 = 12, hour 12 becomes 23 % 12 + 1 = 12, and hour 13 becomes 24 % 12 + 1 = 1.
    return QString::number((hour + HoursPerDial - 1) % HoursPerDial + 1);
}

QString SuffixText(int hour)
{
    if (Preferences().Get24HourClock())
        return {};
    if (hour == HoursPerDay)
        return "M";
    return hour < HoursPerDial ? "am" : "pm";
}

} // namespace

int TimeColumn::Width(const QFont& listFont)
{
    // With the 24-hour clock the suffix is empty and has no width, so the two digits alone decide.
    const int suffixWidth = QFontMetrics(SuffixFont(listFont)).horizontalAdvance(SuffixText(HoursPerDial));
    return MarkLane + std::max(HourWidth(listFont), suffixWidth) + 2 * Padding;
}

TimeColumn::TimeColumn(QPainter& painter, const QRect& rect, const QFont& listFont)
    : m_painter(painter)
    , m_rect(rect)
    , m_listFont(listFont)
{
}

std::vector<TimeColumn::HourMark> TimeColumn::HourMarks(const std::vector<OXEntryLoc>& lines, int sliceMinutes,
                                                        int linesPerEntry)
{
    const bool suffixFits = linesPerEntry > 1 || sliceMinutes != MinutesPerHour;
    std::vector<HourMark> marks;
    std::optional<int> previousHour;
    // The first line without a key ends the scan, so no line after it is labelled.
    for (int index = 0; index < std::ssize(lines) && lines[index].key; ++index) {
        const int minute = lines[index].key->date.Minute();
        const int hour = minute / MinutesPerHour;
        // Only the topmost line is judged by its minute. At 9:15 it gets the label for 9 if slices
        // last 30 minutes, since 15 < 30, but not if they last 15. Later lines are marked when
        // their hour differs from that of the line before.
        const bool beginsHour = previousHour ? hour != previousHour : minute % MinutesPerHour < sliceMinutes;
        if (beginsHour && hour <= HoursPerDay)
            marks.push_back({index, HourText(hour), suffixFits ? SuffixText(hour) : QString()});
        // This is set for unmarked lines too; otherwise a second line within the top hour would be
        // judged as if it were the first.
        previousHour = hour;
    }
    return marks;
}

void TimeColumn::PaintHours(const std::vector<OXEntryLoc>& lines, int sliceMinutes, int linesPerEntry,
                            const QColor& background) const
{
    const QColor edge = background.darker(EdgeDarkness);
    m_painter.fillRect(m_rect, edge);
    // The fill stops one pixel short, which leaves the edge colour as a vertical rule on the
    // right.
    m_painter.fillRect(m_rect.adjusted(0, 0, -1, 0), background);

    for (const HourMark& mark : HourMarks(lines, sliceMinutes, linesPerEntry)) {
        const QRect& line = lines[mark.line].rect;
        m_painter.fillRect(m_rect.left(), line.top() - 1, m_rect.width(), 1, edge);
        PaintHour(mark, line, background);
    }
}

void TimeColumn::PaintHour(const HourMark& mark, const QRect& line, const QColor& background) const
{
    const QFontMetrics listMetrics(m_listFont);
    // The baseline comes from the list font, not from the hour's own font, so that the label lines
    // up with text set in the list font.
    const int baseline = line.top() + Padding + listMetrics.ascent();
    const int right = m_rect.right() - Padding;

    // Both stand right-aligned, the half of the day on the line's second line of text.
    m_painter.setPen(Theme::InkOn(background));
    // The font must be set before the text is measured, because the painter's fontMetrics are
    // those of its current font.
    m_painter.setFont(HourFont(m_listFont));
    m_painter.drawText(right - m_painter.fontMetrics().horizontalAdvance(mark.hour), baseline, mark.hour);
    m_painter.setFont(SuffixFont(m_listFont));
    m_painter.drawText(right - m_painter.fontMetrics().horizontalAdvance(mark.suffix),
                       baseline + listMetrics.lineSpacing(), mark.suffix);
}

void TimeColumn::PaintMoreMark(Qt::Edge edge) const
{
    const bool up = edge == Qt::TopEdge;
    const int left = m_rect.left() + Padding;
    const int tip = up ? m_rect.top() + Padding : m_rect.bottom() - Padding;
    // For a column whose top is at 100, the upper wedge has its tip at 103 and its base at 111;
    // the lower one is its mirror image.
    const int base = up ? tip + MarkHeight : tip - MarkHeight;

    // The painter is shared with the caller, so the pen, brush and antialiasing set here must not
    // outlast the wedge.
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Theme::Red);
    m_painter.drawPolygon(QPolygon({{left, base}, {left + MarkWidth / 2, tip}, {left + MarkWidth, base}}));
    m_painter.restore();
}

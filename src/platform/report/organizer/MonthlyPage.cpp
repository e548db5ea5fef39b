/*
 * Prints a month as a grid of weeks, on one page or across a spread. GatherItems collects the
 * entries in m_items, and PrintGrid hands each week to PrintWeek. PrintWeek first lets Banners
 * take the events of several days, then gives each day its own items. What a box cannot hold waits
 * in m_leftOver and is printed after the grid.
 */
#include "report/organizer/MonthlyPage.h"

#include "engine/format/Formatting.h"
#include "report/organizer/Banners.h"
#include "report/organizer/ItemList.h"
#include "report/organizer/PageParts.h"
#include "report/page/ReportDocument.h"
#include "ui/KVPreferences.h"

namespace {

/// A spread has as many columns on each page; the first of the left page is for notes.
constexpr int ColumnsPerHalf = 4;
// Of the height of a week's row, so that banners leave space for the other items.
constexpr qreal LargestBannerShare = 0.5;

} // namespace

Result MonthlyPage::Print()
{
    KV_TRY(GatherItems());
    const PackedDateTime month = m_days.first;
    const Heading heading{.title = MonthTitle(month), .months = {month.AddMonths(-1), month.AddMonths(1)}};
    if (IsSpread()) {
        StartSpread();
        QRectF left = StartPage(heading);
        // The notes take a quarter of the page and three days share the rest, so the columns are
        // as wide as the four on the right page.
        const QRectF notes = TakeLeft(left, left.width() / ColumnsPerHalf).adjusted(0, 0, -Padding(m_document), 0);
        QRectF lines = notes;
        PrintBand(m_document, TakeTop(lines, BandHeight(m_document)), "Notes");
        PrintWritingLines(m_document, lines);
        PrintGrid(left, {0, DaysPerWeek - ColumnsPerHalf});
        PrintGrid(StartPage(heading), {DaysPerWeek - ColumnsPerHalf, ColumnsPerHalf});
    } else {
        PrintGrid(StartPage(heading), {0, DaysPerWeek});
    }
    // A spread prints the first three columns of all weeks before the others. The map puts the
    // days back in order.
    for (const auto& [day, items] : m_leftOver)
        m_overflow.Add(FormatDate(day, DateStyle::Long), items);
    m_overflow.Print(heading.title + ", continued");
    return Result::Ok;
}

// Both sections are read whatever the task types, because To Do also holds events. Events and
// appointments are dropped when only tasks are wanted, and everything else when only the schedule
// is.
Result MonthlyPage::GatherItems()
{
    const TaskTypes wanted = m_document.Options().taskTypes;
    for (const Section section : {Section::Appointment, Section::ToDo}) {
        Fallible<ReportItems> items = m_source.FormatItems(section, m_days);
        KV_TRY(items.Status());
        for (ReportItemRecord& item : *items) {
            const bool isSchedule = item.kind == ItemKind::Appointment || item.kind == ItemKind::Event;
            if (wanted == (isSchedule ? TaskTypes::ToDo : TaskTypes::Schedule))
                continue;
            // The boxes are narrow, and do without the time at which an appointment ends.
            if (item.kind == ItemKind::Appointment)
                item.lead = ShortTime(item.date.Minute());
            m_items.push_back(std::move(item));
        }
    }
    return Result::Ok;
}

void MonthlyPage::PrintGrid(QRectF area, Columns columns)
{
    ReportPage& page = m_document.Page();
    const ReportFont& font = m_document.Fonts().bold;
    // The boxes before the first of the month in its week. With 3 blanks, the left page of a
    // spread starts three days before the first, and the right page, whose first column is 3, on
    // the first itself.
    const int blanksBefore = DateWeekday(m_days.first, Preferences().GetFirstDayOfWeek());
    const PackedDateTime firstBox = m_days.first.AddDays(columns.first - blanksBefore);
    const qreal width = area.width() / columns.count;
    const QRectF frame = area;

    QRectF names = TakeTop(area, BandHeight(m_document));
    PrintBand(m_document, names, {});
    // Wednesday stands for the longest name; all columns switch to short names together.
    const bool fitsLongNames = font.WidthOfText(WeekdayName(Weekday::Wednesday)) + Padding(m_document) < width;
    for (int column = 0; column < columns.count; ++column) {
        const Weekday weekday = firstBox.AddDays(column).DayOfWeek();
        page.AddText(TakeLeft(names, width), fitsLongNames ? WeekdayName(weekday) : ShortWeekdayName(weekday), font,
                     Qt::AlignHCenter);
    }

    // Rounded up to whole weeks: 3 blanks and 31 days give 40 / 7 = 5 rows, 5 blanks give 42 / 7 =
    // 6. It counts full weeks even for half a spread, so both pages have the same rows. m_days has
    // to be exactly one month.
    const int weeks = (blanksBefore + m_days.last.Day() + DaysPerWeek - 1) / DaysPerWeek;
    const qreal height = area.height() / weeks;
    for (int week = 0; week < weeks; ++week)
        PrintWeek(TakeTop(area, height), firstBox.AddDays(week * DaysPerWeek), columns.count);
    page.AddFrame(frame, ThinLine);
}

void MonthlyPage::PrintWeek(const QRectF& row, PackedDateTime firstDay, int dayCount)
{
    const qreal width = row.width() / dayCount;
    const qreal head = BandHeight(m_document);
    // Cut to the month. Half a week of a spread may lie wholly outside it; `first` then comes
    // after `last`, and the span contains no day.
    const DaySpan shown{std::max(firstDay, m_days.first), std::min(firstDay.AddDays(dayCount - 1), m_days.last)};
    const bool wantsBanners = m_document.Options().bannerMultiDayEvents;
    // Must precede TakeDay below, or the events would be printed in the boxes. A row of 1000 with
    // a head of 120 gives 500 / 120 = 4 lanes. With none, the events stay in m_items and are
    // listed day by day.
    const Banners banners(m_items, shown,
                          wantsBanners ? static_cast<int>(row.height() * LargestBannerShare / head) : 0);

    QRectF rest = row;
    QRectF bannerArea;
    for (int column = 0; column < dayCount; ++column) {
        const PackedDateTime day = firstDay.AddDays(column);
        const QRectF frame = TakeLeft(rest, width);
        if (m_days.Contains(day)) {
            QRectF box = frame;
            PrintDayHead(TakeTop(box, head), day);
            // Joins only the boxes of the month, below their heads. The area thus covers just the
            // days of `shown`, as Banners divides its width equally among them.
            bannerArea |= box;
            // Every day gives up the full banner height, even one without a bar, because the bars
            // run across the whole row.
            TakeTop(box, banners.Height(m_document));
            m_leftOver[day] = ItemList(m_document, TakeDay(m_items, day), width).Print(box);
        } else if (m_document.Options().shadeType != ShadeType::None) {
            m_document.Page().AddFill(frame, Ink::Shade);
        }
    }
    // A second pass, since the fill of one box would cover part of a line that its neighbour had
    // already drawn.
    rest = row;
    for (int column = 0; column < dayCount; ++column)
        m_document.Page().AddFrame(TakeLeft(rest, width), ThinLine);
    if (banners.Height(m_document) > 0)
        banners.Print(m_document, bannerArea);
}

void MonthlyPage::PrintDayHead(QRectF box, PackedDateTime day)
{
    const ReportFonts& fonts = m_document.Fonts();
    const QString number = QString::number(day.Day());
    const qreal padding = Padding(m_document);
    box.adjust(padding, 0, -padding, 0);
    // The number takes its width off the box, so the holidays can only use what is left.
    m_document.Page().AddText(TakeLeft(box, fonts.bold.WidthOfText(number) + padding), number, fonts.bold);
    m_document.Page().AddText(box, Holidays(day), fonts.small, Qt::AlignRight);
}

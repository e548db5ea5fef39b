/*
 * Prints a week as seven boxes stacked in one frame, under an optional strip of banners, next to
 * the panels. Print gathers all items first, moves those To Do items that belong to a day into the
 * day items, and hands PrintDays to PrintSections as the main part. PrintDays then takes the items
 * out day by day, and whatever does not fit its box is printed last, on the overflow pages.
 */
#include "report/organizer/WeeklyPage.h"

#include "engine/format/Formatting.h"
#include "report/organizer/Banners.h"
#include "report/organizer/ItemList.h"
#include "report/organizer/PageParts.h"
#include "report/page/ReportDocument.h"

namespace {

constexpr int MostBannerLanes = 4;

// On the formats not listed here, tasks stay in the To Do panel and only events move into the
// days.
bool HasRoomForTasksInDays(PageFormat format)
{
    constexpr PageFormat Large[] = {PageFormat::Letter, PageFormat::HalfLetter, PageFormat::A4, PageFormat::A5,
                                    PageFormat::TwoA5OnA4};
    return std::ranges::count(Large, format) > 0;
}

} // namespace

Result WeeklyPage::Print()
{
    Fallible<ReportItems> dayItems = m_source.FormatItems(Section::Appointment, m_days);
    KV_TRY(dayItems.Status());
    Fallible<std::vector<Panel>> panels = GatherPanels();
    KV_TRY(panels.Status());
    const auto toDo = std::ranges::find(*panels, Section::ToDo, &Panel::section);
    // Without an appointments section no day boxes are printed, and items moved there would appear
    // nowhere.
    if (toDo != panels->end() && std::ranges::count(Sections(), Section::Appointment) > 0)
        MoveToDays(toDo->items, *dayItems);

    const QString span = QString("%1 – %2").arg(FormatDate(m_days.first, DateStyle::MonthName),
                                                FormatDate(m_days.last, DateStyle::MonthName));
    // For 30 March to 5 April 2026 the title is "March – April 2026"; a week within one month
    // gives just "March 2026".
    const bool inOneMonth = m_days.first.Month() == m_days.last.Month();
    const QString firstMonth = inOneMonth ? QString() : MonthName(m_days.first.Month()) + " – ";
    const Heading heading{.title = firstMonth + MonthTitle(m_days.last),
                          .remark = span,
                          .months = {m_days.first, m_days.first.AddMonths(1)}};
    // The day items are moved out when the main part is drawn. That is sound because PrintSections
    // calls this function at most once.
    PrintSections(
        heading, [&](const QRectF& area) { PrintDays(area, std::move(*dayItems)); }, *panels);
    // Must come after PrintSections, which fills the overflow from both the days and the panels.
    m_overflow.Print(span + ", continued");
    return Result::Ok;
}

void WeeklyPage::MoveToDays(ReportItems& toDo, ReportItems& dayItems) const
{
    const bool tasksToo = HasRoomForTasksInDays(m_document.Options().pageFormat);
    ReportItems staying;
    for (ReportItemRecord& item : toDo) {
        // A task for Wednesday moves on Letter, but on a small format it stays, while an event for
        // that day moves in both cases. The moved items go to the end of the list, and TakeDay
        // later sorts them by kind.
        const bool moves = m_days.Contains(item.date) && (tasksToo || item.kind == ItemKind::Event);
        (moves ? dayItems : staying).push_back(std::move(item));
    }
    toDo = std::move(staying);
}

void WeeklyPage::PrintBanners(QRectF& area, ReportItems& items)
{
    // Switching the option off leaves no lanes for banners.
    const Banners banners(items, m_days, m_document.Options().bannerMultiDayEvents ? MostBannerLanes : 0);
    if (banners.Height(m_document) == 0)
        return;
    ReportPage& page = m_document.Page();
    const ReportFont& font = m_document.Fonts().small;
    const QRectF frame = TakeTop(area, font.Height() + banners.Height(m_document) + Padding(m_document));
    QRectF columns = frame;
    for (int index = 0; index < DaysPerWeek; ++index) {
        const PackedDateTime day = m_days.first.AddDays(index);
        // The column width comes from the whole frame, because the remaining columns shrink with
        // each cut.
        QRectF column = TakeLeft(columns, frame.width() / DaysPerWeek);
        page.AddFrame(column, HairLine);
        page.AddText(TakeTop(column, font.Height()),
                     QString("%1 %2").arg(ShortWeekdayName(day.DayOfWeek())).arg(day.Day()), font, Qt::AlignHCenter);
    }
    banners.Print(m_document, frame.adjusted(0, font.Height(), 0, 0));
    TakeTop(area, Padding(m_document));
}

void WeeklyPage::PrintDays(QRectF area, ReportItems items)
{
    PrintBanners(area, items);
    const qreal band = BandHeight(m_document);
    std::vector<ItemList> lists;
    std::vector<qreal> wanted;
    for (int index = 0; index < DaysPerWeek; ++index) {
        lists.emplace_back(m_document, TakeDay(items, m_days.first.AddDays(index)), area.width());
        wanted.push_back(band + std::max(lists.back().Height(), LinePitch(m_document)));
    }
    const std::vector<qreal> heights = ShareHeight(wanted, area.height());

    // Kept before the loop, which uses up the area box by box.
    const QRectF frame = area;
    for (int index = 0; index < DaysPerWeek; ++index) {
        const PackedDateTime day = m_days.first.AddDays(index);
        QRectF box = TakeTop(area, heights[index]);
        const QString name = QString("%1 %2").arg(WeekdayName(day.DayOfWeek())).arg(day.Day());
        PrintBand(m_document, TakeTop(box, band), name, Holidays(day));
        // The band is already cut off the box, so the line goes back up by its height: with a box
        // now starting at 220 and a band of 20, it lies at 200, between two days.
        m_document.Page().AddLine(box.topLeft() - QPointF(0, band), box.topRight() - QPointF(0, band), ThinLine);
        m_overflow.Add(FormatDate(day, DateStyle::Long), lists[index].Print(box));
    }
    m_document.Page().AddFrame(frame, ThinLine);
}

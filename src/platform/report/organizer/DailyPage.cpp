/*
 * Prints one day: the hour grid and the panels first, then whatever the grid gave back, on
 * overflow pages. Appointments and panels are both fetched before PrintSections runs, so a failure
 * of either returns before any section is printed. FormatOverdue stands apart and sends its list
 * straight to OverflowPages.
 */
#include "report/organizer/DailyPage.h"

#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "report/organizer/HourGrid.h"
#include "report/organizer/PageParts.h"
#include "report/page/ReportDocument.h"

Result DailyPage::Print()
{
    const PackedDateTime day = m_days.first;
    const Fallible<ReportItems> appointments = m_source.FormatItems(Section::Appointment, m_days);
    KV_TRY(appointments.Status());
    const Fallible<std::vector<Panel>> panels = GatherPanels();
    KV_TRY(panels.Status());

    const Heading heading{.number = QString::number(day.Day()),
                          .title = WeekdayName(day.DayOfWeek()),
                          .subtitle = MonthTitle(day),
                          .remark = Holidays(day),
                          .months = {day, day.AddMonths(1)}};
    PrintSections(
        heading, [&](const QRectF& area) { PrintAppointments(area, *appointments); }, *panels);
    // Has to follow PrintSections, whose callback fills m_overflow through PrintAppointments.
    m_overflow.Print(FormatDate(day, DateStyle::Long) + ", continued");
    return Result::Ok;
}

void DailyPage::PrintAppointments(const QRectF& frame, const ReportItems& appointments)
{
    const QString title = SectionTitle(Section::Appointment);
    QRectF box = frame;
    PrintBand(m_document, TakeTop(box, BandHeight(m_document)), title);
    m_overflow.Add(title, HourGrid(m_document, appointments).Print(box));
    // Drawn last, so that the fills of band and rows cannot cover the outline.
    m_document.Page().AddFrame(frame, ThinLine);
}

void FormatOverdue(ReportDocument& document, ReportItems items)
{
    // An item without a figure gets the date alone, one with a figure gets both, two spaces apart.
    for (ReportItemRecord& item : items)
        item.figure = JoinNonEmpty({item.figure, FormatDate(item.date)}, "  ");
    OverflowPages pages(document);
    pages.Add("Still to do", items);
    pages.Print("Overdue Tasks");
}

/*
 * Lays out one planner page, or two facing ones, around a main part that the derived class draws.
 * GatherPanels fetches the items for the panels; PrintSections then starts the pages, prints their
 * headings and divides the body between the main part and the panels. The helpers cut strips off a
 * rectangle passed by reference, so what remains of it is the space still free, and the order of
 * these calls decides the layout. What the lists could not place collects in m_overflow, which the
 * derived class prints after PrintSections.
 */
#include "report/organizer/PlannerPage.h"

#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "report/organizer/ItemList.h"
#include "report/organizer/PageParts.h"
#include "report/page/PageFrame.h"
#include "report/page/ReportDocument.h"

namespace {

/// A body of fewer characters has the panels below the main part, and not beside it.
constexpr int LeastCharactersSideBySide = 85;
constexpr qreal MainPartShare = 0.58;
constexpr qreal LargestMonthsShare = 0.5;
/// On a lower page the small calendars would take too much of the height.
constexpr qreal LargestHeadingShare = 0.11;

} // namespace

// The document and the source are kept by reference, so both must outlive this object.
PlannerPage::PlannerPage(ReportDocument& document, OrganizerSource& source, DaySpan days)
    : m_document(document)
    , m_source(source)
    , m_days(days)
    , m_overflow(document)
{
}

bool PlannerPage::IsSpread() const
{
    return m_document.Options().pages == 2;
}

void PlannerPage::StartSpread()
{
    // After an odd page the next one is even, and so a left-hand page. Otherwise a page for notes
    // fills the gap: after page 4 it becomes page 5, and the spread takes 6 and 7.
    if (!m_document.Plan().doubleSided || m_document.PageNumber() % 2 == 1)
        return;
    QRectF body = StartBinderPage(m_document);
    PrintPageHeading(m_document, body, "Notes");
    PrintWritingLines(m_document, body);
}

QRectF PlannerPage::StartPage(const Heading& heading)
{
    QRectF body = StartBinderPage(m_document);
    PrintHeading(body, heading);
    return body;
}

void PlannerPage::PrintHeading(QRectF& body, const Heading& heading)
{
    const ReportFonts& fonts = m_document.Fonts();
    ReportPage& page = m_document.Page();
    const qreal gap = fonts.body.Height();
    const qreal textHeight = fonts.heading.Height() + fonts.body.Height() * 2;
    // The calendars are left out when they need more than 11% of the body's height; otherwise they
    // may make the strip higher than its text.
    const bool showsMonths = SmallMonthHeight(m_document) <= body.height() * LargestHeadingShare;
    QRectF area = TakeTop(body, showsMonths ? std::max(textHeight, SmallMonthHeight(m_document)) : textHeight);

    const qreal monthPitch = SmallMonthWidth(m_document) + gap;
    // At most half the width goes to calendars: a width of 600 and a pitch of 130 give 300 / 130,
    // so 2 fit.
    const qsizetype fitting = showsMonths ? static_cast<qsizetype>(area.width() * LargestMonthsShare / monthPitch) : 0;
    // Runs backwards because each calendar is cut off the right end, which leaves the first month
    // leftmost.
    for (qsizetype index = std::min<qsizetype>(fitting, std::ssize(heading.months)) - 1; index >= 0; --index) {
        // The first and last day of a week lie only 6 days apart, so a day or a week is shaded in
        // the calendar and a month is not.
        const bool isWholeMonth = DaysBetween(m_days.first, m_days.last) >= DaysPerWeek;
        PrintSmallMonth(m_document, TakeRight(area, monthPitch).adjusted(gap, 0, 0, 0), heading.months[index],
                        isWholeMonth ? DaySpan() : m_days);
    }

    QRectF text = TakeBottom(area, textHeight);
    const QRectF remark = TakeBottom(text, fonts.body.Height());
    if (!heading.number.isEmpty()) {
        const qreal width = fonts.display.WidthOfText(heading.number) + gap / 2;
        page.AddText(TakeLeft(text, width), heading.number, fonts.display);
    }
    // Large type needs a title without a subtitle that fits the width left beside the number.
    // Otherwise the title drops to the heading font, with the subtitle on the line below.
    if (heading.subtitle.isEmpty() && fonts.display.WidthOfText(heading.title) <= text.width()) {
        page.AddText(text, heading.title, fonts.display);
    } else {
        page.AddText(TakeTop(text, fonts.heading.Height()), heading.title, fonts.heading);
        page.AddText(text, heading.subtitle, fonts.body);
    }
    page.AddText(remark, heading.remark, fonts.bold);

    TakeTop(body, Padding(m_document));
    page.AddLine(body.topLeft(), body.topRight(), HeavyLine);
    TakeTop(body, gap / 2);
}

// The result is never empty, since an empty custom choice falls back to the standard order.
// PrintSections relies on this when it looks at the first section.
std::vector<Section> PlannerPage::Sections() const
{
    const ReportOptions& options = m_document.Options();
    if (options.useCustomSections && !options.sections.empty())
        return options.sections;
    return {Section::Appointment, Section::ToDo, Section::Upcoming, Section::Diary, Section::Expense};
}

QString PlannerPage::SectionTitle(Section section)
{
    switch (section) {
    case Section::Appointment:
        return "Appointments";
    case Section::ToDo:
        return "To Do";
    case Section::Diary:
        return "Diary and Work Record";
    case Section::Expense:
        return "Expenses";
    case Section::Upcoming:
        return "Upcoming Events";
    }
    return {};
}

QString PlannerPage::Holidays(PackedDateTime day) const
{
    return m_source.HolidaysOn(day).join(", ");
}

// On a weekly page, an item due on its Tuesday gets the weekday before its lead, and one due after
// the week gets its date behind the figure. On a page for a single day, that day's own items stay
// unchanged.
void PlannerPage::AddDate(ReportItemRecord& item) const
{
    if (!item.date.HasDate())
        return;
    if (!m_days.Contains(item.date))
        item.figure = JoinNonEmpty({item.figure, FormatDate(item.date, DateStyle::WeekdayNoYear)}, "  ");
    else if (!IsSameDay(m_days.first, m_days.last))
        item.lead = JoinNonEmpty({ShortWeekdayName(item.date.DayOfWeek()), item.lead}, " ");
}

Fallible<std::vector<PlannerPage::Panel>> PlannerPage::GatherPanels()
{
    std::vector<Panel> panels;
    for (const Section section : Sections()) {
        // The main part prints the appointments, so they get no panel.
        if (section == Section::Appointment)
            continue;
        Fallible<ReportItems> items = m_source.FormatItems(section, m_days);
        KV_TRY(items.Status());
        panels.push_back({section, std::move(*items)});
    }
    return panels;
}

ReportItems PlannerPage::TakeDay(ReportItems& items, PackedDateTime day)
{
    // The items of other days move to the front in their old order, and the tail is then moved out
    // and erased. Calls for one day after another can therefore share one list.
    const auto isOtherDay = [day](const ReportItemRecord& item) { return !IsSameDay(item.date, day); };
    const auto first = std::stable_partition(items.begin(), items.end(), isOtherDay);
    ReportItems taken(std::make_move_iterator(first), std::make_move_iterator(items.end()));
    items.erase(first, items.end());

    const auto rank = [](const ReportItemRecord& item) { return item.IsMultiDay() ? -1 : static_cast<int>(item.kind); };
    // The sort is stable, so items of equal rank keep the order they had in the list.
    std::ranges::stable_sort(taken, {}, rank);
    return taken;
}

void PlannerPage::PrintSections(const Heading& heading, const std::function<void(QRectF)>& printMainPart,
                                const std::vector<Panel>& panels)
{
    const std::vector<Section> sections = Sections();
    const bool hasMainPart = std::ranges::count(sections, Section::Appointment) > 0;
    const bool mainPartFirst = sections.front() == Section::Appointment;
    if (IsSpread())
        StartSpread();
    QRectF body = StartPage(heading);

    const auto printPart = [&](bool isMainPart, const QRectF& area) {
        if (isMainPart)
            printMainPart(area);
        else
            PrintPanels(area, panels);
    };
    // With only one of the two parts to print, it gets the whole body, and the second page of a
    // spread becomes lines to write on.
    if (!hasMainPart || panels.empty()) {
        printPart(hasMainPart, body);
        if (IsSpread())
            PrintWritingLines(m_document, StartPage(heading));
    } else if (IsSpread()) {
        // The first part must be complete before StartPage moves the document on to the facing
        // page.
        printPart(mainPartFirst, body);
        printPart(!mainPartFirst, StartPage(heading));
    } else {
        const bool sideBySide = body.width() >= LeastCharactersSideBySide * m_document.Fonts().body.AverageWidth();
        const auto take = sideBySide ? TakeLeft : TakeTop;
        // Measured before the first cut, because taking a strip shrinks the body. Of a width of
        // 500, a main part in front gets 290; panels in front get 210. The second part has the
        // rest, less half a line.
        const qreal length = sideBySide ? body.width() : body.height();
        printPart(mainPartFirst, take(body, length * (mainPartFirst ? MainPartShare : 1 - MainPartShare)));
        take(body, LinePitch(m_document) / 2);
        printPart(!mainPartFirst, body);
    }
}

void PlannerPage::PrintPanels(QRectF area, const std::vector<Panel>& panels)
{
    const qreal gap = LinePitch(m_document) / 2;
    const qreal band = BandHeight(m_document);
    std::vector<ItemList> lists;
    std::vector<qreal> wanted;
    for (const Panel& panel : panels) {
        // A copy, because AddDate changes the items and the caller's panels are const.
        ReportItems items = panel.items;
        for (ReportItemRecord& item : items)
            AddDate(item);
        lists.emplace_back(m_document, std::move(items), area.width());
        // Each height includes the gap below its frame, and an empty panel still asks for one
        // line.
        wanted.push_back(gap + band + std::max(lists.back().Height(), LinePitch(m_document)));
    }
    // The last panel needs no gap below it, so one gap is added to the height: with 700 and a gap
    // of 10, 710 is shared out, and the last frame can end at 700.
    const std::vector<qreal> heights = ShareHeight(wanted, area.height() + gap);

    for (std::size_t index = 0; index < panels.size(); ++index) {
        const QString title = SectionTitle(panels[index].section);
        const QRectF frame = TakeTop(area, heights[index]).adjusted(0, 0, 0, -gap);
        QRectF box = frame;
        PrintBand(m_document, TakeTop(box, band), title);
        m_overflow.Add(title, lists[index].Print(box, Ruling::Ruled));
        m_document.Page().AddFrame(frame, ThinLine);
    }
}

// What daily, weekly and monthly pages share: their headings, their spreads, and the panels beside the main part.
#pragma once

#include "report/organizer/OrganizerSource.h"
#include "report/organizer/OverflowPages.h"

#include <QRectF>

#include <functional>

/// One object prints one day, week or month.
class PlannerPage {
public:
    PlannerPage(ReportDocument& document, OrganizerSource& source, DaySpan days);

protected:
    struct Heading {
        /// In large type at the left; may be empty.
        QString number;
        QString title;
        QString subtitle;
        QString remark;
        /// The small calendars at the right, as far as they fit.
        std::vector<PackedDateTime> months;
    };

    struct Panel {
        Section section;
        ReportItems items;
    };

    /// Gives the body below the heading.
    QRectF StartPage(const Heading& heading);
    /// Makes sure that the next page is a left-hand one, where pages have backs.
    void StartSpread();
    bool IsSpread() const;

    /// The sections to print, in order.
    std::vector<Section> Sections() const;
    /// Their items, but for the appointments.
    Fallible<std::vector<Panel>> GatherPanels();
    /// Prints the main part and the panels beside, below or opposite each other, as the size of the page allows.
    void PrintSections(const Heading& heading, const std::function<void(QRectF)>& printMainPart,
                       const std::vector<Panel>& panels);

    /// Takes the items of a day out of a list: events of several days first, then the others by their kind.
    static ReportItems TakeDay(ReportItems& items, PackedDateTime day);
    static QString SectionTitle(Section section);
    QString Holidays(PackedDateTime day) const;

    ReportDocument& m_document;
    OrganizerSource& m_source;
    const DaySpan m_days;
    OverflowPages m_overflow;

private:
    void PrintHeading(QRectF& body, const Heading& heading);
    void PrintPanels(QRectF area, const std::vector<Panel>& panels);
    /// A panel says when an item is due, unless the page tells that already.
    void AddDate(ReportItemRecord& item) const;
};

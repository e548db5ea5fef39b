// The daily, weekly and monthly organizer pages.
#pragma once

#include "print/reports/OXReport.h"
#include "report/organizer/OrganizerSource.h"

#include <map>

class OXEntryCollector;
struct EntryRecord;

class OXKelvaneReport : public OXReport, private OrganizerSource {
public:
    OXKelvaneReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback);
    ~OXKelvaneReport() override;

private:
    Result FormatItems() override;
    Fallible<ReportItems> FormatItems(Section section, DaySpan days) override;
    QStringList HolidaysOn(PackedDateTime day) const override;

    /// The day, week or month that a day lies in.
    DaySpan PeriodOf(PackedDateTime day) const;
    QString StatusOf(DaySpan period) const;
    Result PrintPeriod(DaySpan period);
    Result PrintOverdue(PackedDateTime firstDay);
    ReportItemRecord FormatEntry(const OXOutputEntry& entry) const;
    QString ItemText(const EntryRecord& record) const;

    /// Kept from page to page, so that each reads its series only once.
    std::map<Section, std::unique_ptr<OXEntryCollector>> m_collectors;
    /// Progress is told by the page, and the entries of a page are read without a word.
    ReportEntries m_pageEntries;
};

// A month on one or two pages: a row of boxes for each week.
#pragma once

#include "report/organizer/PlannerPage.h"

#include <map>

class MonthlyPage : public PlannerPage {
public:
    using PlannerPage::PlannerPage;

    Result Print();

private:
    /// The places in the week that one page shows.
    struct Columns {
        int first;
        int count;
    };

    Result GatherItems();
    void PrintGrid(QRectF area, Columns columns);
    void PrintWeek(const QRectF& row, PackedDateTime firstDay, int dayCount);
    void PrintDayHead(QRectF box, PackedDateTime day);

    ReportItems m_items;
    std::map<PackedDateTime, ReportItems> m_leftOver;
};

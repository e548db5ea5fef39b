// A week on one or two pages: a box for each day, and the panels.
#pragma once

#include "report/organizer/PlannerPage.h"

class WeeklyPage : public PlannerPage {
public:
    using PlannerPage::PlannerPage;

    Result Print();

private:
    /// Moves what belongs into the boxes of the days out of the To Do panel.
    void MoveToDays(ReportItems& toDo, ReportItems& dayItems) const;
    void PrintBanners(QRectF& area, ReportItems& items);
    void PrintDays(QRectF area, ReportItems items);
};

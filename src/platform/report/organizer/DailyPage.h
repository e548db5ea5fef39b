// A day on one or two pages: the hour grid and the panels.
#pragma once

#include "report/organizer/PlannerPage.h"

class DailyPage : public PlannerPage {
public:
    using PlannerPage::PlannerPage;

    Result Print();

private:
    void PrintAppointments(const QRectF& frame, const ReportItems& appointments);
};

/// The list of what was due before the first page; without items there is none.
void FormatOverdue(ReportDocument& document, ReportItems items);

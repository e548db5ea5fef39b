// A finished report: the sides of its sheets, in the order in which they are printed.
#pragma once

#include "report/page/PaperPlan.h"
#include "report/page/ReportPage.h"

class ReportDocument;

struct PrintJob {
    QString name;
    PaperPlan plan;
    /// Of a double-sided job, a front and its back in turn.
    std::vector<ReportPage> sides;
};

/// Takes the document's pages and puts them on sheets, so that they are in order once the sheets are cut or folded.
PrintJob RearrangePages(ReportDocument& document, const QString& name);

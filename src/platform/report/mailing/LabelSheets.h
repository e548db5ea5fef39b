// Fills sheets of labels or rotary cards, row by row from the first position that is still on the sheet.
#pragma once

#include "report/mailing/MailingItem.h"
#include "report/page/PaperPlan.h"

class ReportDocument;

class LabelSheets {
public:
    static PaperPlan PlanOf(const ReportOptions& options);

    /// The document must have that plan.
    explicit LabelSheets(ReportDocument& document);

    void Add(const MailingItem& item);

private:
    void SetUpForm();
    QRectF LabelAt(int position) const;

    ReportDocument& m_document;
    /// As it lies on the page, which in landscape is turned.
    LabelForm m_form;
    int m_position = 0;
};

// An envelope with its recipient and return address.
#pragma once

#include "report/mailing/MailingItem.h"
#include "report/page/PaperPlan.h"

class ReportDocument;

PaperPlan EnvelopePlan(const ReportOptions& options);

/// Adds one envelope to a document of that plan.
void FormatEnvelope(ReportDocument& document, const MailingItem& recipient);

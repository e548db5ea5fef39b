#include "print/reports/OXReport.h"

#include "engine/OXDatabase.h"
#include "os/Product.h"
#include "print/reports/MailMergeReport.h"
#include "print/reports/MailingReports.h"
#include "print/reports/OXKVAddressReport.h"
#include "print/reports/OXKelvaneReport.h"
#include "print/reports/OXListReport.h"
#include "print/reports/OXWhoCatReport.h"

std::unique_ptr<OXReport> OXReport::Create(const ReportParams& params, KVTaskFeedbackProtocol& feedback)
{
    switch (params.style) {
    case PrintStyle::Daily:
    case PrintStyle::Weekly:
    case PrintStyle::Monthly:
        return std::make_unique<OXKelvaneReport>(params, feedback);
    case PrintStyle::AddressBook:
    case PrintStyle::PhoneBook:
        return std::make_unique<OXKVAddressReport>(params, feedback);
    case PrintStyle::Labels:
        return std::make_unique<OXLabelReport>(params, feedback);
    case PrintStyle::Envelopes:
        return std::make_unique<OXEnvelopeReport>(params, feedback);
    case PrintStyle::RotaryCards:
        return std::make_unique<OXRotaryReport>(params, feedback);
    case PrintStyle::MailMerge:
        return std::make_unique<MailMergeReport>(params, feedback);
    case PrintStyle::AssigneeList:
    case PrintStyle::CategoryList:
        return std::make_unique<OXWhoCatReport>(params, feedback);
    default:
        return std::make_unique<OXListReport>(params, feedback);
    }
}

QString OXReport::DocumentName(const ReportParams& params)
{
    return QString("%1 - %2").arg(text::ProductTitle, params.query.Database().Name());
}

OXReport::OXReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback)
    : OXReport(params, feedback, PaperPlan::ForPages(params))
{
}

OXReport::OXReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback, PaperPlan plan)
    : m_params(params)
    , m_feedback(feedback)
    , m_entries(params, feedback)
    , m_document(params, std::move(plan))
{
}

Fallible<PrintJob> OXReport::Print()
{
    if (m_params.rangeKind != RangeKind::Selected)
        KV_TRY(m_params.query.Run(m_feedback));
    KV_TRY(FormatItems());
    return RearrangePages(m_document, DocumentName(m_params));
}

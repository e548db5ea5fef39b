// The base of all reports: it turns the entries that the options ask for into a print job.
#pragma once

#include "print/reports/ReportEntries.h"
#include "report/output/PrintJob.h"
#include "report/page/ReportDocument.h"

#include <memory>

class OXReport {
public:
    /// The report of the options' style. Both arguments must outlive it.
    static std::unique_ptr<OXReport> Create(const ReportParams& params, KVTaskFeedbackProtocol& feedback);
    static QString DocumentName(const ReportParams& params);

    virtual ~OXReport() = default;

    /// Result::NotConfirmed when the user would rather change the options. The job may have no pages.
    Fallible<PrintJob> Print();

protected:
    /// On pages of the options' format.
    OXReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback);
    OXReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback, PaperPlan plan);

    /// Writes the pages.
    virtual Result FormatItems() = 0;

    OXDatabase& Database() const { return m_params.query.Database(); }

    const ReportParams& m_params;
    KVTaskFeedbackProtocol& m_feedback;
    ReportEntries m_entries;
    ReportDocument m_document;
};

// A form letter: the merge note once for each address, with its codes filled in.
#pragma once

#include "print/reports/OXReport.h"

class MailMergeReport : public OXReport {
public:
    MailMergeReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback);

private:
    Result FormatItems() override;

    QString MergeNote(const AddressFields& address, const QString& letter) const;
};

// The reports that put each address on an envelope, on labels or on a rotary card.
#pragma once

#include "print/reports/OXReport.h"
#include "report/mailing/LabelSheets.h"

class OXEnvelopeReport : public OXReport {
public:
    OXEnvelopeReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback);

private:
    Result FormatItems() override;
};

class OXLabelRotaryReport : public OXReport {
public:
    OXLabelRotaryReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback);

protected:
    LabelSheets m_sheets;
};

class OXLabelReport : public OXLabelRotaryReport {
public:
    using OXLabelRotaryReport::OXLabelRotaryReport;

private:
    Result FormatItems() override;
};

class OXRotaryReport : public OXLabelRotaryReport {
public:
    using OXLabelRotaryReport::OXLabelRotaryReport;

private:
    Result FormatItems() override;
};

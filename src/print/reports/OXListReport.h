// The lists: a row of columns for each entry, with its text below.
#pragma once

#include "print/reports/ListColumns.h"
#include "print/reports/OXReport.h"
#include "report/page/ColumnFlow.h"

#include <optional>

class OXListReport : public OXReport {
public:
    OXListReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback);

private:
    Result FormatItems() override;

    Result AskAboutMissingColumns() const;
    QRectF StartPage();
    void PrintHeaders(QRectF& body);
    void PrintEntry(const OXOutputEntry& entry);
    void StartRow(qsizetype lineCount);
    void PrintRow(const OXOutputEntry& entry);
    void PrintCells(const QRectF& line, const QStringList& texts, const ReportFont& font);
    QString TextBelowRow(const OXOutputEntry& entry) const;
    void PrintTotals();

    ListColumns m_columns;
    ListText m_listText;
    std::optional<ColumnFlow> m_flow;
    qint64 m_totalAmount = 0;
};

/// The room between a list's headers and the rules above and below them.
qreal HeaderGap(const ReportFont& font);

// The assignees or the categories: each group with its names, and each name with its groups.
#pragma once

#include "engine/values/WhoCatKind.h"
#include "print/reports/OXReport.h"
#include "report/page/ColumnFlow.h"

#include <optional>

class OXWhoCatReport : public OXReport {
public:
    OXWhoCatReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback);

private:
    Result FormatItems() override;

    QRectF NewPage();
    void PrintSection(WhoCatKind kind);
    void SectionHeader(WhoCatKind kind);
    void ItemRow(const OXWhoCatItem& item, const QStringList& members, bool headerPending);
    void MemberCells(WhoCatKind kind, const QStringList& members);
    QStringList MemberNames(const OXWhoCatItem& item) const;
    int CellsPerLine() const;

    qreal m_characterWidth;
    std::optional<ColumnFlow> m_flow;
};

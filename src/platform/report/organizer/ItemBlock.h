// An item broken into lines for a box of some width.
#pragma once

#include "report/organizer/OrganizerSource.h"

#include <QRectF>

class ReportDocument;

class ItemBlock {
public:
    /// The texts of the items of one kind line up.
    static std::vector<ItemBlock> LayOut(const ReportDocument& document, const ReportItems& items, qreal width);

    int LineCount() const { return static_cast<int>(m_lines.size()); }
    void PrintLine(ReportDocument& document, int index, QRectF box) const;

private:
    ItemBlock(const ReportDocument& document, const ReportItemRecord& item, qreal width, qreal leadWidth);

    void PrintCheckBox(ReportDocument& document, const QRectF& box) const;

    QString m_lead;
    QString m_figure;
    ItemKind m_kind;
    qreal m_checkWidth = 0;
    qreal m_leadWidth = 0;
    QStringList m_lines;
};

// The columns of a list report: which of the chosen ones fit, and where they stand.
#pragma once

#include "engine/record/FieldKind.h"

#include <QRectF>
#include <QString>

#include <vector>

struct ListColumn {
    QString header;
    qreal width = 0;
    /// One field, or the name and addresses that share a column, in the chosen order.
    std::vector<FieldKind> fields;
};

class ListColumns {
public:
    ListColumns(const std::vector<FieldKind>& chosen, qreal characterWidth, qreal usableWidth);

    const std::vector<ListColumn>& Columns() const { return m_columns; }
    bool AllFit() const { return m_allFit; }
    /// Spreads the columns over a line, and gives the box of each.
    std::vector<QRectF> PlaceColumns(const QRectF& line) const;

private:
    void Add(const QString& header, int characters, std::vector<FieldKind> fields);
    void AddNameAndAddress(std::vector<FieldKind> fields);

    qreal m_characterWidth;
    qreal m_usableWidth;
    qreal m_usedWidth = 0;
    std::vector<ListColumn> m_columns;
    bool m_allFit = true;
};

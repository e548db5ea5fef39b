// Hands out room from the top of a column to its bottom, then in the next column, then on a new page.
#pragma once

#include <QRectF>

#include <functional>

struct FlowColumns {
    /// A page gets as many columns as can be this wide; 0 asks for a single one.
    qreal leastWidth = 0;
    qreal gap = 0;
};

class ColumnFlow {
public:
    /// Starts a page and gives the area to fill.
    using PageStarter = std::function<QRectF()>;

    /// Starts the first page at once.
    explicit ColumnFlow(PageStarter startPage, FlowColumns columns = {});

    /// What is left of the present column.
    const QRectF& Rest() const { return m_rest; }
    qreal Width() const { return m_rest.width(); }
    qreal ColumnHeight() const { return m_area.height(); }
    bool AtTop() const { return m_atTop; }

    /// Moves on to the next column unless that much fits in this one, and says whether it has moved.
    bool Reserve(qreal height);
    QRectF Take(qreal height);
    /// Leaves a gap, except at the top of a column.
    void Skip(qreal height);
    /// Starts a new page unless the present one is still empty.
    void BreakPage();

private:
    void StartPage();
    void StartColumn(int column);

    PageStarter m_startPage;
    FlowColumns m_columns;
    QRectF m_area;
    QRectF m_rest;
    int m_count = 1;
    int m_column = 0;
    bool m_atTop = true;
};

/*
 * Keeps the unused rest of the present column and cuts pieces off its top, moving to the next
 * column or page when a piece does not fit.
 */
#include "report/page/ColumnFlow.h"

#include "report/page/ReportPage.h"

ColumnFlow::ColumnFlow(PageStarter startPage, FlowColumns columns)
    : m_startPage(std::move(startPage))
    , m_columns(columns)
{
    StartPage();
}

bool ColumnFlow::Reserve(qreal height)
{
    // What is too tall for an empty column would not fit in the next one either.
    if (height <= m_rest.height() || m_atTop)
        return false;
    if (m_column + 1 < m_count)
        StartColumn(m_column + 1);
    else
        StartPage();
    return true;
}

QRectF ColumnFlow::Take(qreal height)
{
    Reserve(height);
    m_atTop = false;
    return TakeTop(m_rest, height);
}

void ColumnFlow::Skip(qreal height)
{
    if (!m_atTop)
        TakeTop(m_rest, height);
}

void ColumnFlow::BreakPage()
{
    // The top of a later column does not count as an empty page, since earlier columns may be
    // filled.
    if (!m_atTop || m_column > 0)
        StartPage();
}

void ColumnFlow::StartPage()
{
    m_area = m_startPage();
    if (m_columns.leastWidth > 0) {
        // The gap is added to the width because the last column has none after it: 1000 wide, with
        // columns of 320 and gaps of 20, gives 1020 / 340 = 3.
        const qreal fitting = (m_area.width() + m_columns.gap) / (m_columns.leastWidth + m_columns.gap);
        m_count = std::max(1, static_cast<int>(fitting));
    }
    StartColumn(0);
}

void ColumnFlow::StartColumn(int column)
{
    const qreal pitch = (m_area.width() + m_columns.gap) / m_count;
    m_column = column;
    m_rest = {m_area.left() + column * pitch, m_area.top(), pitch - m_columns.gap, m_area.height()};
    m_atTop = true;
}

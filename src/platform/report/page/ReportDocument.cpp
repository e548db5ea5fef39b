/*
 * Sets up the fonts of a report and the area that its pages may fill. The printer's least margins
 * are worked out once, for a page within its sheet, and then combined with the margins asked for
 * on each page.
 */
#include "report/page/ReportDocument.h"

namespace {

constexpr qreal DefaultPoints = 10;
constexpr qreal SmallScale = 0.8;
constexpr qreal SmallestPoints = 5;
constexpr qreal HeadingScale = 1.4;
constexpr qreal DisplayScale = 2.6;

struct BinderMargins {
    qreal leastPageWidth;
    QMarginsF margins;
};

// Sorted from wide to narrow, as the first row that suits is taken. The row for 0 ends the search
// for any page width.
constexpr BinderMargins BinderMarginsBySize[] = {
    {8000, {750, 400, 400, 400}},
    {5000, {550, 300, 300, 300}},
    {0, {380, 150, 150, 150}},
};

} // namespace

// A font sized in pixels reports no positive point size and gets 10. Small print is 8 for a body
// of 10, 5 for one of 6, and 4 for one of 4, so it does not outgrow the body.
ReportFonts::ReportFonts(const QFont& font)
    : body(font, font.pointSizeF() > 0 ? font.pointSizeF() : DefaultPoints)
    , bold(body.Bold())
    , small(font, std::max(body.Points() * SmallScale, std::min(body.Points(), SmallestPoints)))
    , heading(bold.Scaled(HeadingScale))
    , display(bold.Scaled(DisplayScale))
{
}

ReportDocument::ReportDocument(const ReportOptions& options, PaperPlan plan)
    : m_options(options)
    , m_plan(std::move(plan))
    , m_fonts(options.font)
{
    // Pages that lie in the middle of the sheet are that much further from its edges.
    const QPointF inset = m_plan.SlotRect(0).topLeft();
    // An inset larger than the printer's margin gives a negative number here, which AreaWithin
    // overrules by taking the larger margin on each side.
    m_minimumMargins =
        options.printer.MinimumMargins(m_plan.Layout()) - QMarginsF(inset.x(), inset.y(), inset.x(), inset.y());
}

QRectF ReportDocument::AreaWithin(QMarginsF margins) const
{
    // Even pages are backs, so left and right change places to keep the binding margin at the same
    // edge of the leaf.
    if (m_plan.doubleSided && PageNumber() % 2 == 0)
        margins = {margins.right(), margins.top(), margins.left(), margins.bottom()};
    return QRectF({}, m_plan.pageSize).marginsRemoved(margins | m_minimumMargins);
}

QRectF ReportDocument::BinderArea() const
{
    // The shorter side decides, so a page keeps its row of margins when it is turned.
    const qreal width = std::min(m_plan.pageSize.width(), m_plan.pageSize.height());
    const auto suits = [width](const BinderMargins& row) { return width >= row.leastPageWidth; };
    return AreaWithin(std::ranges::find_if(BinderMarginsBySize, suits)->margins);
}

/*
 * Derives the sheet, its orientation and the grid of pages from the report options, and computes
 * the place of each page slot in report units.
 */
#include "report/page/PaperPlan.h"

#include "report/Lengths.h"

PaperPlan PaperPlan::ForPages(const ReportOptions& options)
{
    const PageFormatInfo& format = InfoOf(options.pageFormat);
    const bool turned = options.printer.landscape;
    // Turning the page swaps its sides and the grid together: two across and one down become one
    // across and two down. A turned format also loses its fold, so its sheets are cut instead.
    return {.paper = QPageSize(format.paper),
            .orientation = format.sheetSideways != turned ? QPageLayout::Landscape : QPageLayout::Portrait,
            .source = options.printer.paperSource,
            .pageSize = turned ? format.pageSize.transposed() : format.pageSize,
            .across = turned ? format.down : format.across,
            .down = turned ? format.across : format.down,
            .doubleSided = options.doubleSided,
            .folded = format.folded && !turned};
}

PaperPlan PaperPlan::ForSheets(const QPageSize& paper, QPageLayout::Orientation orientation,
                               QPrinter::PaperSource source)
{
    PaperPlan plan{.paper = paper, .orientation = orientation, .source = source};
    // SheetSize reads the paper and orientation, so both must be set before this.
    plan.pageSize = plan.SheetSize();
    return plan;
}

QPageLayout PaperPlan::Layout() const
{
    QPageLayout layout(paper, orientation, {});
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

QSizeF PaperPlan::SheetSize() const
{
    const QSizeF upright = (paper.size(QPageSize::Millimeter) * UnitsPerInch / MillimetresPerInch).toSize();
    return orientation == QPageLayout::Landscape ? upright.transposed() : upright;
}

QRectF PaperPlan::SlotRect(int slot) const
{
    const QSizeF spare = SheetSize() - QSizeF(across * pageSize.width(), down * pageSize.height());
    // With two across, slot 3 lies in column 1 of row 1.
    const int column = slot % across;
    const int row = slot / across;
    return {QPointF(spare.width() / 2 + column * pageSize.width(), spare.height() / 2 + row * pageSize.height()),
            pageSize};
}

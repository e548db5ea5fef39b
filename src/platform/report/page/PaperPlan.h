// The paper of a print job, and where the pages lie on it.
#pragma once

#include "report/ReportOptions.h"

#include <QPageLayout>

struct PaperPlan {
    /// For organizer pages, books and lists.
    static PaperPlan ForPages(const ReportOptions& options);
    /// One page fills each sheet, which is printed on one side.
    static PaperPlan ForSheets(const QPageSize& paper, QPageLayout::Orientation orientation,
                               QPrinter::PaperSource source);

    QPageLayout Layout() const;
    QSizeF SheetSize() const;
    int PagesPerSide() const { return across * down; }
    /// The pages stand side by side in the middle of the sheet, and their slots count row by row.
    QRectF SlotRect(int slot) const;
    bool IsBooklet() const { return folded && doubleSided; }
    bool NeedsCutting() const { return PagesPerSide() > 1 && !IsBooklet(); }

    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPrinter::PaperSource source = QPrinter::Auto;
    QSizeF pageSize;
    int across = 1;
    int down = 1;
    bool doubleSided = false;
    bool folded = false;
};

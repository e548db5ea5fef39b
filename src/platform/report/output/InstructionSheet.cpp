/*
 * Builds a one-page document for a heading and some paragraphs and sends it through the same print
 * job as a report. The text is drawn from top to bottom into what is left of the area, and no
 * second page is started, so it must fit on one.
 */
#include "report/output/InstructionSheet.h"

#include "report/output/PrintJob.h"
#include "report/output/PrintOutput.h"
#include "report/page/ReportDocument.h"

namespace {

constexpr QMarginsF Margins{1000, 1000, 1000, 1000};
constexpr int Points = 13;

} // namespace

void PrintInstructionSheet(QWidget* parent, PrinterChoice printer, const QString& heading,
                           const QStringList& paragraphs)
{
    // The printer choice is a copy, so the caller keeps its own number of copies.
    printer.copies = 1;
    if (!GetPrintToFile(parent, printer, heading))
        return;
    ReportOptions options{.printer = printer};
    options.font.setPointSize(Points);
    ReportDocument document(options,
                            PaperPlan::ForSheets(QPageSize(printer.paper), QPageLayout::Portrait, printer.paperSource));
    ReportPage& page = document.StartAPage();
    const ReportFonts& fonts = document.Fonts();

    QRectF area = document.AreaWithin(Margins);
    page.AddText(TakeTop(area, fonts.heading.Height()), heading, fonts.heading);
    page.AddLine(area.topLeft(), area.topRight(), HeavyLine);
    for (const QString& paragraph : paragraphs) {
        // Leaves an empty line above each paragraph, and so also below the rule.
        TakeTop(area, fonts.body.Height());
        for (const QString& line : fonts.body.Wrap(paragraph, area.width()))
            page.AddText(TakeTop(area, fonts.body.Height()), line, fonts.body);
    }
    DoPrintJob(parent, RearrangePages(document, heading), printer);
}

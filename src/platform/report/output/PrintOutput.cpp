/*
 * Carries a finished print job to a printer or into a PDF file. Both ways share PaintPass, which
 * paints a list of side numbers in order, so copies, blank sides and the two passes of a manual
 * double-sided print are all settled beforehand in that list. Print chooses the way, and
 * DoPrintJob wraps it with progress and the report of the result. GetPrintToFile has to run first
 * where a file name is still wanted.
 */
#include "report/output/PrintOutput.h"

#include "os/Files.h"
#include "os/Messages.h"
#include "os/Paths.h"
#include "os/SlowWork.h"
#include "report/Lengths.h"
#include "report/output/PaperHandling.h"
#include "report/output/PrintJob.h"
#include "ui/FileDialogs.h"
#include "ui/OXThermoDialogBase.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr char PrintingCaption[] = "Printing";
constexpr qreal HalfTurn = 180;

/// One trip of the paper through the printer.
struct Pass {
    // Indices into the job's sides, in printing order. An index equal to the number of sides gives
    // a blank page.
    std::vector<int> sides;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    // Turns each page of the pass by 180 degrees.
    bool upsideDown = false;
};

/// Each copy of a double-sided job starts on a sheet of its own.
std::vector<int> CollatedSides(int sideCount, int copies, bool doubleSided)
{
    std::vector<int> sides;
    // A count of 0 or less still prints one copy.
    for (int copy = 0; copy < std::max(copies, 1); ++copy) {
        // An odd number so far means that the last copy ended on a front, so a blank back is put
        // in before the next one. Three sides in two copies give 0 1 2 3 0 1 2, where 3 is the
        // blank. The last copy gets no such filler here.
        if (doubleSided && sides.size() % 2 == 1)
            sides.push_back(sideCount);
        for (int side = 0; side < sideCount; ++side)
            sides.push_back(side);
    }
    return sides;
}

std::vector<int> CollatedSides(const PrintJob& job, int copies)
{
    return CollatedSides(static_cast<int>(job.sides.size()), copies, job.plan.doubleSided);
}

Result PaintPass(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job, const Pass& pass,
                 KVTaskFeedbackProtocol& feedback)
{
    // The sides are drawn in report units, and this scale turns them into the dots of the device,
    // separately for each direction.
    painter.scale(qreal(device.logicalDpiX()) / UnitsPerInch, qreal(device.logicalDpiY()) / UnitsPerInch);
    if (pass.upsideDown) {
        // The origin moves to the far corner first. A half turn about the near corner alone would
        // put the whole drawing off the sheet.
        painter.translate(job.plan.SheetSize().width(), job.plan.SheetSize().height());
        painter.rotate(HalfTurn);
    }
    int done = 0;
    for (const int side : pass.sides) {
        feedback.Begin(QString("Printing page %1 of %2").arg(done + 1).arg(pass.sides.size()));
        if (!feedback.Step(done, std::ssize(pass.sides)))
            return Result::Cancelled;
        // The device opens its first page when painting begins, so a new one is asked for only
        // from the second side on.
        if (done++ > 0 && !device.newPage())
            return Result::WriteFailed;
        // A blank side has still taken its page, which keeps the following fronts and backs on
        // their own sheets.
        if (side < std::ssize(job.sides))
            job.sides[side].Paint(painter);
        // A page takes a few milliseconds, and a long job would otherwise hold the window still.
        OXThermoDialogBase::HandleEventsButInput();
    }
    return Result::Ok;
}

Result SendToPrinter(const PrintJob& job, const PrinterChoice& choice, const Pass& pass,
                     KVTaskFeedbackProtocol& feedback)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(choice.DeviceName());
    printer.setDocName(job.name);
    // Puts the origin at the corner of the paper instead of the printable area, as the positions
    // in the plan are measured from the edge of the sheet.
    printer.setFullPage(true);
    if (!printer.setPageSize(job.plan.paper))
        return Result::UnsupportedPrinter;
    printer.setPageOrientation(job.plan.orientation);
    printer.setPaperSource(job.plan.source);
    printer.setDuplex(pass.duplex);

    QPainter painter;
    if (!painter.begin(&printer))
        return Result::WriteFailed;
    if (const Result result = PaintPass(painter, printer, job, pass, feedback); result != Result::Ok) {
        // Drops the job after a cancel or a failure, so that its unfinished part is not sent on as
        // if it were complete.
        printer.abort();
        return result;
    }
    // Ending the painter finishes the output, so the printer's state is looked at only after that.
    return painter.end() && printer.printerState() != QPrinter::Error ? Result::Ok : Result::WriteFailed;
}

Result PrintInTwoPasses(const PrintJob& job, const PrinterChoice& printer, KVTaskFeedbackProtocol& feedback)
{
    const PaperHandlingSettings settings = ReadPaperHandlingSettings(printer);
    const ManualPasses passes = PlanManualPasses(static_cast<int>(job.sides.size()), printer.copies, settings);
    KV_TRY(SendToPrinter(job, printer, {passes.fronts}, feedback));
    // The progress of the fronts is closed before the question comes up, and the second pass
    // starts its own count.
    feedback.End();
    const QString question = "Wait until the fronts are printed. %1\n\nThen press OK to print the backs.";
    if (!AskOkCancel(question.arg(settings.ReloadInstruction())))
        return Result::Cancelled;
    // The same edge leads both times, so a sheet that lies sideways has been turned about its top.
    const bool sideways = job.plan.orientation == QPageLayout::Landscape;
    // The backs run over the same number of sheets as the fronts, with blanks where a copy has no
    // back.
    return SendToPrinter(job, printer, {.sides = passes.backs, .upsideDown = sideways}, feedback);
}

Result Print(const PrintJob& job, const PrinterChoice& printer, KVTaskFeedbackProtocol& feedback)
{
    // A file comes first, as neither duplex nor a second pass has a meaning for it.
    if (printer.WritesFile())
        return WritePdf(job, printer.outputFile, printer.copies, feedback);
    if (!job.plan.doubleSided || job.sides.size() == 1)
        return SendToPrinter(job, printer, {CollatedSides(job, printer.copies)}, feedback);
    if (!printer.PrintsBothSides())
        return PrintInTwoPasses(job, printer, feedback);
    const bool sideways = job.plan.orientation == QPageLayout::Landscape;
    // The upright edges of a sideways sheet are its short ones. Binding there lets the backs stand
    // the right way up when the sheets are turned like the pages of a book.
    const QPrinter::DuplexMode duplex = sideways ? QPrinter::DuplexShortSide : QPrinter::DuplexLongSide;
    return SendToPrinter(job, printer, {CollatedSides(job, printer.copies), duplex}, feedback);
}

} // namespace

bool GetPrintToFile(QWidget* parent, PrinterChoice& printer, const QString& documentName)
{
    if (!printer.WritesFile() || !printer.outputFile.isEmpty())
        return true;
    // The next file goes where the last one went, at first (or once that folder is gone) where the databases are.
    static QString lastFolder;
    // The folder is tested at each use, since it can be removed while the program runs.
    const bool lastFolderKept = !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir();
    const QString folder = lastFolderKept ? lastFolder : Paths::FilesDirectory();
    printer.outputFile = AskFileToSave(parent, {.title = "Print to File",
                                                .path = QDir(folder).filePath(documentName + ".pdf"),
                                                .filter = "PDF files (*.pdf)",
                                                .defaultExtension = "pdf"});
    if (printer.outputFile.isEmpty())
        return false;
    // Reached only after a file was chosen, so giving up leaves the remembered folder as it was.
    lastFolder = QFileInfo(printer.outputFile).absolutePath();
    return true;
}

void DoPrintJob(QWidget* parent, const PrintJob& job, const PrinterChoice& printer)
{
    OXThermoDialogBase progress(parent, PrintingCaption);
    const Result result = Print(job, printer, progress);
    // The progress ends before the result is reported, so the two do not overlap.
    progress.End();
    const QString destination = printer.WritesFile() ? printer.outputFile : printer.DeviceName();
    ReportError(result, QString("The report could not be printed to %1.").arg(destination));
}

Result WritePdf(const PrintJob& job, const QString& path, int copies, KVTaskFeedbackProtocol& feedback)
{
    // The pages are painted into memory, and the file is written and synced on a thread of its own: a sync can keep
    // the writer waiting for the disk for a second while other programs write much, and the window goes on meanwhile.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(job.name);
        writer.setCreator(text::ProductTitle);
        // With one dot for each report unit, the scale set in PaintPass comes to 1.
        writer.setResolution(UnitsPerInch);
        writer.setPageLayout(job.plan.Layout());

        QPainter painter;
        if (!painter.begin(&writer))
            return Result::WriteFailed;
        // Leaving here on a cancel or failure happens before the path has been touched, since the
        // pages so far exist only in memory.
        KV_TRY(PaintPass(painter, writer, job, {CollatedSides(job, copies)}, feedback));
        if (!painter.end())
            return Result::WriteFailed;
    }
    // The block above has closed by now, so painter and writer are gone and the buffer holds the
    // finished document.
    const QByteArray& content = pdf.data();
    Result written = Result::Failed;
    const EventsDuringSlowWork events;
    // The work refers to local variables, so it has to be over before this function returns. The
    // answer of Step is dropped, because a write under way is not cancelled.
    RunSlowWork([&path, &content, &written] { written = WriteFile(path, content); },
                [&feedback] { [[maybe_unused]] const bool going = feedback.Step(0, 0); });
    return written;
}

ManualPasses PlanManualPasses(int sideCount, int copies, const PaperHandlingSettings& settings)
{
    const std::vector<int> sides = CollatedSides(sideCount, copies, true);
    ManualPasses passes;
    // Even places are fronts and odd ones backs. Three sides in two copies give the fronts 0 2 0 2
    // and the backs 1 3 1 3, with 3 as the blank. Both lists have the same length, one entry for
    // each sheet.
    for (std::size_t index = 0; index < sides.size(); index += 2) {
        passes.fronts.push_back(sides[index]);
        passes.backs.push_back(index + 1 < sides.size() ? sides[index + 1] : sideCount);
    }
    // Only the backs change their order, to 3 1 3 1 in that example, to suit a stack that comes
    // back with its last sheet first.
    if (settings.ReversesBacks())
        std::ranges::reverse(passes.backs);
    return passes;
}

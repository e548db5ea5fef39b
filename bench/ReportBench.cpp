// A year of daily pages from the large sample: laying them out, and writing them to a PDF file.
#include "harness/Bench.h"
#include "os/Clock.h"
#include "print/reports/OXReport.h"
#include "report/output/PrintOutput.h"

namespace {

constexpr int Days = 365;
constexpr int Runs = 3;

void MeasureReport()
{
    const auto database = OpenSample(LargeSample);
    ReportParams params(*database);
    params.printer.name = PdfPrinterName;
    params.rangeKind = RangeKind::FromTo;
    // Days / 2 is 182, so the range runs from 182 days before today to 182 days after it, 365 days
    // with both ends counted.
    params.fromDate = DateToday().AddDays(-Days / 2);
    params.toDate = params.fromDate.AddDays(Days - 1);

    // Each layout run replaces this job, and the PDF runs write the last one. The layout must
    // therefore be measured first.
    PrintJob job;
    const auto format = [&] {
        Fallible<PrintJob> formatted = OXReport::Create(params, NoFeedback())->Print();
        Require(formatted.Status());
        job = std::move(*formatted);
    };
    const QTemporaryDir directory;
    const auto write = [&] { Require(WritePdf(job, directory.filePath("year.pdf"))); };
    Report("report.daily_year.layout", CpuMilliseconds(format, Runs), "ms");
    Report("report.daily_year.pdf", CpuMilliseconds(write, Runs), "ms");
    Report("report.daily_year.pages", static_cast<double>(job.sides.size()), "pages");
    // A busy day may need more than one page, so the pages can outnumber the days but not fall
    // short of them.
    Require(std::ssize(job.sides) >= Days, "a page for each day");
}

const Benchmark report("report", MeasureReport);

} // namespace

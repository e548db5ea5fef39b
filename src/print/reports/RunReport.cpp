#include "print/reports/RunReport.h"

#include "os/Messages.h"
#include "print/reports/OXReport.h"
#include "print/reports/WordProcessorMerge.h"
#include "report/output/PreviewWindow.h"
#include "report/output/PrintOutput.h"
#include "ui/LiveProgressDialog.h"

namespace {

Fallible<PrintJob> FormatReport(const ReportParams& params, QWidget* parent)
{
    // A month or more at a million entries reads and lays out for a few tenths of a second.
    LiveProgressDialog progress(parent, "Formatting");
    return OXReport::Create(params, progress)->Print();
}

} // namespace

ReportOutcome RunReport(const ReportParams& params, ReportOutput output, QWidget* parent)
{
    if (params.style == PrintStyle::WordProcessorMerge) {
        // The word processor shows and prints the letters. A failure has been reported.
        [[maybe_unused]] const Result merged = RunWordProcessorMerge(params, parent);
        return ReportOutcome::Finished;
    }
    const Fallible<PrintJob> job = FormatReport(params, parent);
    if (job.Status() == Result::NotConfirmed)
        return ReportOutcome::BackToDialog;
    if (!Succeeded(job.Status(), "The report could not be prepared."))
        return ReportOutcome::Finished;
    const bool previews = output == ReportOutput::Preview;
    if (job->sides.empty()) {
        ShowInformation("There is nothing to print.");
        return previews ? ReportOutcome::BackToDialog : ReportOutcome::Finished;
    }
    if (previews && !PreviewWindow(parent, *job).Execute())
        return ReportOutcome::BackToDialog;

    PrinterChoice printer = params.printer;
    if (GetPrintToFile(parent, printer, job->name))
        DoPrintJob(parent, *job, printer);
    return ReportOutcome::Finished;
}

// Sends a print job to a printer or into a PDF file.
#pragma once

#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

#include <vector>

class QWidget;
struct PaperHandlingSettings;
struct PrinterChoice;
struct PrintJob;

/// Settles the output file of a printer that writes one, asking where necessary. False when the user gives up.
[[nodiscard]] bool GetPrintToFile(QWidget* parent, PrinterChoice& printer, const QString& documentName);

/// Prints with a progress dialog, and reports a failure. The output file must have been settled.
void DoPrintJob(QWidget* parent, const PrintJob& job, const PrinterChoice& printer);

/// A failure leaves an older file of that name as it was.
Result WritePdf(const PrintJob& job, const QString& path, int copies = 1,
                KVTaskFeedbackProtocol& feedback = NoFeedback());

/// For a printer that prints one side only: the sides to print before and after the stack is turned over.
/// A number beyond the job's last side stands for a blank one.
struct ManualPasses {
    std::vector<int> fronts;
    std::vector<int> backs;
};
ManualPasses PlanManualPasses(int sideCount, int copies, const PaperHandlingSettings& settings);

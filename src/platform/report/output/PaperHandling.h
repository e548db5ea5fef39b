// What a person must do with the paper: feeding it a second time for the backs, and cutting small pages out of it.
#pragma once

#include "os/Result.h"
#include "report/ReportOptions.h"

class QWidget;

/// How a printer moves the paper. It matters only to those that cannot print both sides by themselves.
struct PaperHandlingSettings {
    /// It prints on the side that faces up in the tray.
    bool printsOnUpperSide = false;
    bool deliversFaceUp = false;

    /// Whether the last sheet is on top once the stack is back in the tray.
    bool ReversesBacks() const { return printsOnUpperSide != deliversFaceUp; }
    QString ReloadInstruction() const;
};

PaperHandlingSettings ReadPaperHandlingSettings(const PrinterChoice& printer);
Result WritePaperHandlingSettings(const PrinterChoice& printer, const PaperHandlingSettings& settings);

/// The steps from blank paper to finished pages, for the options' printer, page format and sides.
QStringList PaperHandlingInstructions(const ReportOptions& options);

/// The dialog that finds out a printer's settings with a test sheet, and stores them.
void RunOrientationTest(QWidget* parent, const PrinterChoice& printer = {});
/// Shows the instructions, and offers to print them.
void DoPaperHelpDialog(QWidget* parent, const ReportOptions& options);

// Tells how to load, turn, cut and fold the paper for the chosen page format.
#pragma once

#include "report/PrinterChoice.h"
#include "ui/OXDialog.h"

struct ReportOptions;

namespace help {
inline constexpr HelpContext PaperHandling{1802};
} // namespace help

class PaperHelpDialog : public OXDialog {
public:
    PaperHelpDialog(QWidget* parent, const ReportOptions& options);

private:
    void PrintPaperHandlingInstructions();

    PrinterChoice m_printer;
    QStringList m_paragraphs;
};

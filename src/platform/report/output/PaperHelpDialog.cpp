/*
 * Builds the numbered paper handling steps for the given report options and shows them as one
 * wrapped text, with a button that prints the same paragraphs on the chosen printer.
 */
#include "report/output/PaperHelpDialog.h"

#include "report/output/InstructionSheet.h"
#include "report/output/PaperHandling.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int TextWidth = 440;

} // namespace

PaperHelpDialog::PaperHelpDialog(QWidget* parent, const ReportOptions& options)
    : OXDialog(help::PaperHandling, parent, "Paper Handling Instructions", QDialogButtonBox::Close)
    , m_printer(options.printer)
{
    const char* sides = options.doubleSided ? "double-sided" : "single-sided";
    m_paragraphs << QString("%1, %2, on %3:").arg(InfoOf(options.pageFormat).name, sides, m_printer.DeviceName());
    // The heading already fills the first entry, so the size of the list before each append is the
    // number of the step: 1 for the first, 2 for the second.
    for (const QString& step : PaperHandlingInstructions(options))
        m_paragraphs << QString("%1.  %2").arg(m_paragraphs.size()).arg(step);

    QLabel* steps = CreateWrappedLabel(m_paragraphs.join("\n\n"));
    steps->setObjectName("steps");
    steps->setMinimumWidth(TextWidth);
    Body()->addWidget(steps);
    AddButton("print", "&Print", [this] { PrintPaperHandlingInstructions(); });
}

void PaperHelpDialog::PrintPaperHandlingInstructions()
{
    PrintInstructionSheet(this, m_printer, windowTitle(), m_paragraphs);
}

/*
 * Shows a printer choice in controls and writes it back to the caller's object in CanClose alone.
 * The choice is held by reference and must outlive the dialog. Run tells by m_preview which button
 * closed it.
 */
#include "report/output/OXPrintDialog.h"

#include "report/output/PaperHandling.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>

namespace help {
inline constexpr HelpContext PrintDialog{667};
} // namespace help

namespace {

constexpr int MostCopies = 99;

} // namespace

OXPrintDialog::OXPrintDialog(QWidget* parent, PrinterChoice& printer, Kind kind)
    : OXDialog(help::PrintDialog, parent, kind == Kind::Setup ? "Print Setup" : "Print")
    , m_printer(printer)
    , m_printers(Named<QComboBox>("printers"))
    , m_portrait(Named<QRadioButton>("portrait", "Por&trait"))
    , m_landscape(Named<QRadioButton>("landscape", "&Landscape"))
    , m_copies(Named<QSpinBox>("copies"))
    , m_printToFile(Named<QCheckBox>("printToFile", "Print to &File"))
{
    m_printers->addItems(AvailablePrinters());
    m_printers->setCurrentText(printer.DeviceName());
    // The range comes first because the spin box limits values to it: 0 copies become 1, and 120
    // become 99.
    m_copies->setRange(1, MostCopies);
    m_copies->setValue(std::max(1, printer.copies));
    m_landscape->setChecked(printer.landscape);
    m_portrait->setChecked(!printer.landscape);
    m_printToFile->setChecked(printer.printToFile);
    connect(m_printers, &QComboBox::currentTextChanged, this, [this] { ShowPrinter(); });

    Body()->addLayout(Form({{"&Printer:", m_printers}, {"&Copies:", m_copies}}));
    Body()->addWidget(Group("Orientation", Row({m_portrait, m_landscape, Stretch})));
    Body()->addWidget(m_printToFile);
    AddButton("paperHandling", "Pape&r Handling...", [this] {
        // The test goes to the printer now shown, in a copy, so that the caller's choice stays
        // untouched if the dialog is cancelled.
        PrinterChoice tested = m_printer;
        tested.name = m_printers->currentText();
        RunOrientationTest(this, tested);
    });
    if (kind == Kind::PrintWithPreview) {
        AddButton("preview", "Pr&eview", [this] {
            // Set before accept, as Run reads it once the dialog has ended.
            m_preview = true;
            accept();
        });
    }
    ShowPrinter();
}

void OXPrintDialog::ShowPrinter()
{
    // The PDF printer always writes a file.
    const bool pdf = m_printers->currentText() == PdfPrinterName;
    m_printToFile->setEnabled(!pdf);
}

OXPrintDialog::Outcome OXPrintDialog::Run()
{
    // Clears what an earlier run of the same dialog may have left.
    m_preview = false;
    if (!Execute())
        return Outcome::Cancelled;
    return m_preview ? Outcome::Preview : Outcome::Print;
}

bool OXPrintDialog::CanClose()
{
    m_printer.name = m_printers->currentText();
    m_printer.landscape = m_landscape->isChecked();
    m_printer.copies = m_copies->value();
    // A disabled box keeps its tick. If it was ticked for another printer and the PDF printer is
    // then chosen, false is stored, yet the tick counts again on switching back.
    m_printer.printToFile = m_printToFile->isEnabled() && m_printToFile->isChecked();
    return true;
}

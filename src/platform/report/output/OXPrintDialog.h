// Chooses the printer of a report, how it lies on the paper and how many copies it makes.
#pragma once

#include "report/PrinterChoice.h"
#include "ui/OXDialog.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

class OXPrintDialog : public OXDialog {
public:
    enum class Kind {
        /// Print Setup of the Printing Options dialog: OK keeps the choice.
        Setup,
        /// Print, with a Preview button, for lists printed without the Printing Options dialog.
        PrintWithPreview,
    };
    enum class Outcome { Cancelled, Print, Preview };

    OXPrintDialog(QWidget* parent, PrinterChoice& printer, Kind kind);

    /// Runs the dialog. The printer choice changes only when it was not cancelled.
    Outcome Run();

protected:
    bool CanClose() override;

private:
    void ShowPrinter();

    PrinterChoice& m_printer;
    QComboBox* m_printers;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    QSpinBox* m_copies;
    QCheckBox* m_printToFile;
    bool m_preview = false;
};

// Finds out with a test sheet how a printer moves the paper, and stores the answers for that printer.
#pragma once

#include "report/PrinterChoice.h"
#include "ui/OXDialog.h"

class QComboBox;
class QRadioButton;

class OrientationTestDialog : public OXDialog {
public:
    OrientationTestDialog(QWidget* parent, PrinterChoice printer);

protected:
    bool CanClose() override;

private:
    void ShowPrinter(const QString& name);
    void PrintTestSheet();

    PrinterChoice m_printer;
    QComboBox* m_printers;
    QRadioButton* m_faceUp;
    QRadioButton* m_faceDown;
    QRadioButton* m_markedSide;
    QRadioButton* m_otherSide;
};

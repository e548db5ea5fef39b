/*
 * Asks two questions about a printed test sheet and stores the answers under the printer chosen in
 * the list. The dialog works on its own copy of the printer choice, whose name follows the list.
 * ShowPrinter loads the stored answers whenever that name changes, and CanClose writes the current
 * ones.
 */
#include "report/output/OrientationTestDialog.h"

#include "os/Messages.h"
#include "report/output/InstructionSheet.h"
#include "report/output/PaperHandling.h"
#include "report/output/PaperHelpDialog.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The dialog and the test sheet both use these two texts, so the questions on paper match those on
// the screen.
constexpr char FaceQuestion[] = "How did the sheet come out?";
constexpr char SideQuestion[] = "Which side is the printing on?";
constexpr int TextWidth = 420;

} // namespace

OrientationTestDialog::OrientationTestDialog(QWidget* parent, PrinterChoice printer)
    : OXDialog(help::PaperHandling, parent, "Paper Handling")
    , m_printer(std::move(printer))
    , m_printers(Named<QComboBox>("printer"))
    , m_faceUp(Named<QRadioButton>("faceUp", "Printed side &up"))
    , m_faceDown(Named<QRadioButton>("faceDown", "Printed side &down"))
    , m_markedSide(Named<QRadioButton>("markedSide", "The side with your &mark"))
    , m_otherSide(Named<QRadioButton>("otherSide", "The o&ther side"))
{
    m_printers->addItems(AvailablePrinters());
    m_printers->setCurrentText(m_printer.DeviceName());
    QLabel* advice = CreateWrappedLabel("To print on both sides, the organizer must know how your printer moves the "
                                        "paper. Put a pencil mark on the top sheet in the tray, print the test sheet, "
                                        "and answer the two questions.");
    advice->setMinimumWidth(TextWidth);
    QPushButton* print = CreateButton("printTest", "&Print Test Sheet", this, [this] { PrintTestSheet(); });
    Body()->addLayout(Column({advice, Form({{"P&rinter:", Row({m_printers, print})}}),
                              Group(FaceQuestion, Column({m_faceDown, m_faceUp})),
                              Group(SideQuestion, Column({m_otherSide, m_markedSide}))}));

    // Connected only after the list is filled, so the first printer has to be shown by hand.
    // Passing the list's own text keeps m_printer in step with it even when the wanted printer is
    // not in the list.
    connect(m_printers, &QComboBox::currentTextChanged, this, &OrientationTestDialog::ShowPrinter);
    ShowPrinter(m_printers->currentText());
}

void OrientationTestDialog::ShowPrinter(const QString& name)
{
    // The name must change before the settings are read, since they are looked up by printer.
    // Answers not yet saved for the previous printer are replaced by the stored ones of the new
    // one.
    m_printer.name = name;
    const PaperHandlingSettings settings = ReadPaperHandlingSettings(m_printer);
    (settings.deliversFaceUp ? m_faceUp : m_faceDown)->setChecked(true);
    (settings.printsOnUpperSide ? m_markedSide : m_otherSide)->setChecked(true);
}

void OrientationTestDialog::PrintTestSheet()
{
    PrintInstructionSheet(this, m_printer, "Paper Handling Test",
                          {"Answer these questions in the Paper Handling dialog.",
                           QString("1.  %1 With this side up, or down?").arg(FaceQuestion),
                           QString("2.  %1 The side with your pencil mark, or the other?").arg(SideQuestion)});
}

bool OrientationTestDialog::CanClose()
{
    // One button of each pair is enough to read, because ShowPrinter always checks one of the two
    // and they exclude each other.
    const PaperHandlingSettings settings{.printsOnUpperSide = m_markedSide->isChecked(),
                                         .deliversFaceUp = m_faceUp->isChecked()};
    // The result decides whether the dialog may close, so a failed write does not pass for a saved
    // answer.
    return Succeeded(WritePaperHandlingSettings(m_printer, settings), "The answers could not be saved.");
}

/*
 * Runs the progress widget inside a real modal-style dialog and presses keys at it, to check which
 * of them can end work that has started. Start is given the dialog's button box, and the visible
 * state and result of the dialog show what each key did.
 */
#include "database/exchange/KVThermometerFeedback.h"
#include "support/Widgets.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

TEST(KVThermometerFeedback, LeavesOnlyEscapeAndCancelToEndTheWork)
{
    QDialog dialog;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* feedback = new KVThermometerFeedback;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(feedback);
    layout->addWidget(buttons);
    Activate(dialog);

    feedback->Start({}, *buttons);
    // With OK greyed, the focus is left with Cancel.
    buttons->button(QDialogButtonBox::Cancel)->setFocus(Qt::TabFocusReason);
    // Both the main Return key and the keypad's Enter are tried, since either would normally press
    // a focused Cancel button.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(dialog.focusWidget(), enter);
        EXPECT_TRUE(dialog.isVisible());
    }
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

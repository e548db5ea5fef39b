/*
 * Answers modal dialogs in tests from a queue of expectations. An application-wide event filter
 * sees a dialog being shown and plays the front expectation once the event loop runs, so the
 * dialog's own exec() is what lets the script act. Expectations are met strictly in order, and
 * those left over fail the test when the script is destroyed. Without a living script, a separate
 * guard reports and closes any modal dialog that waits for a user.
 */
#include "support/DialogScript.h"

#include "support/Widgets.h"
#include "ui/OXThermoDialogBase.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

namespace {

// Keeps the guard quiet while a DialogScript exists, as both filters see the same show events.
int livingScripts = 0;

/// Whether the dialog takes part in the script: modal, and not a progress dialog, which the work closes itself.
bool IsScripted(const QDialog* dialog)
{
    return dialog && dialog->isModal() && !qobject_cast<const OXThermoDialogBase*>(dialog);
}

QString Describe(const QDialog& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return box ? "message: " + box->text() : "dialog: " + dialog.windowTitle();
}

QMessageBox::StandardButton ButtonFor(Answer answer)
{
    // Indexed by the value of Answer, so the order here must follow its enumerators.
    constexpr QMessageBox::StandardButton buttons[] = {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                       QMessageBox::No, QMessageBox::Retry};
    return buttons[static_cast<int>(answer)];
}

void ChooseFile(QDialog& dialog, const QString& path)
{
    // An empty path stands for a user who cancels.
    if (path.isEmpty()) {
        dialog.reject();
        return;
    }
    Find<QLineEdit>(dialog, "fileNameEdit").setText(path);
    dialog.accept();
}

/// Closes the dialogs that a test without a script runs. Only a dialog that is still up once an event loop runs is
/// waiting for a user: a test may show one and close it itself without ever returning to the loop.
class UnscriptedDialogGuard : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || livingScripts > 0)
            return false;
        const QPointer dialog = qobject_cast<QDialog*>(watched);
        // The dialog may be gone when the timer fires, hence the QPointer.
        if (IsScripted(dialog))
            QTimer::singleShot(0, this, [dialog] { CloseIfWaiting(dialog); });
        return false;
    }

private:
    static void CloseIfWaiting(const QPointer<QDialog>& dialog)
    {
        // Loop level 0 means that no event loop is running, so nothing waits for an answer. The
        // scripts are counted again because one may have started since the show event.
        if (!dialog || !dialog->isVisible() || livingScripts > 0 || QThread::currentThread()->loopLevel() == 0)
            return;
        ADD_FAILURE() << "Unexpected " << Describe(*dialog).toStdString() << ", in a test without a DialogScript";
        dialog->done(QDialog::Rejected);
    }
};

} // namespace

void GuardAgainstUnscriptedDialogs()
{
    static UnscriptedDialogGuard guard;
    qApp->installEventFilter(&guard);
}

DialogScript::DialogScript()
{
    ++livingScripts;
    qApp->installEventFilter(this);
}

DialogScript::~DialogScript()
{
    --livingScripts;
    for (const Expectation& expectation : m_expected)
        ADD_FAILURE() << "Never appeared: " << expectation.description.toStdString();
}

void DialogScript::ExpectDialog(const QString& title, Step step)
{
    const auto matches = [title](const QDialog& dialog) {
        return !qobject_cast<const QMessageBox*>(&dialog) && dialog.windowTitle().contains(title);
    };
    Expect({"dialog: " + title, matches, std::move(step)});
}

void DialogScript::ExpectMessage(const QString& text, Answer answer, const QString& caption)
{
    const auto matches = [text, caption](const QDialog& dialog) {
        const auto* box = qobject_cast<const QMessageBox*>(&dialog);
        return box && box->text().contains(text) && (caption.isEmpty() || box->windowTitle() == caption);
    };
    // ASSERT_TRUE only leaves this lambda; the message then stays open, and Play reports and
    // closes it.
    const auto press = [answer](QDialog& dialog) {
        QAbstractButton* button = static_cast<QMessageBox&>(dialog).button(ButtonFor(answer));
        ASSERT_TRUE(button) << "No such answer in " << Describe(dialog).toStdString();
        button->click();
    };
    Expect({"message: " + text, matches, press});
}

void DialogScript::ExpectMessageBox(const QString& text, std::function<void(QMessageBox&)> step)
{
    const auto matches = [text](const QDialog& dialog) {
        const auto* box = qobject_cast<const QMessageBox*>(&dialog);
        return box && box->text().contains(text);
    };
    Expect({"message: " + text, matches, [step](QDialog& dialog) { step(static_cast<QMessageBox&>(dialog)); }});
}

void DialogScript::ExpectFileDialog(const QString& path)
{
    const auto matches = [](const QDialog& dialog) { return dialog.inherits("QFileDialog"); };
    Expect({"a file dialog", matches, [path](QDialog& dialog) { ChooseFile(dialog, path); }});
}

bool DialogScript::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    const QPointer dialog = qobject_cast<QDialog*>(watched);
    if (IsScripted(dialog))
        QTimer::singleShot(0, this, [this, dialog] { Play(dialog); });
    return false;
}

void DialogScript::Expect(Expectation expectation)
{
    // Expectations added by a running step go before the older ones, in the order they were added.
    // With B waiting, a step that adds X and then Y leaves X, Y, B. Outside a step they go to the
    // end.
    const auto place = m_addedByStep ? m_expected.begin() + (*m_addedByStep)++ : m_expected.end();
    m_expected.insert(place, std::move(expectation));
}

void DialogScript::Play(QPointer<QDialog> dialog)
{
    if (!dialog || !dialog->isVisible())
        return;
    // A dialog that does not match is rejected without using up the expectation, which stays at
    // the front for the next one.
    if (m_expected.empty() || !m_expected.front().matches(*dialog)) {
        ADD_FAILURE() << "Unexpected " << Describe(*dialog).toStdString();
        dialog->done(QDialog::Rejected);
        return;
    }

    // Taken out of the queue before it runs, since the step may itself add expectations or open
    // dialogs that play further ones.
    const Step step = std::move(m_expected.front().step);
    m_expected.pop_front();
    // This dialog used up an expectation that the outer step had added, so that step's insertion
    // place moves forward by one: after adding X and Y, playing X lowers it from 2 to 1. Without a
    // running step the optional is empty, and the comparison is false.
    if (m_addedByStep > 0U)
        --*m_addedByStep;

    // Starts the count afresh for this step and gives the outer step its own back on every way
    // out.
    const QScopedValueRollback<std::optional<std::size_t>> nested(m_addedByStep, 0U);
    Activate(*dialog);
    // An exception must not pass through the dialog's event loop, which would end the whole test program.
    const std::string shown = Describe(*dialog).toStdString();
    try {
        step(*dialog);
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what() << ", in the step for " << shown;
        if (dialog)
            dialog->done(QDialog::Rejected);
        return;
    }
    // A step has to close its dialog; one left open would keep the code that called exec()
    // waiting.
    if (dialog && dialog->isVisible()) {
        ADD_FAILURE() << "Still open after its step: " << Describe(*dialog).toStdString();
        dialog->done(QDialog::Rejected);
    }
}

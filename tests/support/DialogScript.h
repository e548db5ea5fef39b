// Plays the user in front of modal dialogs and message boxes.
#pragma once

#include "os/Messages.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

#include <deque>
#include <functional>

/// Say what will appear, in order, then do what makes it appear:
///
///     script.ExpectDialog("Preferences", [](QDialog& dialog) { Click(dialog, "ok"); });
///     script.ExpectMessage("cannot be saved");
///     Trigger(Command::Preferences);
///
/// The test fails, and does not hang, when something else appears, when a step leaves its dialog open, or when an
/// expected dialog never comes. Progress dialogs are left alone. A step may itself expect and open further dialogs.
class DialogScript : public QObject {
public:
    using Step = std::function<void(QDialog&)>;

    DialogScript();
    ~DialogScript() override;

    /// A modal dialog whose title contains `title`.
    void ExpectDialog(const QString& title, Step step);
    /// A message box whose text contains `text`, and whose title is `caption` when that is given.
    void ExpectMessage(const QString& text, Answer answer = Answer::Ok, const QString& caption = {});
    /// A message box whose text contains `text`, handed to `step`, which looks at it and closes it.
    void ExpectMessageBox(const QString& text, std::function<void(QMessageBox&)> step);
    /// A file dialog, answered with `path`, or cancelled when that is empty.
    void ExpectFileDialog(const QString& path);

    /// Whether everything expected has appeared.
    bool IsFinished() const { return m_expected.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expectation {
        QString description;
        std::function<bool(const QDialog&)> matches;
        Step step;
    };

    void Expect(Expectation expectation);
    void Play(QPointer<QDialog> dialog);

    std::deque<Expectation> m_expected;
    /// How many of the expectations at the front the running step has added; they come before the older ones.
    std::optional<std::size_t> m_addedByStep;
};

/// Makes a modal dialog that runs while no script is alive fail the test and close, where it would wait for a user
/// forever. Every test executable installs this once.
void GuardAgainstUnscriptedDialogs();

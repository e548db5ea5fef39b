// Answers every modal dialog, message box and pop-up menu of a random run at random, so that none waits for a user.
#pragma once

#include "shell/Command.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ActionLog;
class Dice;
class QDialog;
class QFileDialog;
class QMenu;
class QMessageBox;
class Sandbox;

class DialogAnswerer : public QObject {
public:
    /// `skipped` says which commands a menu must not choose.
    DialogAnswerer(Dice& dice, ActionLog& log, const Sandbox& sandbox, std::function<bool(Command)> skipped);
    ~DialogAnswerer() override;

    int Answered() const { return m_answered; }

    /// While plain, dialogs are accepted as they come, untouched: a user who starts the program and logs in, or who
    /// wants to end it. Message boxes are still answered at random.
    void SetPlain(bool plain) { m_plain = plain; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QPointer<QDialog> dialog, int attempt);
    void AnswerFileDialog(QFileDialog& dialog);
    void AnswerMessageBox(QMessageBox& box);
    void AnswerDialog(QDialog& dialog, int attempt);
    /// The database dialogs have a directory browser of their own, which could lead out of the temporary folder.
    void KeepInSandbox(QDialog& dialog);
    void Fiddle(QDialog& dialog);
    void Finish(QDialog& dialog);
    void AnswerMenu(QPointer<QMenu> menu);
    bool MayChoose(const QMenu& menu) const;

    Dice& m_dice;
    ActionLog& m_log;
    const Sandbox& m_sandbox;
    std::function<bool(Command)> m_skipped;
    int m_depth = 0;
    bool m_plain = false;
    int m_answered = 0;
};

/*
 * Answers modal dialogs, message boxes and pop-up menus with random choices, and tells the action
 * log what it chose. An event filter on the application notices them being shown and queues Answer
 * or AnswerMenu, so that the answer is given from the event loop. Answer hands a dialog to the
 * handler for its kind and queues itself again while the dialog stays open, until it closes it by
 * force. A pressed button may open another dialog, which is answered before the click returns, so
 * these methods can be re-entered and a dialog may be gone when control comes back.
 */
#include "DialogAnswerer.h"

#include "ActionLog.h"
#include "Dice.h"
#include "Sandbox.h"
#include "Typing.h"
#include "database/DatabaseBrowser.h"
#include "ui/OXThermoDialogBase.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

/// A dialog that is still open after this many answers is closed by force.
constexpr int PatientAttempts = 4;
/// Deeper than this, a dialog's buttons open no further dialogs.
constexpr int DeepestNesting = 3;
// Applies to the first attempt at a dialog; later attempts make one change at most.
constexpr int MostFiddles = 8;

/// Progress dialogs close themselves when their work ends.
bool IsAnswered(const QDialog* dialog)
{
    // A null dialog gives false, so eventFilter can pass the result of a cast that failed. Dialogs
    // that are not modal are left alone, since they hold nothing up.
    return dialog && dialog->isModal() && !qobject_cast<const OXThermoDialogBase*>(dialog);
}

QString Describe(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
}

// Makes a caption fit for one log line and for comparison: the mnemonic marks go, at most 60
// characters stay, and line breaks and runs of spaces become single spaces. "&OK" becomes "OK".
QString PlainText(const QString& text)
{
    QString plain = text;
    plain.remove('&');
    return plain.left(60).simplified();
}

// Searches all levels below the parent, so controls on the visible page of a tab widget are found,
// and those on hidden pages are left out. The list may be empty, which callers must test before
// they pick from it.
template <typename Control>
QList<Control*> Usable(const QWidget& parent)
{
    QList<Control*> usable;
    for (Control* control : parent.findChildren<Control*>()) {
        if (control->isVisible() && control->isEnabled())
            usable << control;
    }
    return usable;
}

/// A button whose name or text says that it ends the dialog, which Finish does; the others do work of their own.
bool EndsDialog(const QAbstractButton& button)
{
    const QString name = button.objectName().toLower();
    const QString text = PlainText(button.text()).toLower();
    // The whole name or caption must match, in any case: "&Close" ends the dialog, while "Close
    // file" does not and may be pressed by Fiddle.
    for (const QString& word : {"ok", "cancel", "close", "yes", "no", "done"}) {
        if (name == word || text == word)
            return true;
    }
    return false;
}

// Looks for the button that accepts the dialog, from the surest sign to the weakest: one named or
// labelled OK, then one with the accept role in a button box, then the default button. Gives null
// if there is none, and the callers then choose another way.
QAbstractButton* AcceptButton(QDialog& dialog)
{
    for (QPushButton* button : Usable<QPushButton>(dialog)) {
        const QString name = button->objectName().toLower();
        if (name == "ok" || PlainText(button->text()) == "OK")
            return button;
    }
    for (QDialogButtonBox* box : Usable<QDialogButtonBox>(dialog)) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isEnabled())
                return button;
        }
    }
    for (QPushButton* button : Usable<QPushButton>(dialog)) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}

} // namespace

DialogAnswerer::DialogAnswerer(Dice& dice, ActionLog& log, const Sandbox& sandbox, std::function<bool(Command)> skipped)
    : m_dice(dice)
    , m_log(log)
    , m_sandbox(sandbox)
    , m_skipped(std::move(skipped))
{
    // Installed on the application, the filter sees events of windows that do not exist yet, so no
    // dialog has to be registered. The application object must outlive this one, whose destructor
    // takes the filter out again.
    qApp->installEventFilter(this);
}

DialogAnswerer::~DialogAnswerer()
{
    qApp->removeEventFilter(this);
}

// The answer is queued, not given here, because the window is still in the middle of being shown.
// The QPointer becomes null if the window is deleted before the timer fires. Spontaneous events
// come from the window system, as when a minimised window returns, and are no new dialog. False
// lets the event go on to its receiver.
bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    if (const QPointer menu = qobject_cast<QMenu*>(watched))
        QTimer::singleShot(0, this, [this, menu] { AnswerMenu(menu); });
    else if (const QPointer dialog = qobject_cast<QDialog*>(watched); IsAnswered(dialog))
        QTimer::singleShot(0, this, [this, dialog] { Answer(dialog, 1); });
    return false;
}

void DialogAnswerer::Answer(QPointer<QDialog> dialog, int attempt)
{
    if (!dialog || !dialog->isVisible())
        return;
    // Counts the answers in progress, one inside the other: 1 for a dialog opened by the program,
    // 2 for one opened by a click made while answering it. The old value comes back on every
    // return.
    const QScopedValueRollback nested(m_depth, m_depth + 1);
    ++m_answered;
    QApplication::setActiveWindow(dialog);
    // Attempts 1 to 4 are given at random and the fifth ends here, which keeps a dialog that
    // rejects its input from holding up the run.
    if (attempt > PatientAttempts) {
        m_log.Add("closes " + Describe(*dialog) + " by force");
        dialog->done(QDialog::Rejected);
        return;
    }
    // The order is free, as no dialog is both of these; what is neither gets the general
    // treatment.
    if (auto* files = qobject_cast<QFileDialog*>(dialog))
        AnswerFileDialog(*files);
    else if (auto* box = qobject_cast<QMessageBox*>(dialog))
        AnswerMessageBox(*box);
    else
        AnswerDialog(*dialog, attempt);
    // A dialog that refuses its answer, or a message box without the button chosen, is answered again.
    if (dialog && dialog->isVisible())
        QTimer::singleShot(0, this, [this, dialog, attempt] { Answer(dialog, attempt + 1); });
}

void DialogAnswerer::AnswerFileDialog(QFileDialog& dialog)
{
    if (m_dice.Percent(20)) {
        m_log.Add("cancels the file dialog " + PlainText(dialog.windowTitle()));
        dialog.reject();
        return;
    }
    // A folder dialog gets one of two folders in the sandbox. An open dialog gets an existing file
    // nine times in ten, if there are any. Everything else gets a numbered name in the output
    // folder, such as file-7.txt for the suffix txt; with only twenty numbers, names come up again
    // and existing files are met.
    QString path;
    const QStringList files = m_sandbox.Files();
    if (dialog.fileMode() == QFileDialog::Directory)
        path = m_dice.Percent(50) ? m_sandbox.Output() : m_sandbox.Home() + "/files";
    else if (dialog.acceptMode() == QFileDialog::AcceptOpen && !files.isEmpty() && m_dice.Percent(90))
        path = m_dice.Pick(files);
    else
        path = QString("%1/file-%2%3")
                   .arg(m_sandbox.Output())
                   .arg(m_dice.Between(1, 20))
                   .arg(dialog.defaultSuffix().isEmpty() ? "" : "." + dialog.defaultSuffix());
    m_log.Add("answers the file dialog " + PlainText(dialog.windowTitle()) + " with " + path);
    // This is the object name of the name field in Qt's own file dialog. Without that field there
    // is no way to enter the path, so the dialog is cancelled.
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!name) {
        dialog.reject();
        return;
    }
    name->setText(path);
    // QFileDialog makes accept protected, but it is public in QDialog. The call is virtual, so the
    // file dialog's own version still runs.
    static_cast<QDialog&>(dialog).accept();
}

void DialogAnswerer::AnswerMessageBox(QMessageBox& box)
{
    const QList<QAbstractButton*> buttons = box.buttons();
    // The test for an empty list comes first, since Pick needs at least one button.
    if (buttons.isEmpty() || m_dice.Percent(5)) {
        m_log.Add("closes the message " + PlainText(box.text()));
        box.done(QDialog::Rejected);
        return;
    }
    QAbstractButton* button = m_dice.Pick(buttons);
    m_log.Add("answers " + PlainText(button->text()) + " to the message " + PlainText(box.text()));
    button->click();
}

void DialogAnswerer::AnswerDialog(QDialog& dialog, int attempt)
{
    m_log.Add("in the dialog " + PlainText(dialog.windowTitle()));
    // Only the first attempt is plain. If accepting did not close the dialog, or it has no accept
    // button, it is handled at random below so that it can still end.
    if (m_plain && attempt == 1) {
        if (QAbstractButton* accept = AcceptButton(dialog)) {
            m_log.Add("presses " + PlainText(accept->text()));
            accept->click();
            return;
        }
    }
    // A fiddle may close or even delete the dialog, so the pointer is tested before each further
    // use of the reference.
    const QPointer alive(&dialog);
    const int fiddles = attempt == 1 ? m_dice.Between(0, MostFiddles) : m_dice.Between(0, 1);
    for (int fiddle = 0; fiddle < fiddles && alive && alive->isVisible(); ++fiddle)
        Fiddle(dialog);
    if (alive && alive->isVisible())
        Finish(dialog);
}

void DialogAnswerer::KeepInSandbox(QDialog& dialog)
{
    // Canonical paths resolve links and "..", and the closing slash keeps a neighbour out: with
    // the root /tmp/run1, the folder /tmp/run12 does not count as inside. A folder that does not
    // exist has an empty canonical path, becomes "/" and is brought back too.
    const QString inside = QDir(m_sandbox.Root()).canonicalPath() + '/';
    for (DatabaseBrowser* browser : dialog.findChildren<DatabaseBrowser*>()) {
        if (!(QDir(browser->Directory()).canonicalPath() + '/').startsWith(inside)) {
            m_log.Add("brings the browser back from " + browser->Directory());
            static_cast<void>(browser->SetDirectory(m_sandbox.Home() + "/files"));
        }
    }
}

void DialogAnswerer::Fiddle(QDialog& dialog)
{
    KeepInSandbox(dialog);
    // Of eight equally likely rolls two are for typing, so text is entered twice as often as any
    // other change is tried. A roll for a control that the dialog does not have does nothing, but
    // uses up a fiddle.
    switch (m_dice.Between(0, 7)) {
    case 0:
    case 1:
        if (const auto edits = Usable<QLineEdit>(dialog); !edits.isEmpty()) {
            QLineEdit* edit = m_dice.Pick(edits);
            const QString text = m_dice.Text();
            m_log.Add("types '" + text + "' into " + Describe(*edit));
            if (m_dice.Percent(50))
                edit->clear();
            edit->setFocus();
            TypeText(edit, text);
        }
        break;
    case 2:
        if (const auto boxes = Usable<QComboBox>(dialog); !boxes.isEmpty()) {
            QComboBox* box = m_dice.Pick(boxes);
            if (box->count() > 0) {
                const int index = m_dice.Between(0, box->count() - 1);
                m_log.Add(QString("chooses item %1 of %2").arg(index).arg(Describe(*box)));
                box->setCurrentIndex(index);
                // setCurrentIndex does not emit this signal, which Qt reserves for a choice by the
                // user, so code that listens to it would miss the change.
                emit box->activated(index);
            }
        }
        break;
    case 3:
        if (const auto checks = Usable<QAbstractButton>(dialog); !checks.isEmpty()) {
            QAbstractButton* check = m_dice.Pick(checks);
            // The pick is made among all buttons, so a push button may come up, and then nothing
            // is clicked.
            if (qobject_cast<QCheckBox*>(check) || qobject_cast<QRadioButton*>(check)) {
                m_log.Add("clicks " + Describe(*check));
                check->click();
            }
        }
        break;
    case 4:
        if (const auto spins = Usable<QAbstractSpinBox>(dialog); !spins.isEmpty()) {
            QAbstractSpinBox* spin = m_dice.Pick(spins);
            const int steps = m_dice.Between(-20, 20);
            m_log.Add(QString("steps %1 by %2").arg(Describe(*spin)).arg(steps));
            spin->stepBy(steps);
        }
        break;
    case 5:
        if (const auto tabs = Usable<QTabBar>(dialog); !tabs.isEmpty()) {
            QTabBar* bar = m_dice.Pick(tabs);
            if (bar->count() > 0) {
                const int index = m_dice.Between(0, bar->count() - 1);
                m_log.Add(QString("turns to tab %1").arg(index));
                bar->setCurrentIndex(index);
            }
        }
        break;
    case 6:
        if (const auto lists = Usable<QAbstractItemView>(dialog); !lists.isEmpty()) {
            QAbstractItemView* list = m_dice.Pick(lists);
            const QRect area = list->viewport()->rect();
            if (!area.isEmpty()) {
                const QPoint point(m_dice.Between(0, area.width() - 1), m_dice.Between(0, area.height() - 1));
                m_log.Add(QString("clicks %1 at %2,%3").arg(Describe(*list)).arg(point.x()).arg(point.y()));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
            }
        }
        break;
    default:
        // Buttons are pressed at depths 1 to 3. In a dialog at depth 4 this roll does nothing, so
        // the nesting cannot grow without end.
        if (const auto buttons = Usable<QPushButton>(dialog); !buttons.isEmpty() && m_depth <= DeepestNesting) {
            QPushButton* button = m_dice.Pick(buttons);
            if (!EndsDialog(*button)) {
                m_log.Add("presses " + PlainText(button->text().isEmpty() ? Describe(*button) : button->text()));
                button->click();
            }
        }
        break;
    }
}

void DialogAnswerer::Finish(QDialog& dialog)
{
    KeepInSandbox(dialog);
    // The weights add up to 100: rolls 1 to 50 accept, 51 to 80 cancel, 81 to 88 press Enter, 89
    // to 94 press Escape and the rest close the window. A dialog without an accept button is
    // cancelled instead.
    switch (m_dice.Weighted(std::array{50, 30, 8, 6, 6})) {
    case 0:
        if (QAbstractButton* accept = AcceptButton(dialog)) {
            m_log.Add("presses " + PlainText(accept->text()));
            accept->click();
            break;
        }
        [[fallthrough]];
    case 1:
        m_log.Add("cancels");
        dialog.reject();
        break;
    case 2:
        m_log.Add("presses Enter");
        QTest::keyClick(&dialog, Qt::Key_Return);
        break;
    case 3:
        m_log.Add("presses Escape");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    default:
        m_log.Add("closes the window");
        dialog.close();
        break;
    }
}

void DialogAnswerer::AnswerMenu(QPointer<QMenu> menu)
{
    if (!menu || !menu->isVisible())
        return;
    if (m_dice.Percent(25)) {
        m_log.Add("leaves a menu");
        QTest::keyClick(menu, Qt::Key_Escape);
    } else {
        // A menu of five actions gets one to five steps down; an empty one still gets one, which
        // keeps the range valid. The menu is tested again at each step because a key press may
        // close or delete it.
        const int downs = m_dice.Between(1, std::max(1, static_cast<int>(menu->actions().size())));
        for (int down = 0; down < downs && menu && menu->isVisible(); ++down)
            QTest::keyClick(menu, Qt::Key_Down);
        if (menu && menu->isVisible()) {
            if (MayChoose(*menu)) {
                m_log.Add("chooses " + PlainText(menu->activeAction()->text()) + " in a menu");
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        }
    }
    // A disabled item or a separator leaves the menu open.
    if (menu && menu->isVisible())
        menu->hide();
}

bool DialogAnswerer::MayChoose(const QMenu& menu) const
{
    const QAction* action = menu.activeAction();
    if (!action)
        return false;
    // A number in the action's data is taken as a command and checked against the skipped ones. An
    // action without a number is no such command and may be chosen.
    bool isNumber = false;
    const int number = action->data().toInt(&isNumber);
    return !isNumber || !m_skipped(static_cast<Command>(number));
}

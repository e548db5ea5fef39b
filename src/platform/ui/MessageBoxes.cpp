#include "ui/MessageBoxes.h"

#include "os/KVErrorMgr.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr std::pair<Answer, QMessageBox::StandardButton> AnswerButtons[] = {
    {Answer::Ok, QMessageBox::Ok}, {Answer::Cancel, QMessageBox::Cancel}, {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No}, {Answer::Retry, QMessageBox::Retry},
};

QList<Answer> AnswersOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case MessageButtons::YesNo:
        return {Answer::Yes, Answer::No};
    case MessageButtons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case MessageButtons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    case MessageButtons::Ok:
        break;
    }
    return {Answer::Ok};
}

constexpr char RetryText[] = "&Retry";

/// A window manager cuts a caption that is wider than its window, so that a short message would show its caption as
/// "Kelv...izer": the box is made wide enough for the whole caption.
void MakeRoomForCaption(QMessageBox& box)
{
    const int width = CaptionWidth(box);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        auto* strut = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        // It shares the row of the buttons, so that it adds no height.
        grid->addItem(strut, grid->rowCount() - 1, 0, 1, grid->columnCount());
    }
}

/// A question without Cancel must be answered with one of its buttons: Escape and the title bar's close would
/// otherwise count as No, which may throw away what the user typed.
class AnswerRequired : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        const bool escape =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
        return escape || QObject::eventFilter(watched, event);
    }
};

QMessageBox::Icon IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Warning:
        break;
    }
    return QMessageBox::Warning;
}

Answer ShowBox(const ErrorReport& report)
{
    const OverrideCursor arrow(Qt::ArrowCursor);
    QMessageBox box(IconOf(report.kind), report.caption, report.text, QMessageBox::NoButton, GetDefaultParentWindow());
    box.setTextFormat(Qt::PlainText);
    MakeRoomForCaption(box);

    const QList<Answer> answers = AnswersOf(report.buttons);
    for (const auto& [answer, button] : AnswerButtons) {
        if (answers.contains(answer))
            box.addButton(button);
        // Yes and No come with their access keys; Retry needs its own.
        if (answer == Answer::Retry && box.button(button))
            box.button(button)->setText(RetryText);
        if (answer == report.defaultAnswer.value_or(answers.first()))
            box.setDefaultButton(button);
    }

    AnswerRequired answerRequired;
    if (report.buttons == MessageButtons::YesNo)
        box.installEventFilter(&answerRequired);

    if (report.kind == MessageKind::Error)
        ErrorBeep();
    // The box belongs to the frame, so closing it would activate the frame: the window that asked gets the keys back.
    const QPointer<QWidget> asking = QApplication::activeWindow();
    const int pressed = box.exec();
    if (asking && asking->isVisible())
        asking->activateWindow();
    for (const auto& [answer, button] : AnswerButtons) {
        if (button == pressed)
            return answer;
    }
    return answers.last();
}

} // namespace

void InstallMessageBoxes()
{
    KVErrorMgr::Instance().SetPresenter(ShowBox);
}

QWidget* GetDefaultParentWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only the frame is sure to outlive a box: any other window may close while the box is up.
        if (window->isVisible() && qobject_cast<QMainWindow*>(window) && !window->parent())
            return window;
    }
    return nullptr;
}

void ErrorBeep()
{
    if (Preferences().GetErrorBell())
        QApplication::beep();
}

#include "entry/dates/DateFields.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {

/// OK reads every field again itself, and Cancel drops them all, so a field left for either of them stays as typed.
bool IsOkOrCancel(QWidget& widget)
{
    auto* box = qobject_cast<QDialogButtonBox*>(widget.parentWidget());
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (!box || !button)
        return false;
    const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
    return role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole;
}

class LeaveWatcher : public QObject {
public:
    LeaveWatcher(QWidget& field, std::function<bool()> check)
        : QObject(&field)
        , m_field(field)
        , m_check(std::move(check))
    {
        field.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && IsLeftByUser(static_cast<QFocusEvent&>(*event)) && !m_check())
            QMetaObject::invokeMethod(&m_field, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        return false;
    }

    bool IsLeftByUser(const QFocusEvent& event) const
    {
        QWidget* next = QApplication::focusWidget();
        if (!next || next->window() != m_field.window() || IsOkOrCancel(*next))
            return false;
        // The program's own moves do not count, or two faulty fields would pass the focus to and fro.
        return event.reason() != Qt::OtherFocusReason && event.reason() != Qt::PopupFocusReason;
    }

    QWidget& m_field;
    std::function<bool()> m_check;
};

} // namespace

void ValidateOnLeaving(QWidget& field, std::function<bool()> check)
{
    new LeaveWatcher(field, std::move(check));
}

ChoiceBox::ChoiceBox(std::function<void()> chosen)
    : m_chosen(std::move(chosen))
{
}

void ChoiceBox::hidePopup()
{
    if (view()->isVisible()) {
        Chosen();
        // Until the key that closed the list has been delivered.
        m_closingKeyPending = true;
        QTimer::singleShot(0, this, [this] { m_closingKeyPending = false; });
    }
    QComboBox::hidePopup();
}

/// A list that the program opened may not have the keyboard: the window system then hands Enter or Escape to the list
/// as a shortcut, which closes it, and gives the same key to the field afterwards. There it would end the dialog.
void ChoiceBox::keyPressEvent(QKeyEvent* event)
{
    const bool closesList =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
    if (m_closingKeyPending && closesList) {
        m_closingKeyPending = false;
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ChoiceBox::Chosen()
{
    // After the list has gone, and the choice has been taken.
    QTimer::singleShot(0, this, m_chosen);
}

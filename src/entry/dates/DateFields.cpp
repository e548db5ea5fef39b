#include "entry/dates/DateFields.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QTimer>

namespace {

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
        const QWidget* next = QApplication::focusWidget();
        if (!next || next->window() != m_field.window() || qobject_cast<QDialogButtonBox*>(next->parentWidget()))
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
    if (view()->isVisible())
        Chosen();
    QComboBox::hidePopup();
}

void ChoiceBox::Chosen()
{
    // After the list has gone, and the choice has been taken.
    QTimer::singleShot(0, this, m_chosen);
}

/*
 * Routes the button and the Down key to OpenPicker, which prefers a picker set by the dialog over
 * the subclass's own. m_button also tells whether there is a picker at all, so Down is an ordinary
 * key while it is null.
 */
#include "controls/edits/PickerEdit.h"

#include <QAction>
#include <QKeyEvent>

PickerEdit::PickerEdit(EditValueKind kind, int textLimit, QWidget* parent)
    : OXEdit(kind, textLimit, parent)
{
}

void PickerEdit::AddPickerButton(const QIcon& icon, const QString& toolTip)
{
    m_button = addAction(icon, TrailingPosition);
    m_button->setToolTip(toolTip);
    connect(m_button, &QAction::triggered, this, &PickerEdit::OpenPicker);
}

void PickerEdit::RemovePicker()
{
    delete std::exchange(m_button, nullptr);
    updateGeometry();
}

void PickerEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_button && event->key() == Qt::Key_Down)
        OpenPicker();
    else
        OXEdit::keyPressEvent(event);
}

void PickerEdit::OpenPicker()
{
    if (isReadOnly())
        return;
    setFocus();
    if (m_picker) {
        m_picker();
    } else if (RunStandardPicker()) {
        selectAll();
        // setText clears the modified flag, but a picked value is the user's change.
        setModified(true);
    }
}

/*
 * Gives dialogs their common frame and behaviour. The constructor lays out an empty body above the
 * buttons, which a derived class then fills; what depends on the finished contents, such as the
 * tab order, the first focus and the height, waits for the first setVisible. Accepting goes
 * through CanClose, which can end with `return Refuse(...)` to stay open, while rejecting asks
 * nothing.
 */
#include "ui/OXDialog.h"

#include "ui/Controls.h"
#include "ui/MessageBoxes.h"
#include "ui/WaitCursor.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int SpaceAboveButtons = 6;

constexpr std::pair<QDialogButtonBox::StandardButton, const char*> ButtonNames[] = {
    {QDialogButtonBox::Ok, "ok"}, {QDialogButtonBox::Cancel, "cancel"}, {QDialogButtonBox::Yes, "yes"},
    {QDialogButtonBox::No, "no"}, {QDialogButtonBox::Close, "close"},   {QDialogButtonBox::Help, "help"},
};

} // namespace

// Help appears only if there are other buttons and a help context; otherwise the flag is cleared,
// even if the caller set it.
OXDialog::OXDialog(HelpContext context, QWidget* parent, const QString& title,
                   QDialogButtonBox::StandardButtons buttons)
    : QDialog(parent ? parent : GetDefaultParentWindow())
    , m_body(new QVBoxLayout)
    , m_buttons(new QDialogButtonBox(buttons.setFlag(QDialogButtonBox::Help, buttons && context != help::None)))
{
    setWindowTitle(title);
    SetHelpContext(context);
    NameStandardButtons();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_body, 1);
    layout->addSpacing(SpaceAboveButtons);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &OXDialog::ShowContextHelp);
}

bool OXDialog::Execute()
{
    // The caller may be showing the hourglass.
    std::optional<OverrideCursor> arrow;
    // The arrow is set only over another override cursor, as it would otherwise hide the cursors
    // that the controls have of their own. It lasts until exec returns.
    if (QGuiApplication::overrideCursor())
        arrow.emplace(Qt::ArrowCursor);
    return exec() == Accepted;
}

void OXDialog::accept()
{
    if (CanClose())
        QDialog::accept();
}

void OXDialog::setVisible(bool visible)
{
    // Only the first showing arranges the dialog, so that a later one keeps the user's size and
    // focus.
    if (visible && !std::exchange(m_wasShown, true)) {
        m_buttons->setVisible(!m_buttons->buttons().isEmpty());
        SetTabOrderByLayout(layout());
        // A focus that the derived class has already set is kept.
        if (!focusWidget())
            FocusFirstControl(layout());
        if (!testAttribute(Qt::WA_Resized))
            FitHeightToContents();
    }
    QDialog::setVisible(visible);
}

void OXDialog::FitHeightToContents()
{
    // Qt gives a new window that may grow at least 100 pixels of height, which leaves a dialog of one or two rows
    // with an empty strip above its buttons.
    adjustSize();
    // Wrapped text makes the height depend on the width, so it is asked for at the present width.
    // The dialog only ever shrinks here.
    const int natural = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    if (natural > 0 && natural < height())
        resize(width(), natural);
}

void OXDialog::SetHelpContext(HelpContext context)
{
    ::SetHelpContext(this, context);
}

QPushButton* OXDialog::AddButton(const QString& name, const QString& text, std::function<void()> action)
{
    QPushButton* button = CreateButton(name, text, this, std::move(action));
    m_buttons->addButton(button, QDialogButtonBox::ActionRole);
    return button;
}

// The focus is set after the message box has closed, since the box takes it while it is up.
// Selecting the text lets the next key replace the refused entry.
bool OXDialog::Refuse(QWidget* control, const QString& message, const QString& caption, MessageKind kind)
{
    if (message.isEmpty())
        ErrorBeep();
    else
        ShowMessage({message, caption.isEmpty() ? QString(text::ProductTitle) : caption, kind});
    if (control)
        control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    return false;
}

void OXDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1)
        ShowContextHelp();
    else
        QDialog::keyPressEvent(event);
}

void OXDialog::NameStandardButtons()
{
    for (const auto& [which, name] : ButtonNames) {
        if (QPushButton* button = Button(which))
            button->setObjectName(name);
    }
}

// The search for a context starts at the focused control, or at the dialog if nothing has the
// focus.
void OXDialog::ShowContextHelp()
{
    ShowHelp(HelpContextOf(focusWidget() ? focusWidget() : this));
}

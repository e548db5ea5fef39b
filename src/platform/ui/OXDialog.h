// The base of every dialog: a body above a row of buttons, help on F1, and a check before OK closes it.
#pragma once

#include "os/Messages.h"
#include "ui/Help.h"

#include <QDialog>
#include <QDialogButtonBox>

#include <functional>

class QBoxLayout;

class OXDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr QDialogButtonBox::StandardButtons OkCancel{QDialogButtonBox::Ok, QDialogButtonBox::Cancel};

    /// The buttons are named "ok", "cancel", "yes", "no" and "close". A dialog with a help context also gets "help".
    /// A null parent means the default parent window.
    OXDialog(HelpContext context, QWidget* parent, const QString& title,
             QDialogButtonBox::StandardButtons buttons = OkCancel);

    /// Runs the dialog modally; true when it was accepted.
    bool Execute();

    /// OK and Yes: closes the dialog if CanClose agrees. `done` closes it without asking.
    void accept() override;
    void setVisible(bool visible) override;

    void SetHelpContext(HelpContext context);

protected:
    /// Checks and stores what the user entered. False keeps the dialog open.
    virtual bool CanClose() { return true; }

    /// Where the dialog's controls go, from top to bottom. Tab follows the layout.
    QBoxLayout* Body() const { return m_body; }
    QDialogButtonBox* Buttons() const { return m_buttons; }
    QPushButton* Button(QDialogButtonBox::StandardButton which) const { return m_buttons->button(which); }
    /// Adds a button of the dialog's own to the row.
    QPushButton* AddButton(const QString& name, const QString& text, std::function<void()> action);

    /// Shows `message`, if any, and puts the focus on the control at fault. Returns false, for use in CanClose. The
    /// message box has the product's title unless `caption` says otherwise, and the warning sign unless `kind` asks
    /// for another: MessageKind::Error is the stop sign.
    bool Refuse(QWidget* control, const QString& message = {}, const QString& caption = {},
                MessageKind kind = MessageKind::Warning);

    void keyPressEvent(QKeyEvent* event) override;

private:
    void NameStandardButtons();
    /// Gives a dialog that nobody has sized the height that its contents need.
    void FitHeightToContents();
    void ShowContextHelp();

    QBoxLayout* m_body;
    QDialogButtonBox* m_buttons;
    bool m_wasShown = false;
};

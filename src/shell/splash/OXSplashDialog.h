// A dialog that stands beside the splash window's logo while there is one, and animates the logo.
#pragma once

#include "ui/OXDialog.h"

#include <QTimer>

class OXSplashDialog : public OXDialog {
    Q_OBJECT

public:
    /// While a splash is up, that is the dialog's parent.
    OXSplashDialog(HelpContext context, QWidget* parent, const QString& title,
                   QDialogButtonBox::StandardButtons buttons = OkCancel);

    void setVisible(bool visible) override;

protected:
    /// A heading for the body, since the dialog has no title bar beside the logo.
    static QWidget* CreateHeading(const QString& text);

private:
    void FitButtonsBesideLogo();
    void Animate();

    QTimer m_timer;
    int m_tick;
};

// The launcher's two dialogs.
#pragma once

#include "ui/OXDialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace help {
inline constexpr HelpContext Launcher{689};
}

class KVAddAppDialog : public OXDialog {
    Q_OBJECT

public:
    KVAddAppDialog(QWidget* parent, const QStringList& commandLines);

    QString CommandLine() const;
    int Position() const;

private:
    bool CanClose() override;
    void Browse();

    QLineEdit* m_path;
    QComboBox* m_before;
};

class KVConfigDialog : public OXDialog {
    Q_OBJECT

public:
    KVConfigDialog(QWidget* parent, bool horizontal);

    bool IsHorizontal() const;

private:
    QRadioButton* m_horizontal;
};

// Asks which of an entry's two postal addresses goes to the clipboard.
#pragma once

#include "shell/Services.h"
#include "ui/OXDialog.h"

class QRadioButton;

class OXWorkHomeQuestionDlg : public OXDialog {
public:
    /// Gives nothing when the user cancels.
    static std::optional<AddressChoice> Ask(QWidget* parent = nullptr);

private:
    explicit OXWorkHomeQuestionDlg(QWidget* parent);

    QRadioButton* m_home;
};

// Looks up who has a telephone number, and opens the caller's address, or a new one.
#pragma once

#include "ui/OXDialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class OXCallerIDDlg : public OXDialog {
    Q_OBJECT

public:
    explicit OXCallerIDDlg(QWidget* parent);

private:
    void Find();
    void Add();
    void Modify();
    void OnSelectionChanged();
    /// The dialog is gone, and the views show no selection, before the entry dialog opens.
    void CloseForEntry();

    QLineEdit* m_number;
    QListWidget* m_callers;
    QPushButton* m_modify;
};

void RunCallerIdDialog(QWidget* parent);

// The daily pop-up: shows one tip after another, and remembers for each set where the user stopped.
#pragma once

#include "app/tips/KVPopupTips.h"
#include "ui/OXDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;

class KVPopupTipDialog : public OXDialog {
    Q_OBJECT

public:
    KVPopupTipDialog(const QString& directory, QWidget* parent);

    void done(int result) override;

private:
    void CreateControls();
    void RestoreState();
    void SavePopupTipState();
    void ChangeSet(int index);
    /// The acknowledgement that the selected set gives, hidden when it gives none.
    void ShowCourtesy();
    void ShowTip();
    Result ShowText(const KVPopupTips& set);
    Result ShowPicture(const KVPopupTips& set);

    QList<KVPopupTips> m_sets;
    int m_currentSet = 0;
    int m_nextTip = 1;

    QPlainTextEdit* m_text = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_courtesy = nullptr;
    QCheckBox* m_showAtStartup = nullptr;
    QComboBox* m_setList = nullptr;
};

bool PopupTipsWantedAtStartup();

// The dialog that asks for one time of day, typed or pointed at on the ruler.
#pragma once

#include "ui/OXDialog.h"

class OXTimeEdit;

class OXTimeControlDlg : public OXDialog {
public:
    OXTimeControlDlg(QWidget* parent, int minute, const QString& caption);

    /// After OK: NoTime when it was cleared, and the first time when the text could not be read.
    int Time() const { return m_time; }

private:
    bool CanClose() override;

    int m_time;
    OXTimeEdit* m_edit;
};

// Setup > Startup Screen: which views open when the program starts.
#pragma once

#include "os/Result.h"
#include "ui/OXDialog.h"

class QButtonGroup;
class QCheckBox;

class OXStartUpDlg : public OXDialog {
    Q_OBJECT

public:
    explicit OXStartUpDlg(QWidget* parent);

private:
    bool CanClose() override;
    Result Save();

    QButtonGroup* m_styles;
    QCheckBox* m_includeSearch;
    QCheckBox* m_startMinimized;
};

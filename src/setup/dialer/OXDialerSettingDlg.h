// Setup > Telephone.
#pragma once

#include "setup/PagedSetupDialog.h"

// Instances come only from Run, which reserves the tables first and keeps them alive throughout.
class OXDialerSettingDlg : public PagedSetupDialog {
    Q_OBJECT

public:
    static void Run(QWidget* parent);

private:
    struct Tables;

    OXDialerSettingDlg(QWidget* parent, Tables& tables);

    Result Save() override;

    Tables& m_tables;
};

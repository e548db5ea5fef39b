// View > Save Settings: makes a view's settings the default for every view of its kind.
#pragma once

#include "ui/OXDialog.h"

class QCheckBox;
class View;

class OXSaveSettingsDlg : public OXDialog {
    Q_OBJECT

public:
    OXSaveSettingsDlg(QWidget* parent, View& view);

private:
    bool CanClose() override;

    View& m_view;
    QCheckBox* m_includeSearch;
};

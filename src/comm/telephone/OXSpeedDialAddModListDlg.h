// Tools > Speed Dial > Add/Modify List: the names and numbers of the twelve speed dials.
#pragma once

#include "comm/telephone/SpeedDials.h"
#include "ui/OXDialog.h"

class QLineEdit;

class OXSpeedDialAddModListDlg : public OXDialog {
public:
    explicit OXSpeedDialAddModListDlg(QWidget* parent);

private:
    bool CanClose() override;

    SpeedDials m_dials;
    std::array<QLineEdit*, SpeedDials::Count> m_names;
    std::array<QLineEdit*, SpeedDials::Count> m_numbers;
};

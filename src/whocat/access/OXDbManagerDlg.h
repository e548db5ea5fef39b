// Chooses the user who manages the database.
#pragma once

#include "ui/OXDialog.h"

class OXSharedWhoNamesListBox;

class OXDbManagerDlg : public OXDialog {
public:
    explicit OXDbManagerDlg(QWidget* parent);

private:
    bool CanClose() override;

    OXSharedWhoNamesListBox* m_list;
};

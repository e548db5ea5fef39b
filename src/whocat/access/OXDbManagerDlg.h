// Chooses the user who manages the database.
#pragma once

#include "ui/OXDialog.h"

class DatabaseSettings;
class OXSharedWhoNamesListBox;

class OXDbManagerDlg : public OXDialog {
public:
    /// Changes the working copy, which the caller stores.
    OXDbManagerDlg(QWidget* parent, DatabaseSettings& settings);

private:
    bool CanClose() override;

    DatabaseSettings& m_settings;
    OXSharedWhoNamesListBox* m_list;
};

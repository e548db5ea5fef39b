// Setup > Database: passwords, rights and the start of the quarters.
#pragma once

#include "setup/PagedSetupDialog.h"

class DatabaseSettings;
class UserRecord;

class OXDatabaseSettingDlg : public PagedSetupDialog {
    Q_OBJECT

public:
    static void Run(QWidget* parent);

private:
    OXDatabaseSettingDlg(QWidget* parent, UserRecord& user, DatabaseSettings& settings);

    Result Save() override;

    UserRecord& m_user;
    DatabaseSettings& m_settings;
};

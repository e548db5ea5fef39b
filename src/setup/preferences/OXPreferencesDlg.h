// Setup > User Preferences.
#pragma once

#include "os/PackedDateTime.h"
#include "setup/PagedSetupDialog.h"

class OXMainRibbon;
class UserRecord;

class OXPreferencesDlg : public PagedSetupDialog {
    Q_OBJECT

public:
    static void Run(QWidget* parent, OXMainRibbon& ribbon);

private:
    OXPreferencesDlg(QWidget* parent, UserRecord& user, OXMainRibbon& ribbon);

    Result Save() override;

    UserRecord& m_user;
    Weekday m_firstDayBefore;
};

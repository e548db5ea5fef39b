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

    /// What the views show that the dialog can change.
    struct ViewLook {
        Weekday firstDay;
        Weekday firstWorkDay;
        QStringList fonts;
        bool displayOwnName;

        // Compares every field, so a field added to ViewLook counts as a change without more code.
        // The font list compares in order.
        bool operator==(const ViewLook&) const = default;
    };
    ViewLook CurrentLook() const;

    UserRecord& m_user;
    // Const, so it keeps the look given at construction, for comparison with a later
    // CurrentLook().
    const ViewLook m_lookBefore;
};

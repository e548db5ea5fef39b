// The page of the Preferences dialog that chooses the main ribbon's buttons.
#pragma once

#include "setup/PagedSetupDialog.h"

class OXMainRibbon;
class OXSmartButton;

class ButtonBarPage : public SetupPage {
public:
    explicit ButtonBarPage(OXMainRibbon& ribbon);

    Result Store() override;

private:
    OXMainRibbon& m_ribbon;
    /// In the ribbon's order. A lit button is one that the ribbon shows.
    QList<OXSmartButton*> m_buttons;
};

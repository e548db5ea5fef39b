// The pages of the Setup Dialer dialog, but for the dial codes.
#pragma once

#include "setup/PagedSetupDialog.h"

class OXCallStatus;

/// A page that the Factory Settings button acts on.
class ResettablePage : public SetupPage {
public:
    virtual void FactorySettings() = 0;
};

SetupPage* CreateAreaCodePage();
ResettablePage* CreateModemPage();
ResettablePage* CreateDdeDialingPage();
/// The working copy must outlive the page.
SetupPage* CreateCallStatusPage(OXCallStatus& statuses);

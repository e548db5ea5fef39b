// Chooses the user whom the current user is to work as, and starts the proxy session.
#pragma once

#include "ui/OXDialog.h"

class OXSharedWhoNamesListBox;

class OXProxyLoginDlg : public OXDialog {
public:
    explicit OXProxyLoginDlg(QWidget* parent);

private:
    bool CanClose() override;

    OXSharedWhoNamesListBox* m_list;
};

/// Offers to start a proxy session, or to end the one that is running. Returns whether the user is now another.
bool ToggleProxySession(QWidget* parent);
/// Ends a proxy session whose grant was taken back meanwhile, once its open entries are settled. Returns whether it
/// did.
bool EndRevokedProxy();

// Opens web addresses in the user's browser.
#pragma once

#include "shell/Services.h"

class WebLaunch : public WebBrowser {
public:
    /// An empty address only starts the browser.
    void LaunchWebBrowser(const QString& address) override;
    /// Tools > Launch Web Browser, with the selected address's web page.
    void BrowseSelection();
};

enum class ContactKind { Mail, Web };

/// The first of an address entry's e-mail and web fields that is of the kind. Empty when there is none.
QString FirstContactField(EntryId id, ContactKind kind);

/*
 * Starts the default browser, with an address or without one, and picks such addresses out of an
 * address entry's e-mail and web fields. Failures are told to the user here, not returned.
 */
#include "comm/WebLaunch.h"

#include "drivers/Programs.h"
#include "engine/OXEntry.h"
#include "entry/pages/EmailPage.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/MessageBoxes.h"

#include <QUrl>

void WebLaunch::LaunchWebBrowser(const QString& address)
{
    QStringList command = DefaultBrowserCommand();
    if (command.isEmpty()) {
        ShowWarning("No default Web Browser was found.");
        return;
    }
    // A whole URL begins with its scheme, so the browser cannot take it for an option.
    if (const QString typed = address.trimmed(); !typed.isEmpty()) {
        const QUrl url = QUrl::fromUserInput(typed);
        // Text that gives no absolute URL is percent-encoded behind an http scheme, so a space
        // becomes %20.
        command << (url.isValid() && !url.isRelative() ? url.toEncoded() : "http://" + QUrl::toPercentEncoding(typed));
    }

    const Result result = StartProgram(command);
    if (result != Result::Ok) {
        ShowInformation(result == Result::FileNotFound ? "File was not found." : "System was unable to launch file.",
                        text::ProductName);
    }
}

void WebLaunch::BrowseSelection()
{
    // One page at a time: several selected entries just beep. An entry with no web address, or one
    // that cannot be read, starts the browser empty.
    if (Selection().Count() > 1)
        ErrorBeep();
    else
        LaunchWebBrowser(FirstContactField(Selection().FirstEntryId(), ContactKind::Web));
}

QString FirstContactField(EntryId id, ContactKind kind)
{
    OXEntry entry(CurrentDatabase());
    if (entry.ReadById(id) != Result::Ok)
        return {};
    for (const EmailField& field : entry.Record().address.emails) {
        const QString address = field.address.trimmed();
        // Both sides are booleans: Web takes the first address that looks like a URL, Mail the
        // first that does not.
        if (!address.isEmpty() && LooksLikeUrl(address) == (kind == ContactKind::Web))
            return address;
    }
    return {};
}

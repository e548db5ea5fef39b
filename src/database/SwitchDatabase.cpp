/*
 * Provides the steps around a change of database. An OpenViews must be made before
 * CloseViewsForDatabaseChange, since it records what is open at that moment, and its Reopen does
 * nothing until a database is open again, so ReopenDatabase goes first.
 */
#include "database/SwitchDatabase.h"

#include "engine/OXDatabase.h"
#include "os/Messages.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "shell/ShellTexts.h"

QString OpenDatabasePath()
{
    return CurrentDatabase().IsOpen() ? CurrentDatabase().Path() : QString();
}

bool CloseViewsForDatabaseChange()
{
    if (LinkMode* linking = LinkMode::Get())
        linking->EndLinkMode();
    const bool closed = ViewHost::Require().CloseAllViews();
    if (!closed)
        ShowInformation(text::CloseViewsFirst, text::ProductName);
    return closed;
}

bool ReopenDatabase(const QString& previousPath)
{
    return !previousPath.isEmpty() && DatabaseHost::Require().OpenDatabase(previousPath) == Result::Ok;
}

OpenViews::OpenViews()
    : m_active(ActiveViewType())
{
    // Types are kept instead of pointers, because the views may be gone by the time of Reopen.
    for (const View* view : Views().All())
        m_types.push_back(view->GetViewType());
}

void OpenViews::Reopen() const
{
    if (!CurrentDatabase().IsOpen())
        return;
    for (const ViewType type : m_types) {
        // A type that already has a view, perhaps from an earlier turn of this loop, is not opened
        // again.
        if (!Views().FirstOfType(type))
            ViewHost::Require().OpenView(type);
    }
    if (View* active = Views().FirstOfType(m_active))
        BringToTop(active->Window());
}

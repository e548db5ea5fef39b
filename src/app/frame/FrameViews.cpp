/*
 * Manages the life of the views on the desk, from creation and registration in Views() to closing,
 * and keeps the start-up list in the settings. That list holds section names, and each section
 * holds the type and settings of one view. Saving writes the sections from the top view down, and
 * opening goes through them backwards, which restores the stacking. AddView is the common path for
 * views opened by the user and at start-up.
 */
#include "app/frame/FrameViews.h"

#include "app/frame/FrameSettings.h"
#include "app/frame/OXClient.h"
#include "app/frame/ViewFactory.h"
#include "engine/OXDatabase.h"
#include "engine/record/UserAccess.h"
#include "engine/settings/OXInitFile.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/KVPreferences.h"
#include "ui/WaitCursor.h"

#include <QMdiSubWindow>
#include <QMenu>

#include <ranges>

namespace {

constexpr char ViewListName[] = "View";
constexpr char TypeKey[] = "Type";

QStringList StartupViewSections()
{
    OXInitFile settings;
    settings.SelectSection(StartupSection);
    return settings.ReadList(ViewListName);
}

// A section without a type reads as type 0.
ViewType SavedViewType(const QString& section)
{
    OXInitFile settings;
    settings.SelectSection(section);
    return static_cast<ViewType>(settings.ReadShort(TypeKey).value_or(0));
}

// The old sections are found through the old list, so they must be deleted before the new list
// takes its place. An empty list of sections just clears the start-up views.
Result ReplaceStartupViews(const QStringList& sections)
{
    OXInitFile settings;
    for (const QString& section : StartupViewSections())
        settings.DeleteSection(section);
    settings.CreateSection(StartupSection);
    settings.WriteList(ViewListName, sections);
    return settings.Commit();
}

/// Qt gives Ctrl+W to the Close item of every view, but here that key searches by word, and Ctrl+F4 closes.
void FreeSearchKey(QMdiSubWindow& window)
{
    for (QAction* action : window.systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
        // Ctrl+F4 is added only where Ctrl+W was taken away, and not twice; other items get their
        // own keys back unchanged.
        if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0 && !keys.contains(closeKey))
            keys.append(closeKey);
        action->setShortcuts(keys);
    }
}

} // namespace

FrameViews::FrameViews(OXClient& client)
    : m_client(client)
{
}

View* FrameViews::OpenView(ViewType type)
{
    if (View* open = ActivateViewOfType(type))
        return open;
    const WaitCursor wait;
    View* view = AddView(type);
    if (view)
        view->Window().show();
    return view;
}

// Returns null when a new view is to be made: none of the type exists, the first one is hidden, or
// Shift is held.
View* FrameViews::ActivateViewOfType(ViewType type)
{
    View* view = Views().FirstOfType(type);
    if (!view || view->Window().isHidden() || QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier))
        return nullptr;
    BringToTop(view->Window());
    return view;
}

// Returns null when no database is open or the type has no maker. The caller shows the view, which
// leaves it time to load settings first.
View* FrameViews::AddView(ViewType type)
{
    View* view = CurrentDatabase().IsOpen() ? CreateView(type).release() : nullptr;
    if (!view)
        return nullptr;

    // The cast to a reference throws if a view's window is not an MDI subwindow, so every view
    // class must be one.
    auto& window = dynamic_cast<QMdiSubWindow&>(view->Window());
    m_client.addSubWindow(&window);
    // The view was released from its unique_ptr above; from here on, closing the window deletes
    // it.
    window.setAttribute(Qt::WA_DeleteOnClose);
    FreeSearchKey(window);
    Views().Add(*view);
    return view;
}

bool FrameViews::CloseAllViews()
{
    for (View* view : Views().All()) {
        // One view that refuses to close stops the loop. Those before it are already gone, so a
        // false result can leave only some of the views open.
        if (!view->Window().close())
            return false;
        // Not left to the event loop: the database that it reads may be about to close.
        delete view;
    }
    return true;
}

bool FrameViews::OpenStartupViews()
{
    bool opened = false;
    // The list names the top view first, and each view opens above the ones before it.
    const QStringList sections = StartupViewSections();
    for (const QString& section : std::views::reverse(sections)) {
        const ViewType type = SavedViewType(section);
        // The message view needs a network database and a user who is not a guest, so a saved one
        // is passed over otherwise.
        if (type == ViewType::Messages && (!CurrentDatabase().IsNetwork() || CurrentDatabase().Access().IsGuest()))
            continue;
        // Settings are loaded while the view is still hidden. If that fails, the error is reported
        // and the view opens all the same.
        if (View* view = AddView(type)) {
            ReportError(view->LoadViewSettings(section), "The settings of a view cannot be read.");
            view->Window().show();
            opened = true;
        }
    }
    return opened;
}

std::vector<View*> FrameViews::ViewsFromTop() const
{
    // Qt lists the stacking order from the bottom up, so inserting at the front puts the top view
    // first. Subwindows that are not views are left out.
    std::vector<View*> views;
    for (QMdiSubWindow* window : m_client.subWindowList(QMdiArea::StackingOrder)) {
        if (auto* view = dynamic_cast<View*>(window))
            views.insert(views.begin(), view);
    }
    return views;
}

Result FrameViews::SaveStartupViews()
{
    QStringList sections;
    for (View* view : ViewsFromTop()) {
        sections.append(OXInitFile::NewSubsectionName(ViewListName));
        KV_TRY(view->SaveViewSettings(sections.last(), Preferences().GetIncludeSearchWhenSaving()));
    }
    return ReplaceStartupViews(sections);
}

void FrameViews::ClearStartupViews()
{
    if (CurrentDatabase().IsOpen())
        ReportError(ReplaceStartupViews({}), "The startup views cannot be cleared.");
}

#include "shell/ViewList.h"

#include "engine/OXDatabase.h"
#include "engine/ReadPass.h"
#include "engine/query/KVViewQuery.h"
#include "shell/EntryDialogList.h"

#include <optional>

void ViewList::Add(View& view)
{
    m_views.push_back(&view);
}

void ViewList::Remove(View& view)
{
    std::erase(m_views, &view);
    if (m_active == &view)
        SetActive(nullptr);
}

View* ViewList::FirstOfType(ViewType type) const
{
    const auto found = std::ranges::find(m_views, type, &View::GetViewType);
    return found != m_views.end() ? *found : nullptr;
}

void ViewList::SetActive(View* view)
{
    if (std::exchange(m_active, view) != view)
        emit ActiveViewChanged();
}

View* ActiveView()
{
    return Views().Active();
}

ViewType ActiveViewType()
{
    return ActiveView() ? ActiveView()->GetViewType() : ViewType::None;
}

void BroadcastEntryChange(const ChangedEntries& changes)
{
    for (View* view : Views().All())
        view->OnEntryChanged(changes);
}

namespace {

/// The database that the views show, if it is open.
OXDatabase* DatabaseOfViews()
{
    const std::vector<View*> views = Views().All();
    if (views.empty() || !views.front()->Query().Database().IsOpen())
        return nullptr;
    return &views.front()->Query().Database();
}

void UpdateViewsIfDirty(bool force)
{
    // Each view checks whether its lists are still fresh and reads the entries in sight. Under one lock on the file
    // those reads cost a fraction of what they cost with a lock each, and all views show one state of it.
    std::optional<ReadPass> reading;
    if (OXDatabase* database = DatabaseOfViews())
        reading.emplace(*database);
    if (!force && ActiveView())
        ActiveView()->UpdateIfDirty(false);
    for (View* view : Views().All())
        view->UpdateIfDirty(force);
}

} // namespace

void RefreshViews(bool force)
{
    UpdateViewsIfDirty(force);
    for (EntryDialog* dialog : EntryDialogs().All())
        dialog->RefreshLinkedPage();
}

void UpdateAllViews()
{
    for (View* view : Views().All())
        view->ReloadFonts();
}

void UpdateSearchCommands()
{
    emit Views().SearchStateChanged();
}

/*
 * Holds a window's panes in one vector and spreads the window's work over them: columns,
 * rereading, selection and commands. The active pane, at first the one with id 0, gets the keys
 * that the window itself receives, and a change of it repaints the marks on every pane. Which
 * columns there are and where the panes lie is left to the deriving window, through SetUpColumns
 * and LayoutPanes.
 */
#include "viewkit/OXViewWindowSupport.h"

#include "engine/OXDatabase.h"
#include "engine/query/KVViewQuery.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "shell/OXSelectionMgr.h"
#include "ui/KVPreferences.h"
#include "ui/WaitCursor.h"
#include "viewkit/panes/OXViewPane.h"

void OXViewWindowSupport::CreatePanes(int count, QWidget* parent)
{
    for (int paneId = 0; paneId < count; ++paneId)
        m_panes.push_back(CreatePane(paneId, parent));
    // `count` must be at least 1, since front() needs an element.
    m_activePane = m_panes.front();
}

void OXViewWindowSupport::DestroyPanes()
{
    m_activePane = nullptr;
    // The vector is emptied before the first pane is deleted, so code that runs during the
    // deletion finds no half-deleted pane through Panes() or ActivePane().
    qDeleteAll(std::exchange(m_panes, {}));
}

OXViewPane* OXViewWindowSupport::CreatePane(int paneId, QWidget* parent)
{
    return new OXViewPane(*this, paneId, parent);
}

OXViewPane* OXViewWindowSupport::PaneAtScreenPoint(QPoint point) const
{
    for (OXViewPane* pane : m_panes) {
        if (pane->isVisible() && pane->rect().contains(pane->mapFromGlobal(point)))
            return pane;
    }
    return nullptr;
}

void OXViewWindowSupport::SetActivePane(OXViewPane* pane)
{
    m_activePane = pane;
    NotifyPanes();
}

void OXViewWindowSupport::PositionPanes()
{
    for (OXViewPane* pane : m_panes) {
        pane->ClearColumns();
        SetUpColumns(*pane);
    }
    // The layout comes last, when every pane has its new columns.
    LayoutPanes();
}

void OXViewWindowSupport::RedrawPanes()
{
    for (OXViewPane* pane : m_panes)
        pane->RefreshWindow();
}

void OXViewWindowSupport::ClearSelectedTime()
{
    for (OXViewPane* pane : m_panes)
        pane->ResetAndReload();
}

void OXViewWindowSupport::SelectAll()
{
    const WaitCursor wait;
    // Stands before Clear, so that the hold spans both the clearing and what each pane adds.
    const OXSelectionMgr::HoldUpdates hold(Selection());
    Selection().Clear();
    for (OXViewPane* pane : m_panes) {
        // isHidden, unlike isVisible, is false for a pane whose window is merely not on screen
        // yet, so such a pane still counts.
        if (!pane->isHidden())
            pane->SelectAll();
    }
}

void OXViewWindowSupport::BroadcastCommand(Command command)
{
    for (OXViewPane* pane : m_panes)
        pane->EvCommand(command);
}

bool OXViewWindowSupport::ShowsWhoColumn()
{
    return Query().Database().WhoCat().InUse(WhoCatFamily::Assignees).Count() > 1;
}

QFont OXViewWindowSupport::ListFont() const
{
    return Preferences().GetOtherViewsFont();
}

QFont OXViewWindowSupport::HeaderFont() const
{
    QFont font;
    font.setBold(true);
    return font;
}

int OXViewWindowSupport::CharacterWidth(int count) const
{
    return count * QFontMetrics(ListFont()).averageCharWidth();
}

bool OXViewWindowSupport::ForwardKeyToPane(const QKeyEvent& event)
{
    // A pane that has the keyboard has declined the key already.
    return m_activePane && !m_activePane->hasFocus() && m_activePane->HandleKey(event);
}

void OXViewWindowSupport::NotifyPanes()
{
    for (OXViewPane* pane : m_panes)
        pane->PaintRowBoxes();
}

// The pane's focus, and its answers to keyboard and mouse.
#include "engine/query/KVViewQuery.h"
#include "shell/CommandTable.h"
#include "shell/OXSelectionMgr.h"
#include "shell/Services.h"
#include "ui/Icons.h"
#include "ui/WaitCursor.h"
#include "viewkit/panes/EntryMenu.h"
#include "viewkit/panes/OXViewPane.h"
#include "viewkit/panes/PaneDrag.h"
#include "viewkit/panes/PaneHost.h"
#include "viewkit/panes/PaneSelection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

// Turns keys, clicks and wheel turns into moves of one focused place, m_focus, changes of the
// selection, and scrolling. The arrow and paging keys move the focus or the list beneath it, and
// then select whatever the focus is on. A click sets the focus first and then changes the
// selection according to the modifiers held. A plain left press also prepares a drag, which later
// mouse moves carry on and the release drops. The host knows which pane is active, and only that
// pane edits the text of its focused entry.
EntryId OXViewPane::FocusEntryId() const
{
    return FocusItem() ? FocusItem()->entry.id : NoEntry;
}

// The place is stored before the host is told, as the host may fill the pane again in answer.
// References to items taken before this call may not outlive it.
void OXViewPane::SetFocusPlace(ItemPlace place)
{
    m_focus = place;
    PaintRowBoxes();
    if (m_host.ActivePane() == this)
        m_host.EditFocusedEntryText();
}

bool OXViewPane::IsFocusItem(const OXEntryLoc& item) const
{
    // Compares addresses, so of several rows with the same entry only one is the focus, and a copy
    // of an item never is.
    return &item == FocusItem() && m_host.ActivePane() == this && m_host.IsActiveView();
}

bool OXViewPane::IsSelected(const OXEntryLoc& item) const
{
    // Goes by entry id, so an entry listed on several rows shows as selected on each.
    return item.HasEntry() && m_host.IsActiveView() && Selection().Contains(item.entry.id);
}

void OXViewPane::SelectFocus()
{
    if (FocusEntryId() == NoEntry)
        Selection().Clear();
    else
        m_selection->SelectOnly(*FocusItem());
}

void OXViewPane::SelectAll()
{
    m_selection->AddAll();
}

void OXViewPane::OpenFocusItem()
{
    // On a row without an entry, opening adds one there. Otherwise an existing selection is kept,
    // even if the focus lies outside it.
    if (FocusEntryId() == NoEntry) {
        AddEntryAtFocus();
        return;
    }
    if (Selection().Count() == 0)
        SelectFocus();
    // Posted, because the command is enabled only once the held selection has been announced.
    Commands().Post(Command::ModifyEntry);
}

void OXViewPane::AddEntryAtFocus()
{
    m_host.AddEntry(m_paneId, std::nullopt, std::nullopt);
}

void OXViewPane::ShowContextMenu(QPoint point)
{
    if (Selection().Count() == 0)
        return;
    QMenu* menu = CreateEntryMenu(m_host.Query().Database(), m_host.Mode(), this);
    // popup() returns while the menu is still open, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(mapToGlobal(point));
}

void OXViewPane::focusInEvent(QFocusEvent* event)
{
    // Focus that comes by mouse does not activate the pane here, since a right click must leave
    // the active pane as it was; mousePressEvent decides for clicks.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_host.SetActivePane(this);
    QWidget::focusInEvent(event);
}

// Keyboard

void OXViewPane::keyPressEvent(QKeyEvent* event)
{
    // A key left unaccepted goes on to the parent widget.
    event->setAccepted(HandleKey(*event));
}

bool OXViewPane::HandleKey(const QKeyEvent& event)
{
    // Counted before the key is handled, because MoveFocusToEnd asks for it. Home, Home counts 1,
    // 2; Home, Down, Home counts 1, 1, 1.
    m_keyPresses = event.key() == m_lastKey ? m_keyPresses + 1 : 1;
    m_lastKey = event.key();
    const OXSelectionMgr::HoldUpdates hold(Selection());
    return EvKeyDown(event);
}

bool OXViewPane::EvKeyDown(const QKeyEvent& event)
{
    // Cases that break go on to select the focus; those that return leave the selection alone.
    // Space moves nothing, so it reduces a larger selection to the focused entry.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OpenFocusItem();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        if (!event.modifiers().testFlag(Qt::KeypadModifier))
            return false;
        m_host.BroadcastCommand(event.key() == Qt::Key_Plus ? Command::GrowEntries : Command::ShrinkEntries);
        return true;
    case Qt::Key_F5: {
        const WaitCursor wait;
        RefreshWindow();
        return true;
    }
    case Qt::Key_Space:
        break;
    case Qt::Key_Up:
        MoveFocusUp();
        break;
    case Qt::Key_Down:
        MoveFocusDown();
        break;
    case Qt::Key_PageUp:
        MoveFocusByPage(ScrollStep::PageUp);
        break;
    case Qt::Key_PageDown:
        MoveFocusByPage(ScrollStep::PageDown);
        break;
    case Qt::Key_Home:
        MoveFocusToEnd(ScrollStep::Top);
        break;
    case Qt::Key_End:
        MoveFocusToEnd(ScrollStep::Bottom);
        break;
    default:
        return false;
    }
    // Needed even where m_focus stayed the same, as scrolling may have put another entry under it.
    SelectFocus();
    return true;
}

void OXViewPane::MoveFocusUp()
{
    // At the top place the list scrolls instead, and the focus, still at place 0, comes to the row
    // above.
    if (m_focus.item > 0)
        SetFocusPlace({m_focus.row, m_focus.item - 1});
    else
        Scroll(ScrollStep::LineUp);
}

void OXViewPane::MoveFocusDown()
{
    const ItemPlace below{m_focus.row, m_focus.item + 1};
    // A row cut off by the pane's edge never takes the focus this way. With places 0 to 9 whole
    // and 10 partial, Down at 9 scrolls one line and the focus stays at 9.
    if (ItemAt(below) && !ItemAt(below)->partial)
        SetFocusPlace(below);
    else if (HasRowsBelow())
        Scroll(ScrollStep::LineDown);
}

/// The focus keeps its place on the screen. At the start of the list nothing moves; where the list ends on the screen
/// the focus goes to its last row, as it would once the pane ran out of rows.
void OXViewPane::MoveFocusByPage(ScrollStep step)
{
    const bool up = step == ScrollStep::PageUp;
    if (up ? HasRowsAbove() : HasRowsBelow())
        Scroll(step);
    else if (!up)
        SetFocusPlace({m_focus.row, LastListedItem(m_focus.row)});
}

/// One press goes to that end of the screen, a second to that end of the list.
void OXViewPane::MoveFocusToEnd(ScrollStep end)
{
    const bool top = end == ScrollStep::Top;
    if (IsSecondPress() && top)
        ResetAndReload();
    else if (IsSecondPress())
        Scroll(end);
    // Comes after the scrolling, as the last listed row must be that of the newly filled screen.
    SetFocusPlace({m_focus.row, top ? 0 : LastListedItem(m_focus.row)});
}

// Mouse

QCursor OXViewPane::CursorAt(QPoint) const
{
    return LinkMode::Get() ? Cursor("link") : QCursor(Qt::ArrowCursor);
}

DropTarget* OXViewPane::DropTargetFor(const EntryDrag& drag)
{
    return FindDropTarget(drag);
}

void OXViewPane::mousePressEvent(QMouseEvent* event)
{
    // Any button ends a drag still prepared from an earlier press.
    m_drag->Cancel();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    // Activated before the click is handled, or SetFocusPlace would not have the focused entry
    // edited.
    if (event->button() == Qt::LeftButton)
        m_host.SetActivePane(this);
    else
        KeepKeysWithActivePane();
    if (const std::optional<ItemPlace> place = ItemAtPoint(event->pos()))
        ClickItem(*place, *event);
}

void OXViewPane::ClickItem(ItemPlace place, const QMouseEvent& event)
{
    // A copy: moving the focus may store the text being edited, which fills the pane again.
    const OXEntryLoc item = *ItemAt(place);
    const OXSelectionMgr::HoldUpdates hold(Selection());
    SetFocusPlace(place);

    if (!item.HasEntry()) {
        Selection().Clear();
    } else if (event.modifiers().testFlag(Qt::ShiftModifier) && SelectsRanges()) {
        m_selection->ExtendTo(item);
    } else if (event.modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier)) {
        // Shift toggles like Ctrl in a pane that does not select ranges.
        m_selection->ToggleItem(item);
    } else {
        m_selection->SelectOnly(item);
        // In link mode the release links the entry instead of dropping it, so no drag is prepared.
        if (event.button() == Qt::LeftButton && !LinkMode::Get())
            m_drag->Prepare(item, event.globalPosition().toPoint());
    }
}

void OXViewPane::mouseMoveEvent(QMouseEvent* event)
{
    // A dialog that came up meanwhile may have taken the button's release.
    if (!event->buttons().testFlag(Qt::LeftButton))
        m_drag->Cancel();
    m_drag->Move(event->globalPosition().toPoint());
    setCursor(m_drag->IsDragging() ? m_drag->DragCursor() : CursorAt(event->pos()));
}

void OXViewPane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setCursor(CursorAt(event->pos()));
    if (LinkMode* link = LinkMode::Get()) {
        // A press on a row without an entry has cleared the selection, which leaves nothing to
        // link.
        if (Selection().Count() > 0)
            link->LinkWith(Selection().FirstEntryId());
    } else {
        m_drag->Drop(event->globalPosition().toPoint());
    }
}

void OXViewPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    const std::optional<ItemPlace> place = ItemAtPoint(event->pos());
    // Qt sends this event in place of the second press, so what does not open an entry is handled
    // as a press.
    if (event->button() != Qt::LeftButton || !place) {
        mousePressEvent(event);
        return;
    }
    SetFocusPlace(*place);
    SelectFocus();
    OpenFocusItem();
}

/// A right click leaves the pane that was active, and the keyboard that Qt gave to the pane clicked goes back to it.
void OXViewPane::KeepKeysWithActivePane()
{
    OXViewPane* active = m_host.ActivePane();
    // OtherFocusReason keeps focusInEvent from treating this as a move by Tab.
    if (active && active != this && hasFocus())
        active->setFocus(Qt::OtherFocusReason);
}

bool OXViewPane::eventFilter(QObject* watched, QEvent* event)
{
    const bool isPress = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (isPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        m_host.SetActivePane(this);
    return QWidget::eventFilter(watched, event);
}

void OXViewPane::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        const std::optional<ItemPlace> place = ItemAtPoint(event->pos());
        if (place && ItemAt(*place)->HasEntry())
            ShowContextMenu(event->pos());
    } else if (FocusEntryId() != NoEntry) {
        // The menu key works from the focus, but keeps a selection already made.
        if (Selection().Count() == 0)
            SelectFocus();
        ShowContextMenu({m_rows[m_focus.row].rect.center().x(), FocusItem()->rect.center().y()});
    }
}

int OXViewPane::WheelStep() const
{
    // With three lines per notch, one-line entries move three rows and two-line entries one;
    // five-line entries give 0, raised to 1.
    return std::max(QApplication::wheelScrollLines() / m_linesPerEntry, 1);
}

void OXViewPane::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    if (std::abs(angle.x()) > std::abs(angle.y())) {
        if (m_horizontalBar->isEnabled())
            m_horizontalBar->setValue(m_horizontalBar->value() - angle.x() / 2);
        return;
    }

    // Touch pads send fractions of a notch.
    m_wheelAngle += angle.y() * WheelStep();
    // With a WheelStep of 3, deltas of 15 add up to 45, 90, 135: the third scrolls one row and
    // leaves 15. Division and remainder both keep the sign, so downward turns add up alike.
    const int rows = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep;
    m_wheelAngle %= QWheelEvent::DefaultDeltasPerStep;
    for (int row = 0; row < std::abs(rows); ++row)
        Scroll(rows > 0 ? ScrollStep::LineUp : ScrollStep::LineDown);
}

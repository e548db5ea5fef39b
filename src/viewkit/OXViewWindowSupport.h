// What turns a window into a holder of panes: the part that view windows and zoom windows share.
#pragma once

#include "shell/DropTarget.h"
#include "viewkit/panes/PaneHost.h"

#include <vector>

class QKeyEvent;

/// A pane's id is its place in Panes(). The window calls CreatePanes once it is whole, and DestroyPanes while it
/// still is.
class OXViewWindowSupport : public PaneHost, public DropTarget {
public:
    const std::vector<OXViewPane*>& Panes() const { return m_panes; }
    OXViewPane& Pane(int paneId = 0) const { return *m_panes.at(paneId); }
    /// Null where there is no visible pane.
    OXViewPane* PaneAtScreenPoint(QPoint point) const;

    /// May be null, in a view where something else can have the keyboard.
    OXViewPane* ActivePane() const override { return m_activePane; }
    void SetActivePane(OXViewPane* pane) override;

    /// Sets up the columns of all panes and places them. They show the change once they are redrawn.
    void PositionPanes() override;
    /// Has every pane read its entries again where it stands.
    virtual void RedrawPanes();
    /// Starts every pane's list again.
    virtual void ClearSelectedTime();
    /// Selects the entries of the visible panes.
    virtual void SelectAll();
    void BroadcastCommand(Command command) override;

    /// Whether there are assignees besides the user, so that a Who column tells something.
    bool ShowsWhoColumn();

    // Unless a window says otherwise, its panes ascend, have fixed columns and take no entries.
    bool IsPaneDescending(int /*paneId*/) const override { return false; }
    QFont ListFont() const override;
    QFont HeaderFont() const override;
    QString GetSortCaption(FieldCode code) const override { return FieldCaption(code); }
    KVColumnSet* ColumnSet() override { return nullptr; }
    void EditFocusedEntryText() override {}
    void AddEntry(int /*paneId*/, std::optional<int> /*beginMinute*/, std::optional<int> /*endMinute*/) override {}
    DropEffect CanDrop(const EntryDrag&) override { return DropEffect::Refused; }
    Result DropEntry(const EntryDrag&) override { return Result::Cancelled; }

protected:
    void CreatePanes(int count, QWidget* parent);
    void DestroyPanes();

    virtual OXViewPane* CreatePane(int paneId, QWidget* parent);
    /// Gives the pane its columns; it has none when this is called.
    virtual void SetUpColumns(OXViewPane& pane) = 0;
    /// Gives every pane its rectangle, or hides it.
    virtual void LayoutPanes() = 0;

    /// The width of that many average characters of the list font.
    int CharacterWidth(int count) const;
    /// For a key that reached the window instead of the active pane. Returns whether the pane took it.
    bool ForwardKeyToPane(const QKeyEvent& event);
    /// Draws the marks of focus and selection again.
    void NotifyPanes();

private:
    std::vector<OXViewPane*> m_panes;
    OXViewPane* m_activePane = nullptr;
};

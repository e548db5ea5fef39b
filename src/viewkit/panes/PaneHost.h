// All that a pane asks of the view that it lies in.
#pragma once

#include "engine/query/CollectorKind.h"
#include "engine/query/OXKey.h"
#include "shell/ViewType.h"
#include "viewkit/columns/FieldCode.h"

#include <QColor>
#include <QFont>

class KVColumnSet;
class KVViewQuery;
class OXScrollBar;
class OXViewPane;

/// The host, its query included, must outlive its panes.
class PaneHost {
public:
    virtual ~PaneHost() = default;

    // What is listed

    virtual ViewType GetViewType() const = 0;
    virtual PackedDateTime ViewDate() const = 0;
    /// The sort or filter command in force; None for a view without modes.
    virtual Command Mode() const = 0;
    virtual KVViewQuery& Query() = 0;
    /// These two are asked by OXViewPane::CreateCollector.
    virtual CollectorKind GetPaneSortKind(int paneId) const = 0;
    virtual bool IsPaneDescending(int paneId) const = 0;
    /// Where a pane begins after a reset. `key` arrives as the first position of the pane's order.
    virtual void SetKeyToStart(int /*paneId*/, OXKey& /*key*/) const {}

    // How it looks

    virtual QFont ListFont() const = 0;
    virtual QFont HeaderFont() const = 0;
    /// The colour of the header and of the priority bar.
    virtual QColor GetBackgroundColor() const = 0;
    virtual QString GetSortCaption(FieldCode code) const = 0;
    /// Whether address cards show the postal address below the name.
    virtual bool ShowsAddresses() const { return true; }
    /// Null in a view whose columns the user cannot change.
    virtual KVColumnSet* ColumnSet() = 0;
    /// Called while the pane is being constructed, which then owns the bar.
    virtual OXScrollBar* CreateScrollBar(OXViewPane& pane);

    // What the user does

    /// Only the active view shows the selection, and only its active pane the focus.
    virtual bool IsActiveView() const = 0;
    virtual OXViewPane* ActivePane() const = 0;
    /// The pane was clicked or got the keyboard.
    virtual void SetActivePane(OXViewPane* pane) = 0;
    /// The focus of the active pane has come to another entry, or to none: a view with a note editor shows the focus
    /// entry's text in it.
    virtual void EditFocusedEntryText() = 0;
    /// A line without an entry was opened. Panes that show times pass minutes of the day.
    virtual void AddEntry(int paneId, std::optional<int> beginMinute, std::optional<int> endMinute) = 0;
    /// Gives GrowEntries or ShrinkEntries to every pane.
    virtual void BroadcastCommand(Command command) = 0;
    /// The column set has changed: gives each pane its columns again. The pane that asks then refreshes itself.
    virtual void PositionPanes() = 0;
};

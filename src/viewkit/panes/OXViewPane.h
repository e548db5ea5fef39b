// A list of entries on ruled paper: the base of every pane of every view.
#pragma once

#include "engine/query/CollectorKind.h"
#include "shell/Command.h"
#include "viewkit/panes/OXCellLoc.h"
#include "viewkit/panes/ScrollStep.h"
#include "viewkit/render/OXOutputEntry.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class DropTarget;
class KVColumnSet;
class OXEntryCollector;
class OXInitFile;
class OXScrollBar;
class PaneDrag;
class PaneHeader;
class PaneHost;
class PaneSelection;
class QScrollBar;
struct EntryDrag;

/// A pane holds only the key at its top and the items in sight. RefreshWindow lays the items out (FillList) and reads
/// their entries (LoadItems); painting replays what was read. Setters take effect with the next RefreshWindow.
///
/// As it stands it lists its collector's rows. A subclass can
/// - put lines of its own between them (SeekRow, NextRow, LoadItem), and keep all paging and keys;
/// - lay out a grid (GetRowCount, GetRowRect, GetFirstItemRect) and fill it (LoadItems, Scroll, EvKeyDown), and keep
///   the renderers, hit testing, selection and dragging.
class OXViewPane : public QWidget {
    Q_OBJECT

public:
    static constexpr int MinLinesPerEntry = 1;
    static constexpr int MaxLinesPerEntry = 10;

    OXViewPane(PaneHost& host, int paneId, QWidget* parent);
    ~OXViewPane() override;

    PaneHost& Host() const { return m_host; }
    int PaneId() const { return m_paneId; }

    // The list

    /// Makes the collector anew, for the host's present sort kind and order. The grouping stays, a range does not.
    void CreateCollector();
    OXEntryCollector& Collector() const { return *m_collector; }
    bool IsDescending() const { return m_descending; }
    /// The two groupings exclude each other. A change starts the list again.
    void SetGroupByAssignee(bool on) { SetGrouping(Grouping::ByAssignee, on); }
    void SetGroupByCategory(bool on) { SetGrouping(Grouping::ByCategory, on); }
    Grouping GetGrouping() const { return m_grouping; }

    /// Before and after every row, in the order shown.
    OXKey FirstKey() const { return m_descending ? OXKey::Highest() : OXKey::Lowest(); }
    OXKey LastKey() const { return m_descending ? OXKey::Lowest() : OXKey::Highest(); }
    /// Forward is down the screen. The First steps may stay on the key, the Next steps leave it.
    std::optional<OXKey> FirstForward(const OXKey& key) const { return SeekRow(key, Direction::Forward); }
    std::optional<OXKey> FirstBackward(const OXKey& key) const { return SeekRow(key, Direction::Backward); }
    std::optional<OXKey> NextForward(const OXKey& key) const { return NextRow(key, Direction::Forward); }
    std::optional<OXKey> NextBackward(const OXKey& key) const { return NextRow(key, Direction::Backward); }

    // Appearance

    void ClearColumns() { m_columns.clear(); }
    /// At the right end. A column with the same key is removed first.
    void AddPaneColumn(const OXPaneColumn& column);
    /// The coloured column for priorities and check marks, at least as wide as they need.
    void AddPriorityBar(int width = 0);
    /// Scales the set to the host's fonts and takes its shown columns, except those that `offered` refuses.
    void SetColumns(KVColumnSet& columns, const std::function<bool(FieldCode)>& offered = {});
    const std::vector<OXPaneColumn>& Columns() const { return m_columns; }

    int LinesPerEntry() const { return m_linesPerEntry; }
    void SetLinesPerEntry(int lines);
    /// Carries out GrowEntries and ShrinkEntries.
    void EvCommand(Command command);
    void SetHeaderShown(bool shown) { m_headerShown = shown; }
    void SetScrollBarAtLeft(bool atLeft) { m_scrollBarAtLeft = atLeft; }
    bool IsScrollBarAtLeft() const { return m_scrollBarAtLeft; }
    /// While disabled, the pane does not scroll and its columns cannot be changed.
    void EnableControls(bool enable);
    OXScrollBar& VerticalScrollBar() const { return *m_verticalBar; }
    QScrollBar& HorizontalScrollBar() const { return *m_horizontalBar; }

    /// The cursor stands on the view's section.
    virtual void LoadPaneSettings(OXInitFile& /*settings*/) {}
    virtual void SavePaneSettings(OXInitFile& /*settings*/) const {}

    // Filling and moving. Each of these refreshes the pane.

    /// Reads the entries again, keeping the position, and the focus on its entry if that is still in sight.
    void RefreshWindow();
    /// Goes to where the host starts the list.
    void ResetAndReload();
    /// Where ResetAndReload puts the top.
    OXKey StartKey() const;
    /// Where reading the list again from `top` would show the rows in sight as they are (the same rows, drawn the same
    /// way, none of them of an entry changed since they were read), takes in the list's change without reading them:
    /// the scroll bar follows the list. Reads only the rows' keys and the change log; returns whether it kept them.
    bool KeepRowsIfUnchanged(const OXKey& top);
    /// ResetAndReload, reading again only the items that a change since the last fill may have touched: an item that
    /// comes back in the same place with the same key, of an entry that has not changed since, is kept as it was read.
    void RestartKeepingRows();
    /// Whether the list may differ from what the pane last read of it, such as after a change of entries: the
    /// collector then has entries of its list, or the list itself, changed. A pane that draws something else than its
    /// list, or has not read it yet, always may.
    bool HasListChanged() const;
    /// Puts the row at or after the key at the top, with the focus. In a grouped list, a key that names no entry (a
    /// date, a text) is looked for in the group now shown.
    void ReloadAtItem(OXKey key);
    void GoToStart() { ReloadAt(FirstKey()); }
    void GoToEnd() { ReloadAt(LastKey()); }
    virtual void Scroll(ScrollStep step);
    virtual void ScrollToPosition(int position);
    /// Whether the pane stood at the start of its list when it was last filled.
    bool CheckFocusEntry() const;
    /// If so, the next refresh also shows the entries that have arrived before its first.
    void HoldAtStart();

    // What is in sight

    const std::vector<OXCellLoc>& Rows() const { return m_rows; }
    const OXEntryLoc* ItemAt(ItemPlace place) const;
    /// The points are the widget's.
    std::optional<int> RowAtPoint(QPoint point) const;
    std::optional<ItemPlace> ItemAtPoint(QPoint point) const;
    /// The first row of the list in sight, and the last that is not cut off.
    std::optional<OXKey> TopKey() const;
    std::optional<OXKey> BottomKey() const;
    bool HasRowsAbove() const;
    bool HasRowsBelow() const;
    /// The number of items that are not cut off; at least 1.
    int PageSize() const;

    // Focus and selection

    ItemPlace FocusPlace() const { return m_focus; }
    const OXEntryLoc* FocusItem() const { return ItemAt(m_focus); }
    EntryId FocusEntryId() const;
    void SetFocusPlace(ItemPlace place);
    bool IsFocusItem(const OXEntryLoc& item) const;
    bool IsSelected(const OXEntryLoc& item) const;
    /// Makes the focus entry the only one selected; without one, nothing is.
    void SelectFocus();
    /// Adds every entry of the pane to the selection, leaving out what the user may not view.
    virtual void SelectAll();
    /// Draws the marks of focus and selection again. The pane follows the selection by itself.
    void PaintRowBoxes() { update(); }

    /// Returns whether the key meant something. For keys that reach the view instead of the pane.
    bool HandleKey(const QKeyEvent& event);
    void ShowContextMenu(QPoint point);
    /// Who is asked to take an entry that is dragged out of this pane: the window under the mouse, if any.
    virtual DropTarget* DropTargetFor(const EntryDrag& drag);

signals:
    /// The items have been read again.
    void Filled();

protected:
    // Layout

    /// What the header and the scroll bars leave.
    QRect ListRect() const { return m_listRect; }
    int LineHeight() const;
    /// Places the header and the scroll bars, and returns the area left.
    virtual QRect LayoutChildren();
    virtual int GetRowCount() const { return 1; }
    virtual QRect GetRowRect(int /*row*/) const { return m_listRect; }
    /// The other items follow below it, down to the bottom of the row.
    virtual QRect GetFirstItemRect(const QRect& row) const;
    void SetVerticalPad(int pixels) { m_verticalPad = pixels; }
    /// Gives an item another rectangle, and boxes to match. Call it before LoadItem.
    void LayoutItem(OXEntryLoc& item, const QRect& rect) const;

    // Filling

    /// False for a grid that draws something else in its rows: its collector is then never read.
    virtual bool ListsEntries() const { return true; }
    virtual std::optional<OXKey> SeekRow(const OXKey& key, Direction direction) const;
    virtual std::optional<OXKey> NextRow(const OXKey& key, Direction direction) const;
    /// Puts entries into the fresh, empty items of `rows`, with LoadItem. The collector is open meanwhile, and the
    /// database is locked for reading: write nothing, and show no message.
    virtual void LoadItems(std::vector<OXCellLoc>& rows, OXOutputEntry& output);
    virtual void LoadItem(OXEntryLoc& item, const OXKey& key, OXOutputEntry& output);
    /// Scrolls by that many rows, as far as there are any. The focus keeps its place on the screen.
    void StepDown(int rows) { Step(rows, Direction::Forward); }
    void StepUp(int rows) { Step(rows, Direction::Backward); }

    // Painting

    /// The paper is already there, and the painter is shifted by the horizontal scroll position.
    virtual void Paint(QPainter& painter);
    /// The rule below an item, its coloured columns and its hatching.
    virtual void PaintItemPaper(QPainter& painter, const OXEntryLoc& item);
    /// The marks of selection and focus, which lie under the texts.
    virtual void DrawFocus(QPainter& painter, const OXEntryLoc& item);

    // Input

    /// Returns whether the key meant something. Selection updates are held meanwhile.
    virtual bool EvKeyDown(const QKeyEvent& event);
    /// Within EvKeyDown: whether this is the second, fourth, ... press of the same key in a row.
    bool IsSecondPress() const { return m_keyPresses % 2 == 0; }
    /// Enter and double click: modifies the focus entry, or calls AddEntryAtFocus where there is none.
    void OpenFocusItem();
    virtual void AddEntryAtFocus();
    /// Whether Shift+click selects a range. Otherwise it toggles, as Ctrl+click does.
    virtual bool SelectsRanges() const { return true; }
    /// The cursor while nothing is being dragged.
    virtual QCursor CursorAt(QPoint point) const;
    /// The rows that one notch of the wheel scrolls.
    virtual int WheelStep() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    /// A left press on the header or a scroll bar makes the pane active before they take it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetGrouping(Grouping grouping, bool on);
    /// The entries changed, by any program, between the last fill and the stamp `now` read under a lock, sorted.
    std::vector<EntryId> ChangedSinceShown(qint64 now) const;
    /// During RestartKeepingRows: takes the item of the last fill in that place, where it would read the same.
    bool TakeKeptItem(OXEntryLoc& item, std::size_t row, std::size_t place, const OXKey& key);
    Direction CollectorDirection(Direction shown) const { return m_descending ? Opposite(shown) : shown; }
    int ItemHeight() const;
    int ScrollOffset() const;

    void Fill();
    /// Counts the list on in steps between events, until the scroll bar can be exact. The panes that count take turns.
    void CountInSteps();
    /// A slice of counting: steps for a few milliseconds.
    void CountSlice();
    /// Gives the next pane in turn a slice of counting.
    static void CountInTurn();
    void FillList();
    void FillItems(OXCellLoc& row) const;
    void ReloadAt(const OXKey& key);
    void ScrollTo(const OXKey& key);
    void Step(int rows, Direction direction);
    bool DoesListFit() const;
    void SettleFocus(EntryId previousEntry);
    std::optional<ItemPlace> PlaceOfKey(const OXKey& key) const;
    /// The last item of the row that holds a line of the list and is not cut off; else its first.
    int LastListedItem(int row) const;

    void MoveFocusUp();
    void MoveFocusDown();
    void MoveFocusByPage(ScrollStep step);
    void MoveFocusToEnd(ScrollStep end);
    void ClickItem(ItemPlace place, const QMouseEvent& event);
    void KeepKeysWithActivePane();

    PaneHost& m_host;
    int m_paneId;
    std::unique_ptr<OXEntryCollector> m_collector;
    /// The collector's revision when the items in sight were read.
    std::optional<qint64> m_shownRevision;
    /// How the items in sight were drawn, which a kept item must share.
    RenderOptions m_shownOptions;
    PackedDateTime m_shownToday;
    /// The file's change stamp under which the items in sight were read: an entry changed after it may look otherwise.
    qint64 m_shownStamp = 0;
    /// During RestartKeepingRows: the items of the last fill, and the entries that changed since (sorted).
    struct KeptRows {
        std::vector<OXCellLoc> rows;
        std::vector<EntryId> changed;
    };
    std::optional<KeptRows> m_kept;
    bool m_descending = false;
    Grouping m_grouping = Grouping::None;
    bool m_countingAhead = false;

    std::vector<OXPaneColumn> m_columns;
    int m_linesPerEntry;
    int m_verticalPad;
    bool m_headerShown = true;
    bool m_scrollBarAtLeft = false;
    QRect m_listRect;

    OXKey m_top; ///< Need not be a row's: the first item shows the row at or after it.
    std::vector<OXCellLoc> m_rows;
    ItemPlace m_focus;
    bool m_listFitted = true;

    PaneHeader* m_header = nullptr;
    OXScrollBar* m_verticalBar = nullptr;
    QScrollBar* m_horizontalBar = nullptr;
    std::unique_ptr<PaneSelection> m_selection;
    std::unique_ptr<PaneDrag> m_drag;
    int m_lastKey = 0;
    int m_keyPresses = 0;
    int m_wheelAngle = 0;
};

// A view that is one list: with modes, columns of the user's choice, and the text area below it.
#pragma once

#include "viewkit/ListDescription.h"
#include "viewkit/OXViewWindow.h"
#include "viewkit/columns/KVColumnSet.h"

class ViewTextArea;

/// A plain list needs nothing but its description; see OXGlobalView.
class OXListView : public OXViewWindow {
    Q_OBJECT

public:
    Command Mode() const final { return CurrentMode().command; }
    bool IsSwitchedOn(Command command) const;
    ViewTextArea& TextArea() const { return *m_textArea; }

    CollectorKind GetPaneSortKind(int paneId) const final;
    bool IsPaneDescending(int paneId) const final;
    QString GetSortCaption(FieldCode code) const override;
    KVColumnSet* ColumnSet() final { return &m_columns; }
    void AddEntry(int paneId, std::optional<int> beginMinute, std::optional<int> endMinute) override;
    void EditFocusedEntryText() final;
    void CommitEditorText() final;

    bool RunSearch(SearchKind kind) override;
    void UpdateIfDirty(bool force) override;
    void RedrawPanes() override;

protected:
    static constexpr char SortKey[] = "Sort";
    /// The view's option word: its mode, switches and grouping.
    static constexpr char OptionsKey[] = "Options";

    explicit OXListView(ListDescription description);

    const ListMode& CurrentMode() const { return m_list.modes[m_mode]; }
    /// For a mode's command: changes to that mode and starts the list again.
    virtual void RefreshContents(Command command);
    /// Changes the mode and the pane's collector, but does not fill the pane.
    virtual void SetMode(Command command);
    void SetSwitch(Command command, bool on);

    /// Whether a list that stands at its start goes on doing so when entries arrive before its first.
    virtual bool StaysAtStart() const { return true; }

    void EvCommand(Command command) override;
    void SetUpColumns(OXViewPane& pane) override;
    void LayoutPanes() override;
    QString Caption() const override;
    void UpdateViewMenus(ViewMenus& menus) const override;
    void OnViewFocus() override;
    void LoadOwnSettings(OXInitFile& settings) override;
    void SaveOwnSettings(OXInitFile& settings) const override;
    bool CanClose() override;

private:
    bool HasSwitch(Command command) const;
    std::uint32_t OptionWord() const;
    void ApplyOptionWord(std::uint32_t word);
    bool IsTextAreaShown() const;
    void ToggleTextArea();
    void TrackSplitter(QPoint barOnScreen);
    /// The height of the pane when it shows its header and that many lines of text.
    int PaneHeight(int lines) const;
    int TextBarTop(int wanted, int leastPaneLines) const;
    void OnEditingChanged(bool editing);
    void FollowEditedEntry(EntryId id);
    bool KeepsRowsInSight();
    /// Starts the list again with the focus on its entry; keeping its rows, reads again only the items that a change of
    /// entries may have touched.
    void RestartKeepingFocus(bool keepingRows);

    ListDescription m_list;
    std::size_t m_mode = 0;
    KVColumnSet m_columns;
    ViewTextArea* m_textArea;
    /// Where the user has dragged the text area's bar.
    std::optional<int> m_textBarTop;
    /// The size of the page's pane area when the panes were last placed.
    QSize m_laidOutSize;
};

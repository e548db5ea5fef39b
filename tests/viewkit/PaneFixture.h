// One pane on a real database, in a view that does no more than a pane needs.
#pragma once

#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "os/Clock.h"
#include "shell/Shell.h"
#include "support/TestDatabase.h"
#include "support/TestUsers.h"
#include "support/Widgets.h"
#include "ui/Theme.h"
#include "viewkit/columns/KVColumnSet.h"
#include "viewkit/panes/OXScrollBar.h"
#include "viewkit/panes/OXViewPane.h"
#include "viewkit/panes/PaneHost.h"
#include "viewkit/render/Fonts.h"

// Answers the pane's questions from plain members and keeps in public ones what the pane asks of
// its host. A test that alters columns calls PositionPanes to hand them to the pane, and one that
// alters mode refreshes the pane, before it reads the result.
class PaneFixture : public PaneHost {
public:
    PaneFixture(OXDatabase& database, ViewType type, CollectorKind kind, bool descending = false)
        : columns(type)
        , m_type(type)
        , m_kind(kind)
        , m_descending(descending)
        , m_query(database)
    {
        // The shell has its database before the pane is built, and the pane has its size and
        // columns before the first load.
        m_shell.SetDatabase(&database);
        pane = std::make_unique<OXViewPane>(*this, 0, nullptr);
        activePane = pane.get();
        pane->resize(900, 400);
        pane->SetColumns(columns);
        Activate(*pane);
        pane->ResetAndReload();
    }
    // The pane goes first, by hand: it is declared before m_shell and m_query, so by member order
    // it would outlive both, and it was built on this host.
    ~PaneFixture() override { pane.reset(); }

    // The index counts from the top of what is in sight, not from the start of the list: scrolled
    // to position 10, Item(2) is the entry at position 12. Blank lines below the last entry count
    // as items too.
    const OXEntryLoc& Item(int index) const { return *pane->ItemAt({0, index}); }
    QString Text(int index, FieldCode code) const { return Item(index).texts.ReadString(code); }

    /// The entries that are in sight and not cut off.
    std::vector<EntryId> Page() const
    {
        std::vector<EntryId> ids;
        for (const OXEntryLoc& item : pane->Rows().front().items) {
            if (item.HasEntry() && !item.partial)
                ids.push_back(item.entry.id);
        }
        return ids;
    }

    void ClickItem(int index, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(pane.get(), Qt::LeftButton, modifiers, Item(index).rect.center());
    }

    ViewType GetViewType() const override { return m_type; }
    PackedDateTime ViewDate() const override { return DateToday(); }
    Command Mode() const override { return mode; }
    KVViewQuery& Query() override { return m_query; }
    CollectorKind GetPaneSortKind(int) const override { return m_kind; }
    bool IsPaneDescending(int) const override { return m_descending; }
    QFont ListFont() const override { return {}; }
    QFont HeaderFont() const override { return CreateFontFromDC({}, true); }
    QColor GetBackgroundColor() const override { return Theme::ShadedPaper(); }
    QString GetSortCaption(FieldCode code) const override { return FieldCaption(code); }
    KVColumnSet* ColumnSet() override { return &columns; }
    bool IsActiveView() const override { return true; }
    OXViewPane* ActivePane() const override { return activePane; }
    void SetActivePane(OXViewPane* active) override { activePane = active; }
    // Keeps the entry whose text was last asked for, so that a test can tell whether the text
    // followed the focus.
    void EditFocusedEntryText() override { textEntry = pane->FocusEntryId(); }
    void AddEntry(int, std::optional<int>, std::optional<int>) override { ++addedEntries; }
    void BroadcastCommand(Command command) override { pane->EvCommand(command); }
    void PositionPanes() override { pane->SetColumns(columns); }

    KVColumnSet columns;
    Command mode = Command::None;
    std::unique_ptr<OXViewPane> pane;
    /// Null stands for another pane of the view.
    OXViewPane* activePane = nullptr;
    EntryId textEntry = NoEntry;
    int addedEntries = 0;

private:
    ViewType m_type;
    CollectorKind m_kind;
    bool m_descending;
    Shell m_shell;
    KVViewQuery m_query;
};

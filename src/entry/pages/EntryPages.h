// The tabbed lower half of the entry dialog.
#pragma once

#include "controls/editor/EditorSettings.h"
#include "entry/pages/EntryPage.h"
#include "shell/Services.h"

#include <QWidget>

#include <optional>

class ConflictsPage;
class EntryDraft;
class FieldPage;
class OXDlgTabsControl;
class OXTextEditor;
class PendingLinks;
class QStackedWidget;
enum class LinksPageKind;

/// What is typed on a page goes into the record when the page is left, and at the latest by Store. The lists are
/// read when their page is shown. In a multiple modify the tabs stay on the start page, which can only be looked at.
class EntryPages : public QWidget {
    Q_OBJECT

public:
    /// Files that are dropped on `dialog` become attachments.
    EntryPages(EntryDraft& draft, PendingLinks& pending, QWidget& dialog);

    OXTextEditor& Editor() const { return *m_editor; }
    EntryPage CurrentPage() const { return *m_current; }

    void ShowPage(EntryPage page);
    /// Shows the tab's page and gives the control that should get the focus, if any.
    QWidget* OnTabSelected(int tab);
    void FocusPage();
    void SetTabsHidden(bool hidden);
    /// After entries have changed: reads the links or conflicts again, if the page that is shown lists them.
    void RefreshLinkedPage();
    /// For a schedule item: checks again, and says whether anything conflicts. A check that fails is reported, and
    /// finds nothing.
    bool FindConflicts();

    void Store();
    /// After the address has been customised.
    void ShowCaptions();

signals:
    /// The conflicts are about to be looked for, so the record should hold the times that are being typed.
    void TimesWanted();
    void NewEntryWanted(EntryType type, const EntryEditing::Prefill& prefill);

private:
    QWidget* CreatePage(EntryPage page, QWidget& dialog);
    QWidget* CreateNotesPage();
    /// Without a note the editor keeps its text.
    void ApplyNoteSettings(const std::optional<EditorTextBlock>& note);
    QWidget* CreateConflictsPage();
    QWidget* CreateAttachmentsPage(QWidget& dialog);
    QWidget* CreateLinksPage(LinksPageKind kind);
    QWidget* AddFieldPage(FieldPage* page);
    void SetUpTabs();
    void LeavePage();
    /// Lists what the page shows. False when the conflicts could not be checked.
    bool FillPage(EntryPage page);
    void StoreNoteText();

    EntryDraft& m_draft;
    PendingLinks& m_pending;
    /// Nothing on the pages can be changed, and nothing is stored from them.
    const bool m_fixed;
    OXDlgTabsControl* m_tabs;
    QStackedWidget* m_stack;
    OXTextEditor* m_editor = nullptr;
    /// The text-field font that the note editor was given.
    QFont m_noteFont;
    ConflictsPage* m_conflicts = nullptr;
    std::vector<FieldPage*> m_fieldPages;
    std::optional<EntryPage> m_current;
};

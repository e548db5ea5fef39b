// The tabbed lower half of the entry dialog.
#pragma once

#include "entry/pages/EntryPage.h"
#include "shell/Services.h"

#include <QWidget>

class ConflictsPage;
class EntryDraft;
class FieldPage;
class OXDlgTabsControl;
class OXTextEditor;
class PendingLinks;
class QStackedWidget;
enum class LinksPageKind;

/// Every page keeps what was typed into it until Store. The lists are read when their page is shown.
class EntryPages : public QWidget {
    Q_OBJECT

public:
    /// Files that are dropped on `dialog` become attachments.
    EntryPages(EntryDraft& draft, PendingLinks& pending, QWidget& dialog);

    OXTextEditor& Editor() const { return *m_editor; }

    void ShowPage(EntryPage page);
    void FocusPage();
    void SetTabsHidden(bool hidden);
    /// Reads the links or conflicts again, if the page that is shown lists them.
    void RefreshLinkedPage();
    /// For a schedule item.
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
    QWidget* CreateConflictsPage();
    QWidget* CreateAttachmentsPage(QWidget& dialog);
    QWidget* CreateLinksPage(LinksPageKind kind);
    QWidget* AddFieldPage(FieldPage* page);
    void SetUpTabs();
    void StoreNoteText();

    EntryDraft& m_draft;
    PendingLinks& m_pending;
    OXDlgTabsControl* m_tabs;
    QStackedWidget* m_stack;
    OXTextEditor* m_editor = nullptr;
    ConflictsPage* m_conflicts = nullptr;
    QList<FieldPage*> m_fieldPages;
};

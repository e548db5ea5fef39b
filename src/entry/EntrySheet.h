// The body of the entry dialog: the type's form and the assignments, above the tabbed pages.
#pragma once

#include "entry/pages/EntryPage.h"
#include "shell/Services.h"

#include <QWidget>

class EntryDraft;
class EntryForm;
class EntryPages;
class PendingLinks;

class EntrySheet : public QWidget {
    Q_OBJECT

public:
    /// The draft and the pending links must outlive it.
    EntrySheet(EntryDraft& draft, PendingLinks& pending, QWidget& dialog);

    EntryForm& Form() const { return *m_form; }
    /// Null for entries of several types, which have no page in common. A multiple modify of one type shows its start
    /// page, and changes nothing that the pages hold.
    EntryPages* Pages() const { return m_pages; }

    void FocusFirstField();
    /// These two end the zoom, and move the focus there.
    void ShowFault(QWidget& control);
    void ShowPage(EntryPage page);
    /// Gives the note editor the whole sheet, or takes it back.
    void ZoomNoteText(bool zoomed);
    void RefreshLinkedPage();

signals:
    /// Ctrl+Enter and Esc in the note editor.
    void AcceptPressed();
    void NoteLeft();
    /// The user asks for a new entry that is to be linked with this one.
    void NewEntryWanted(EntryType type, const EntryEditing::Prefill& prefill);

private:
    QWidget* CreateHead();
    void ConnectPages();
    void LeaveNote();
    void CmCustomize();

    EntryDraft& m_draft;
    EntryForm* m_form;
    QWidget* m_head;
    EntryPages* m_pages = nullptr;
};

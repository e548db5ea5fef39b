#include "entry/pages/EntryPages.h"

#include "controls/editor/OXTextEditor.h"
#include "controls/tabs/OXDlgTabsControl.h"
#include "entry/attachments/AttachmentsPage.h"
#include "entry/conflicts/ConflictsPage.h"
#include "entry/form/Fields.h"
#include "entry/links/LinksPage.h"
#include "entry/pages/CustomFieldsPage.h"
#include "entry/pages/EmailPage.h"
#include "entry/pages/PhoneNumbersPage.h"
#include "entry/pages/PostalAddressPage.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QBoxLayout>
#include <QShortcut>
#include <QStackedWidget>

namespace {

bool IsListOfLinks(EntryPage page)
{
    return page == EntryPage::LinkedEntries || page == EntryPage::Meetings || page == EntryPage::PhoneCalls;
}

/// A multiple modify of addresses shows the work address, whatever the preferences say.
EntryPage StartPageOf(const EntryDraft& draft)
{
    return draft.IsMultiple() && draft.Type() == EntryType::Address ? EntryPage::WorkAddress : StartPage(draft.Type());
}

} // namespace

EntryPages::EntryPages(EntryDraft& draft, PendingLinks& pending, QWidget& dialog)
    : m_draft(draft)
    , m_pending(pending)
    , m_fixed(draft.IsReadOnly() || draft.IsMultiple())
    , m_tabs(Named<OXDlgTabsControl>("tabs"))
    , m_stack(Named<QStackedWidget>("pages"))
{
    setLayout(m_tabs->WithPages(m_stack));
    layout()->setContentsMargins({});
    for (const EntryPage page : PagesOf(draft.Type())) {
        QWidget* widget = CreatePage(page, dialog);
        // The sheet behind the pages has the margin.
        widget->layout()->setContentsMargins({});
        m_stack->addWidget(widget);
    }
    SetUpTabs();
    ShowPage(StartPageOf(draft));
}

void EntryPages::ShowPage(EntryPage page)
{
    if (m_current)
        LeavePage();
    // A page that the type does not have gives way to its first.
    const int tab = TabFromPage(m_draft.Type(), page);
    page = PageFromTab(m_draft.Type(), tab);
    m_current = page;
    m_tabs->SelectTab(tab);
    m_stack->setCurrentIndex(tab);
    m_draft.SetConflictsInSight(page == EntryPage::Conflicts);
    // The conflicts that cannot be checked leave their page to the custom fields.
    if (!FillPage(page))
        ShowPage(EntryPage::CustomFields);
}

QWidget* EntryPages::OnTabSelected(int tab)
{
    ShowPage(PageFromTab(m_draft.Type(), tab));
    // The conflicts may well be none, and the times that they depend on may still change: the focus stays put.
    return m_current == EntryPage::Conflicts ? nullptr : m_stack->currentWidget();
}

void EntryPages::FocusPage()
{
    m_stack->currentWidget()->setFocus(Qt::TabFocusReason);
}

void EntryPages::SetTabsHidden(bool hidden)
{
    m_tabs->setHidden(hidden);
}

void EntryPages::RefreshLinkedPage()
{
    // The times that are being typed are left alone: this dialog may not even be the active one.
    if (*m_current == EntryPage::Conflicts)
        m_conflicts->Refresh();
    else if (IsListOfLinks(*m_current))
        FillPage(*m_current);
}

bool EntryPages::FindConflicts()
{
    return m_conflicts->Refresh() && m_conflicts->HasConflicts();
}

void EntryPages::Store()
{
    if (m_fixed)
        return;
    StoreNoteText();
    for (FieldPage* page : m_fieldPages)
        page->Store();
}

void EntryPages::ShowCaptions()
{
    for (FieldPage* page : m_fieldPages)
        page->ShowCaptions();
}

QWidget* EntryPages::CreatePage(EntryPage page, QWidget& dialog)
{
    switch (page) {
    case EntryPage::CustomFields:
        return AddFieldPage(new CustomFieldsPage(m_draft));
    case EntryPage::WorkAddress:
        return AddFieldPage(new PostalAddressPage(m_draft, AddressPlace::Work));
    case EntryPage::HomeAddress:
        return AddFieldPage(new PostalAddressPage(m_draft, AddressPlace::Home));
    case EntryPage::PhoneNumbers:
        return AddFieldPage(new PhoneNumbersPage(m_draft));
    case EntryPage::EmailAndWeb:
        return AddFieldPage(new EmailPage(m_draft));
    case EntryPage::LinkedEntries:
        return CreateLinksPage(LinksPageKind::LinkedEntries);
    case EntryPage::Meetings:
        return CreateLinksPage(LinksPageKind::Meetings);
    case EntryPage::PhoneCalls:
        return CreateLinksPage(LinksPageKind::PhoneCalls);
    case EntryPage::Conflicts:
        return CreateConflictsPage();
    case EntryPage::Attachments:
        return CreateAttachmentsPage(dialog);
    case EntryPage::Notes:
        break;
    }
    return CreateNotesPage();
}

QWidget* EntryPages::CreateNotesPage()
{
    auto* page = new QWidget;
    m_editor = Named<OXTextEditor>("note", page, OXTextEditor::MenuButton::With);
    page->setLayout(Column({m_editor}));
    page->setFocusProxy(m_editor);
    // The selected entries' notes are left as they are.
    const EntryRecord& record = m_draft.Record();
    const EditorTextBlock note = m_draft.IsMultiple() ? EditorTextBlock{} : EditorTextBlock{record.text, record.layout};
    ApplyNoteSettings(note);
    // A new text-field font shows at once; what has been typed stays, and so does the place in it.
    connect(&Shell::Instance(), &Shell::DatabaseChanged, m_editor, [this] {
        if (Preferences().GetTextFieldFont() != m_noteFont)
            ApplyNoteSettings(std::nullopt);
    });
    return page;
}

void EntryPages::ApplyNoteSettings(const std::optional<EditorTextBlock>& note)
{
    m_noteFont = Preferences().GetTextFieldFont();
    m_editor->ApplySettings({.note = note, .showGrowButton = true, .readOnly = m_fixed, .font = m_noteFont});
}

QWidget* EntryPages::CreateConflictsPage()
{
    m_conflicts = new ConflictsPage(m_draft.Entry());
    connect(m_conflicts, &ConflictsPage::AboutToUpdate, this, &EntryPages::TimesWanted);
    connect(m_conflicts, &ConflictsPage::Refreshed, this, [this] { m_draft.NoteConflictsListed(); });
    return m_conflicts;
}

QWidget* EntryPages::CreateAttachmentsPage(QWidget& dialog)
{
    auto* page = new AttachmentsPage(m_draft.Record().attachments, m_fixed);
    if (!m_fixed)
        page->AcceptDropsOn(dialog);
    return page;
}

QWidget* EntryPages::CreateLinksPage(LinksPageKind kind)
{
    auto* page = new LinksPage(kind, m_draft.Entry(), m_pending, m_fixed);
    connect(page, &LinksPage::NewItemWanted, this, &EntryPages::NewEntryWanted);
    return page;
}

QWidget* EntryPages::AddFieldPage(FieldPage* page)
{
    if (m_draft.IsMultiple())
        page->setEnabled(false);
    else if (m_draft.IsReadOnly())
        MakeFieldsReadOnly(*page);
    m_fieldPages.push_back(page);
    return page;
}

void EntryPages::SetUpTabs()
{
    const TabList tabs = BuildTabList(m_draft.Type());
    m_tabs->SetTabs(tabs.captions, tabs.rows);
    if (m_draft.IsMultiple()) {
        m_tabs->setEnabled(false);
        return;
    }

    // The arrow keys leave the focus on the tabs, so that they can go on to the next.
    const auto choose = [this](int tab, ChosenBy chosenBy) {
        QWidget* focus = OnTabSelected(tab);
        if (focus && chosenBy == ChosenBy::Mouse)
            focus->setFocus(Qt::TabFocusReason);
    };
    connect(m_tabs, &TabStrip::TabChosen, this, choose);
    for (int tab = 0; tab < tabs.captions.size(); ++tab) {
        if (const QKeySequence key = QKeySequence::mnemonic(tabs.captions[tab]); !key.isEmpty())
            new QShortcut(key, m_tabs, this, [choose, tab] { choose(tab, ChosenBy::Mouse); });
    }
    // As in every tabbed dialog, Ctrl+Tab and Ctrl+Shift+Tab go to the next and the previous page from any field.
    const auto step = [this, choose](int by) {
        const int count = m_tabs->Count();
        choose((m_tabs->GetSelection() + by + count) % count, ChosenBy::Mouse);
    };
    new QShortcut(QKeySequence::NextChild, m_tabs, this, [step] { step(1); });
    new QShortcut(QKeySequence::PreviousChild, m_tabs, this, [step] { step(-1); });
}

void EntryPages::LeavePage()
{
    if (m_fixed)
        return;
    if (*m_current == EntryPage::Notes)
        StoreNoteText();
    else if (auto* page = dynamic_cast<FieldPage*>(m_stack->currentWidget()))
        page->Store();
}

bool EntryPages::FillPage(EntryPage page)
{
    if (page == EntryPage::Conflicts) {
        emit TimesWanted();
        return m_conflicts->Refresh();
    }
    if (IsListOfLinks(page))
        static_cast<LinksPage*>(m_stack->currentWidget())->RefreshList();
    return true;
}

void EntryPages::StoreNoteText()
{
    EditorTextBlock note;
    if (m_editor->SaveModifiedText(note) != Answer::Yes)
        return;
    // The lists show this word for an entry without a text.
    const bool isUnspecified = note.text.compare("Unspecified.", Qt::CaseInsensitive) == 0;
    m_draft.Record().text = isUnspecified ? QString() : note.text;
    m_draft.Record().layout = note.layout;
}

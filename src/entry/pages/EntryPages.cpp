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
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QStackedWidget>

namespace {

constexpr int MostTabsInRow = 5;

} // namespace

EntryPages::EntryPages(EntryDraft& draft, PendingLinks& pending, QWidget& dialog)
    : m_draft(draft)
    , m_pending(pending)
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
    ShowPage(StartPage(draft.Type()));
}

void EntryPages::ShowPage(EntryPage page)
{
    const int tab = TabFromPage(m_draft.Type(), page);
    m_tabs->SelectTab(tab);
    m_stack->setCurrentIndex(tab);
    if (page == EntryPage::Conflicts)
        emit TimesWanted();
    m_draft.SetConflictsInSight(page == EntryPage::Conflicts);
    RefreshLinkedPage();
}

void EntryPages::FocusPage()
{
    const QWidget* page = m_stack->currentWidget();
    QWidget* first = page->findChild<QAbstractScrollArea*>({}, Qt::FindDirectChildrenOnly);
    if (!first)
        first = page->findChild<QLineEdit*>();
    if (first)
        first->setFocus(Qt::TabFocusReason);
}

void EntryPages::SetTabsHidden(bool hidden)
{
    m_tabs->setHidden(hidden);
}

void EntryPages::RefreshLinkedPage()
{
    if (auto* links = qobject_cast<LinksPage*>(m_stack->currentWidget()))
        links->RefreshList();
    else if (m_stack->currentWidget() == m_conflicts)
        m_conflicts->Refresh();
}

bool EntryPages::FindConflicts()
{
    return m_conflicts->Refresh();
}

void EntryPages::Store()
{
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
    m_editor->ApplySettings({.note = EditorTextBlock{m_draft.Record().text, m_draft.Record().layout},
                             .showGrowButton = true,
                             .readOnly = m_draft.IsReadOnly(),
                             .font = Preferences().GetTextFieldFont()});
    return page;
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
    auto* page = new AttachmentsPage(m_draft.Record().attachments, m_draft.IsReadOnly());
    if (!m_draft.IsReadOnly())
        page->AcceptDropsOn(dialog);
    return page;
}

QWidget* EntryPages::CreateLinksPage(LinksPageKind kind)
{
    auto* page = new LinksPage(kind, m_draft.Entry(), m_pending, m_draft.IsReadOnly());
    connect(page, &LinksPage::NewItemWanted, this, &EntryPages::NewEntryWanted);
    return page;
}

QWidget* EntryPages::AddFieldPage(FieldPage* page)
{
    if (m_draft.IsReadOnly())
        MakeFieldsReadOnly(*page);
    m_fieldPages << page;
    return page;
}

void EntryPages::SetUpTabs()
{
    const QStringList captions = TabCaptions(m_draft.Type());
    m_tabs->SetTabs(captions, captions.size() > MostTabsInRow ? 2 : 1);

    // The arrow keys leave the focus on the tabs, so that they can go on to the next.
    const auto choose = [this](int tab, ChosenBy chosenBy) {
        ShowPage(PagesOf(m_draft.Type())[tab]);
        if (chosenBy == ChosenBy::Mouse)
            FocusPage();
    };
    connect(m_tabs, &TabStrip::TabChosen, this, choose);
    for (int tab = 0; tab < captions.size(); ++tab) {
        if (const QKeySequence key = QKeySequence::mnemonic(captions[tab]); !key.isEmpty())
            new QShortcut(key, m_tabs, this, [choose, tab] { choose(tab, ChosenBy::Mouse); });
    }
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

/*
 * Lays out the dialog's body and passes signals between its parts and the dialog. The head, with
 * icon, form and assignments, stands above the pages, and a zoom hides the head and the tabs to
 * leave room for the note. A sheet for EntryType::Multiple has no pages, so m_pages stays null
 * there and the shared paths test for it.
 */
#include "entry/EntrySheet.h"

#include "controls/editor/OXTextEditor.h"
#include "entry/EntryCaptions.h"
#include "entry/addressformat/KVAddressCustomizationDlg.h"
#include "entry/form/AssignmentPanel.h"
#include "entry/form/EntryDraft.h"
#include "entry/form/EntryForm.h"
#include "entry/pages/EntryPages.h"
#include "os/Messages.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

namespace {

constexpr int TypeIconSize = 40;
constexpr int SectionSpacing = 14;

QWidget* CreateDivider()
{
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::VLine | QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

} // namespace

// CreateHead uses m_draft and m_form, so both must stay declared before m_head in the class:
// members are initialised in the order of declaration.
EntrySheet::EntrySheet(EntryDraft& draft, PendingLinks& pending, QWidget& dialog)
    : QWidget(&dialog)
    , m_draft(draft)
    , m_form(CreateEntryForm(draft))
    , m_head(CreateHead())
{
    QBoxLayout* column = Column({m_head});
    column->setContentsMargins({});
    column->setSpacing(SectionSpacing);
    setLayout(column);
    connect(m_form, &EntryForm::CustomizeWanted, this, &EntrySheet::CmCustomize);

    // Entries of several types have no pages in common.
    if (draft.Type() == EntryType::Multiple)
        return;
    m_pages = new EntryPages(draft, pending, dialog);
    // The stretch factor gives the pages the spare height; the head has none.
    column->addWidget(m_pages, 1);
    ConnectPages();
}

void EntrySheet::FocusFirstField()
{
    // Falls back in steps: the form's own first field, then the note editor, then the first
    // control in the layout when there are no pages.
    if (QWidget* field = m_form->FirstField())
        field->setFocus(Qt::TabFocusReason);
    else if (m_pages)
        m_pages->Editor().setFocus();
    else
        FocusFirstControl(layout());
}

void EntrySheet::ShowFault(QWidget& control)
{
    // The control may sit in the head, which a zoom hides, so the head has to be back before the
    // focus moves.
    ZoomNoteText(false);
    // Coming by Tab selects the text, ready to be typed over.
    control.setFocus(Qt::TabFocusReason);
}

void EntrySheet::ShowPage(EntryPage page)
{
    // Needs the pages, so it is not for a sheet of EntryType::Multiple.
    ZoomNoteText(false);
    m_pages->ShowPage(page);
    m_pages->FocusPage();
}

void EntrySheet::ZoomNoteText(bool zoomed)
{
    m_head->setHidden(zoomed);
    if (m_pages)
        m_pages->SetTabsHidden(zoomed);
}

void EntrySheet::RefreshLinkedPage()
{
    if (m_pages)
        m_pages->RefreshLinkedPage();
}

QWidget* EntrySheet::CreateHead()
{
    QLabel* icon = CreateIconLabel(EntryDialogIcon(m_draft), TypeIconSize);
    QBoxLayout* row = Row({icon, m_form, CreateDivider(), new AssignmentPanel(m_draft)});
    row->setAlignment(icon, Qt::AlignTop);
    row->setStretchFactor(m_form, 1);
    row->setContentsMargins({});
    row->setSpacing(SectionSpacing);

    // One widget around the whole row lets ZoomNoteText hide icon, form and assignments together.
    auto* head = new QWidget;
    head->setLayout(row);
    return head;
}

void EntrySheet::ConnectPages()
{
    connect(m_pages, &EntryPages::NewEntryWanted, this, &EntrySheet::NewEntryWanted);
    // Times recognised by the pages go straight to the form, without passing through the dialog.
    connect(m_pages, &EntryPages::TimesWanted, m_form, &EntryForm::TakeTypedTimes);

    const OXTextEditor* editor = &m_pages->Editor();
    connect(editor, &OXTextEditor::AcceptPressed, this, &EntrySheet::AcceptPressed);
    connect(editor, &OXTextEditor::EscapePressed, this, &EntrySheet::LeaveNote);
    connect(editor, &OXTextEditor::GrowShrinkPressed, this, [this] {
        m_pages->Editor().setFocus();
        // The head's hidden flag is the only record of the zoom, so negating it toggles. The
        // editor takes the focus first, because the control that has it may be about to vanish.
        ZoomNoteText(!m_head->isHidden());
    });
}

void EntrySheet::LeaveNote()
{
    // An unmodified note is left without a question; answering No keeps the user in the editor.
    if (!m_pages->Editor().IsModified() || AskYesNo("Exit Text Field?"))
        emit NoteLeft();
}

void EntrySheet::CmCustomize()
{
    // Stores what the pages hold before the customization dialog is given the draft's entry.
    m_pages->Store();
    const int startTab = TabFromPage(EntryType::Address, StartPage(EntryType::Address));
    if (!KVAddressCustomizationDlg(m_draft.Entry(), BuildTabList(EntryType::Address).captions, startTab, window())
             .Execute())
        return;
    // Only an accepted dialog gets here; form and pages both show the address format, so both are
    // refreshed.
    m_form->ApplyAddressFormat();
    m_pages->ShowCaptions();
}

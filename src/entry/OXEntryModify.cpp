#include "entry/OXEntryModify.h"

#include "entry/EntryCaptions.h"
#include "entry/EntrySaver.h"
#include "entry/EntrySheet.h"
#include "entry/StartEntryDialog.h"
#include "entry/form/EntryForm.h"
#include "entry/messages/OXAddReplyFromEmail.h"
#include "entry/messages/OXAddTaskFromEmail.h"
#include "os/Messages.h"
#include "shell/EntryMessages.h"
#include "shell/Permissions.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/Icons.h"
#include "ui/OXSmartButton.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

bool IsStored(EntryId id)
{
    return id != NoEntry && OXEntry(CurrentDatabase()).ReadById(id) == Result::Ok;
}

bool CanBeFinished(EntryType type)
{
    return type == EntryType::Task || type == EntryType::Note || type == EntryType::Address;
}

} // namespace

OXEntryModify::OXEntryModify(EntryDraft draft)
    : OXDialog(EntryDialogHelp(draft), MainWindow(), {})
    , m_draft(std::move(draft))
{
    Button(QDialogButtonBox::Ok)->setDefault(true);
    CreateTools();
    FillControls();
    connect(&Shell::Instance(), &Shell::Tick, this, [this] { m_sheet->Form().Tick(); });
}

OXEntryModify::~OXEntryModify() = default;

void OXEntryModify::Start(OXEntryModify* source)
{
    m_source = source;
    if (source)
        source->m_children.append(this);
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    EntryDialogs().Add(*this);
    show();
    activateWindow();
}

void OXEntryModify::QueueEntryId(EntryId id)
{
    m_pending.Link(id);
    RefreshLinkedPage();
}

void OXEntryModify::ShowOnOffState()
{
    m_sheet->Form().StopCallTimer();
}

bool OXEntryModify::SaveOrDiscard(bool save)
{
    if (save)
        accept();
    else
        reject();
    return m_ended;
}

void OXEntryModify::RefreshLinkedPage()
{
    m_sheet->RefreshLinkedPage();
}

// Everything that needs the database happens here: it may be closed before the dialog is deleted.
void OXEntryModify::done(int result)
{
    if (m_saving || std::exchange(m_ended, true))
        return;
    disconnect(&Shell::Instance(), nullptr, this, nullptr);
    EntryDialogs().Remove(*this);
    m_draft.Entry().Unlock();
    CommitPendingWork();
    // The views show what was saved, linked or deleted by the time the dialog uncovers them, not a moment later.
    Changes().Follow();
    hide();
    OXDialog::done(result);
}

bool OXEntryModify::CanClose()
{
    return Save(SaveQuestion::None);
}

void OXEntryModify::closeEvent(QCloseEvent* event)
{
    if (!m_ended && Save(SaveQuestion::AskFirst))
        done(Accepted);
    event->setAccepted(m_ended);
}

QAbstractButton* OXEntryModify::AddTool(const QString& name, const QString& icon, const QString& tip,
                                        void (OXEntryModify::*action)())
{
    auto* button = Named<OXSmartButton>(name, icon, tip);
    connect(button, &QAbstractButton::clicked, this, action);
    Buttons()->addButton(button, QDialogButtonBox::ResetRole);
    return button;
}

void OXEntryModify::CreateTools()
{
    if (m_draft.Type() == EntryType::Multiple)
        return;
    m_addAnother = AddTool("addAnother", "ribbon/add", "Add another entry of same type", &OXEntryModify::CmAddAnother);
    m_duplicate = AddTool("duplicate", "ribbon/duplicate", "Create duplicate copy of selected entry",
                          &OXEntryModify::CmDuplicate);
    m_delete = AddTool("delete", "ribbon/delete", "Delete this entry", &OXEntryModify::CmDelete);
    if (CanBeFinished(m_draft.Type()))
        m_finish = AddTool("finish", "ribbon/finish", "Finish selected entry", &OXEntryModify::CmFinish);
}

void OXEntryModify::EnableTools()
{
    if (!m_addAnother)
        return;
    const bool mayAdd = MayChangeEntries() && !m_draft.IsMultiple() && !m_draft.IsReceivedMessage();
    m_addAnother->setEnabled(mayAdd);
    m_duplicate->setEnabled(mayAdd);
    m_delete->setEnabled(m_draft.CanDelete());
    if (m_finish) {
        // Only a stored entry that may be changed is finished here: several tasks are finished from their list.
        const bool isStored = !Entry().IsNew() && !m_draft.IsReadOnly() && !m_draft.IsMultiple();
        m_finish->setEnabled(isStored && !m_draft.Record().IsSeries() && m_sheet->Form().CanFinish());
    }
}

void OXEntryModify::FillControls()
{
    setWindowTitle(EntryDialogTitle(m_draft));
    setWindowIcon(Icon(EntryDialogIcon(m_draft)));
    SetHelpContext(EntryDialogHelp(m_draft));

    m_sheet = std::make_unique<EntrySheet>(m_draft, m_pending, *this);
    Body()->addWidget(m_sheet.get());
    m_sheet->show();
    connect(&m_sheet->Form(), &EntryForm::StateChanged, this, &OXEntryModify::EnableTools);
    connect(&m_sheet->Form(), &EntryForm::ReplyWanted, this, &OXEntryModify::CmReply);
    connect(&m_sheet->Form(), &EntryForm::AddTaskWanted, this, &OXEntryModify::CmAddTask);
    connect(m_sheet.get(), &EntrySheet::AcceptPressed, this, &QDialog::accept);
    connect(m_sheet.get(), &EntrySheet::NoteLeft, this, [this] { Button(QDialogButtonBox::Ok)->setFocus(); });
    connect(m_sheet.get(), &EntrySheet::NewEntryWanted, this,
            [this](EntryType type, const EntryEditing::Prefill& prefill) { StartNewEntry(type, prefill, this); });

    EnableTools();
    SetTabOrderByLayout(layout());
    m_sheet->FocusFirstField();
}

/// The sheet is built anew, so nothing of the previous entry can linger in it. Each entry made from another dialog
/// starts with that dialog's assignments, as the first one did.
void OXEntryModify::ContinueWith(OXEntry entry)
{
    if (m_source)
        CopyFieldsFrom(entry, m_source->Entry());
    m_draft.Entry().Unlock();
    CommitPendingWork();
    m_sheet.reset();
    m_draft = EntryDraft(std::move(entry));
    FillControls();
}

bool OXEntryModify::Save(SaveQuestion question)
{
    if (m_saving)
        return false;
    const QScopedValueRollback saving(m_saving, true);
    // The field that is being typed in tidies its text when it loses the focus.
    Button(QDialogButtonBox::Ok)->setFocus();
    // The questions on the way let other windows work, but not a second save of this entry. OK keeps the focus, so
    // it stays enabled and m_saving turns it away.
    const QList<QAbstractButton*> savers{m_addAnother, m_duplicate};
    QList<QAbstractButton*> disabled;
    for (QAbstractButton* button : savers) {
        if (button && button->isEnabled()) {
            button->setEnabled(false);
            disabled.append(button);
        }
    }
    const bool saved = EntrySaver(m_draft, *m_sheet).Save(question);
    for (QAbstractButton* button : disabled)
        button->setEnabled(true);
    if (!saved)
        return false;
    if (m_source && !Entry().IsNew())
        m_source->QueueEntryId(Entry().Id());
    return true;
}

void OXEntryModify::CommitPendingWork()
{
    const EntryId id = IsStored(Entry().Id()) ? Entry().Id() : NoEntry;
    m_pending.Commit(CurrentDatabase(), id);

    // From now on it is the children who make the link, when they are saved.
    for (OXEntryModify* child : std::exchange(m_children, {})) {
        if (!child || child->m_ended || child->m_source != this)
            continue;
        child->m_source = nullptr;
        if (id != NoEntry)
            child->QueueEntryId(id);
    }
}

void OXEntryModify::CmAddAnother()
{
    if (!Save(SaveQuestion::None))
        return;
    OXEntry entry(CurrentDatabase());
    // Among finished tasks the next one is finished too. A finished note or address is not one to copy.
    entry.InitNew(m_draft.Type(), m_draft.Type() == EntryType::Task && m_draft.Record().finished);
    if (entry.Type() == EntryType::Task)
        entry.Record().MoveToDay(m_draft.CurrentDate());
    ContinueWith(std::move(entry));
}

void OXEntryModify::CmDuplicate()
{
    if (!Save(SaveQuestion::None))
        return;
    OXEntry entry(CurrentDatabase());
    entry.Record() = m_draft.Record();
    entry.Duplicate();
    ContinueWith(std::move(entry));
}

void OXEntryModify::CmDelete()
{
    if (!ConfirmDelete("this entry"))
        return;
    const Result result = m_draft.Entry().DeleteEntry();
    if (result == Result::EntryInUse || result == Result::AccessDenied) {
        ShowEntriesInUseMessage("Delete", 1, "Delete");
    } else if (Succeeded(result, "The entry cannot be deleted.")) {
        Selection().Clear();
        reject();
    }
}

void OXEntryModify::CmFinish()
{
    m_sheet->ZoomNoteText(false);
    m_sheet->Form().Finish();
    EnableTools();
}

void OXEntryModify::CmReply()
{
    StartEntryDialog(OXAddReplyFromEmail(Entry(), *this));
}

void OXEntryModify::CmAddTask()
{
    StartEntryDialog(OXAddTaskFromEmail(Entry(), *this));
}

/*
 * Checks the edited entry for conflicts, lists them, and lets the user open or delete the selected
 * one. Refresh runs the check and fills the list; a change of the current row leads to
 * ShowSelection, which enables just the controls that fit the selection. The commands rely on
 * this, since they use the selected item without testing for it. An update asked for by the user
 * first emits AboutToUpdate, so that the record can take in what was typed before the check reads
 * it.
 */
#include "entry/conflicts/ConflictsPage.h"

#include "engine/OXEntry.h"
#include "entry/conflicts/ConflictsLB.h"
#include "os/Messages.h"
#include "shell/EntryDialogList.h"
#include "shell/EntryMessages.h"
#include "shell/ViewList.h"
#include "ui/Controls.h"
#include "ui/WaitCursor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

namespace {

Fallible<std::vector<Conflict>> FindConflicts(const OXEntry& entry)
{
    // The wait cursor lives only as long as this function, so it has gone before Refresh shows a
    // message.
    const WaitCursor wait;
    return CheckForConflicts(entry);
}

} // namespace

ConflictsPage::ConflictsPage(const OXEntry& edited, QWidget* parent)
    : QWidget(parent)
    , m_edited(edited)
    , m_list(Named<ConflictsLB>("conflicts"))
    , m_modify(CreateButton("modifyConflict", "Modify Conflict", this, [this] { CmModifyConflict(); }))
    , m_delete(CreateButton("deleteConflict", "Delete Conflict", this, [this] { CmDeleteConflict(); }))
    , m_oneOccurrence(Named<QCheckBox>("oneOccurrence", "Delete only\none occurrence"))
{
    QPushButton* update = CreateButton("updateConflicts", "Update Conflicts", this, [this] { CmUpdateConflicts(); });
    setLayout(Row({m_list, Column({update, m_modify, m_delete, m_oneOccurrence, Stretch})}));
    setFocusProxy(m_list);
    connect(m_list, &QListWidget::currentRowChanged, this, &ConflictsPage::ShowSelection);
    ShowSelection();
}

bool ConflictsPage::Refresh()
{
    const auto conflicts = FindConflicts(m_edited);
    // A failed check fills the list with nothing, so that conflicts from an earlier check do not
    // pass for current ones.
    m_list->Fill(m_edited.Database(), conflicts.ValueOr({}));
    ShowSelection();
    if (conflicts.Status() == Result::OutOfMemory)
        ShowMessage({.text = "Not enough memory to perform conflict checking", .kind = MessageKind::Error});
    else
        ReportError(conflicts.Status(), "The conflicts cannot be checked.");
    if (conflicts.Status() != Result::Ok)
        return false;
    emit Refreshed();
    return true;
}

bool ConflictsPage::HasConflicts() const
{
    return m_list->count() > 0;
}

bool ConflictsPage::OffersOneOccurrence() const
{
    // The day to take out of the other is the one day of the edited entry: a series or an event of several days
    // has no such day.
    return m_list->Selected() && m_list->Selected()->series && !m_edited.Record().IsSeries();
}

void ConflictsPage::ShowSelection()
{
    m_modify->setEnabled(m_list->Selected().has_value());
    m_delete->setEnabled(m_list->Selected().has_value());
    m_oneOccurrence->setEnabled(OffersOneOccurrence());
}

void ConflictsPage::CmUpdateConflicts()
{
    emit AboutToUpdate();
    Refresh();
}

void ConflictsPage::CmModifyConflict()
{
    // There is a selection here, because the button is disabled without one.
    const Conflict conflict = m_list->Selected()->conflict;
    OpenEntry(conflict.id, conflict.day);
}

void ConflictsPage::CmDeleteConflict()
{
    const Conflict conflict = m_list->Selected()->conflict;
    // The box keeps its tick while it is disabled, so the tick counts only when the choice is on
    // offer for this entry.
    const bool oneOccurrence = OffersOneOccurrence() && m_oneOccurrence->isChecked();
    OXEntry entry(m_edited.Database());
    if (entry.ReadById(conflict.id, ReadMode::ForChange) != Result::Ok)
        return ShowEntriesInUseMessage("Delete", 1, "Delete");
    if (!entry.CanDelete()) {
        entry.Unlock();
        return ShowInformation("No Delete rights.");
    }
    if (!ConfirmDelete(oneOccurrence ? "the conflicting occurrence" : "this entry"))
        return;

    // With one occurrence, a weekly entry that clashes on a Tuesday loses that Tuesday and keeps
    // its other days.
    const Result result = oneOccurrence ? entry.RemoveOccurrence(conflict.day) : entry.DeleteEntry();
    if (!Succeeded(result, "The entry cannot be deleted."))
        return;
    // The dialog checks again when the views are told of the deletion.
    m_list->RemoveSelected();
    // The current row now stands for another entry, or there is none, so the controls are set
    // anew.
    ShowSelection();
}

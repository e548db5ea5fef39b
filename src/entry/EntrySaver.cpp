/*
 * Takes an entry from the dialog's controls to the database in stages: read the controls, ask
 * about doubtful input, store, then tidy up. A stage that returns false ends the save and leaves
 * the dialog open, with the focus or a message at the obstacle. What storing means depends on the
 * draft: one entry is written, a multiple modify is applied to the selection, and a read-only
 * message can only leave the in-basket.
 */
#include "entry/EntrySaver.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "entry/EntrySheet.h"
#include "entry/StartEntryDialog.h"
#include "entry/form/EntryDraft.h"
#include "entry/form/EntryForm.h"
#include "entry/messages/OXRespondToEmail.h"
#include "entry/pages/EntryPages.h"
#include "os/Messages.h"
#include "shell/ApplyToSelectedEntries.h"
#include "shell/EntryMessages.h"
#include "shell/Shell.h"
#include "ui/WaitCursor.h"

namespace {

/// Deals with the notification of a schedule item or task, and opens the reply if the user wants one.
void RespondToNotification(EntryId id)
{
    OXEntry entry(CurrentDatabase());
    EntryBatch batch{.inMessagesView = true};
    Result result = entry.ReadById(id);
    if (result == Result::Ok)
        result = entry.FinishMessage(batch);
    // The order matters: NotConfirmed is sorted out first, so it never reaches Succeeded as a
    // failure.
    if (result == Result::NotConfirmed || !Succeeded(result) || batch.reply == ReplyMode::None)
        return;
    StartEntryDialog(OXRespondToEmail(std::move(entry), batch.reply));
}

Result WriteEntry(OXEntry& entry)
{
    const WaitCursor wait;
    return entry.Write();
}

} // namespace

EntrySaver::EntrySaver(EntryDraft& draft, EntrySheet& sheet)
    : m_draft(draft)
    , m_sheet(sheet)
{
}

bool EntrySaver::Save(SaveQuestion question)
{
    // Reading comes before the question, so a faulty field keeps the dialog open even when the
    // user is only closing it.
    if (!ReadControls())
        return false;
    // Closing without a write is done with the entry all the same: an answer to it may be due.
    if (question == SaveQuestion::AskFirst &&
        !(m_draft.HasChanges() && AskYesNo("Saves changes to entry before closing window?"))) {
        AfterSave();
        return true;
    }
    if (!Confirm() || !Store())
        return false;
    AfterSave();
    return true;
}

bool EntrySaver::ReadControls()
{
    // A read-only draft takes nothing from the controls, so none of the checks below can block its
    // closing.
    if (m_draft.IsReadOnly())
        return true;
    if (m_draft.Record().attachments.GetSize() > OXAttachmentList::MaxSize) {
        ShowInformation("There are too many attachments.", text::ProductName);
        m_sheet.ShowPage(EntryPage::Attachments);
        return false;
    }
    // Read returns the control at fault, or null. The pages are stored only once the form has
    // passed.
    if (QWidget* fault = m_sheet.Form().Read()) {
        m_sheet.ShowFault(*fault);
        return false;
    }
    if (EntryPages* pages = m_sheet.Pages())
        pages->Store();
    return true;
}

bool EntrySaver::Confirm()
{
    // Only the modify of a single entry asks these questions; the other modes go straight to
    // storing.
    if (m_draft.Mode() != EditMode::Single)
        return true;
    if (QWidget* doubtful = m_sheet.Form().Confirm()) {
        m_sheet.ShowFault(*doubtful);
        return false;
    }

    // Listing the conflicts counts as the warning, so a second OK saves.
    const bool looksForConflicts = m_draft.Type() == EntryType::Schedule && m_draft.IsDateChanged() &&
                                   CurrentDatabase().Users().Options().findConflicts;
    // Pages can be used without a null test here, because a schedule item has them; only
    // EntryType::Multiple has none.
    if (looksForConflicts && m_sheet.Pages()->FindConflicts()) {
        m_sheet.ShowPage(EntryPage::Conflicts);
        return false;
    }
    return true;
}

bool EntrySaver::Store()
{
    if (m_draft.IsMultiple()) {
        // Entries that could not be changed are reported in there, and the dialog closes
        // regardless.
        ApplyToSelection();
        return true;
    }
    if (m_draft.IsReadOnly()) {
        const bool keep = m_draft.GetDisposal() == EntryDraft::Disposal::SaveToHistory;
        // Without changes the message stays in the in-basket and this counts as success. Otherwise
        // it is removed, and the disposal decides whether it is kept.
        return !m_draft.HasChanges() ||
               Succeeded(m_draft.Entry().RemoveFromInBasket(keep), "The message cannot be taken from the in-basket.");
    }
    if (!Succeeded(WriteEntry(m_draft.Entry()), "The entry cannot be saved."))
        return false;
    // Reached only after a successful write, so the choices of a failed save are not remembered.
    m_sheet.Form().RememberChoices();
    return true;
}

// Runs once for each selected entry. The draft's record is the pattern, and its alarm is worked
// out afresh each time, before the changed fields are applied.
Result EntrySaver::ApplyToEntry(OXEntry& entry)
{
    EntryRecord& record = entry.Record();
    EntryRecord& pattern = m_draft.Record();
    // The Finish button, and an emptied Finished On field. A series is finished one occurrence at a time, elsewhere.
    if (pattern.finished != m_draft.Entry().ReferenceCopy()->finished && !record.IsRecurring())
        record.finished = pattern.finished;

    // Each call's alarm rings at that call's own time.
    if (pattern.type == EntryType::PhoneCall) {
        const std::optional<int> shift = m_draft.Entry().ModifyOptions().timeShift;
        const bool getsNewTime = m_draft.Changes().testFlag(EntryChange::BeginTime) && !shift;
        const int minute = (getsNewTime ? pattern : record).entryDate.Minute();
        // The clamp keeps the alarm within the call's day. With a shift of 30, a call at minute
        // 540 rings at 570, but one at 1425 rings at 1439 and not at 1455. A call without a time
        // gets an alarm without one.
        pattern.alarmMinute = minute == NoTime ? NoTime : std::clamp(minute + shift.value_or(0), 0, MinutesPerDay - 1);
    }
    return entry.ApplyChangedFields(m_draft.Entry());
}

void EntrySaver::ApplyToSelection()
{
    if (!m_draft.HasChanges())
        return;
    // The changes are marked once, before the loop, because each selected entry takes its changed
    // fields from this one.
    m_draft.Entry().MarkChanged(m_draft.Changes());
    const int refused =
        ApplyToSelectedEntries([this](OXEntry& entry, const ShownEntry&) { return ApplyToEntry(entry); });
    if (refused > 0)
        ShowEntriesInUseMessage("Modify", refused, "Modify");
}

void EntrySaver::AfterSave()
{
    const bool canBeNotification = m_draft.Type() == EntryType::Schedule || m_draft.Type() == EntryType::Task;
    // The NoEntry test keeps a draft that was not opened from a stored entry from matching on two
    // empty ids.
    if (canBeNotification && m_draft.CameFromInBasket() && m_draft.OpenedId() != NoEntry &&
        m_draft.OpenedId() == m_draft.Entry().Id())
        RespondToNotification(m_draft.OpenedId());
    // This has to wait until the end, since a multiple modify works on the selection. It also
    // happens when nothing was written.
    Selection().Clear();
}

/*
 * Each way into the entry dialog ends in an EntryDraft, which the dialog takes over: a whole
 * entry, one occurrence of a series, or the selection. The modeless ways meet in Start, which
 * hands over the draft and starts the dialog. Permission is checked before an entry is made, and
 * viewing rights after one is read, so a refusal leaves no dialog behind.
 */
#include "entry/StartEntryDialog.h"

#include "entry/OXEntryModify.h"
#include "entry/dates/CycDeleteDlg.h"
#include "entry/messages/PreparedEntryDialog.h"
#include "os/Messages.h"
#include "shell/Permissions.h"
#include "shell/Shell.h"

namespace {

OXEntryModify* Start(EntryDraft draft, OXEntryModify* source = nullptr)
{
    auto* dialog = new OXEntryModify(std::move(draft));
    dialog->Start(source);
    return dialog;
}

/// The occurrence that the user picked, else the day that a planner shows an appointment on, else the first one due.
PackedDateTime ProposedOccurrence(const OXEntry& series, PackedDateTime picked)
{
    // The picked day counts only if the series really falls on it; otherwise the next choices are
    // tried in order.
    if (picked.HasDate() && series.IsOccurrence(picked))
        return picked;
    if (series.Type() == EntryType::Schedule && IsPlanner(ActiveViewType())) {
        const PackedDateTime shown = ActiveView()->ViewDate();
        if (series.IsOccurrence(shown))
            return shown;
    }
    return series.StartDate();
}

/// A recurring note or address is one entry with a recurring follow-up, so it is always changed whole.
bool HasSeparateOccurrences(const OXEntry& entry)
{
    return entry.Record().IsRecurring() && (entry.Type() == EntryType::Schedule || entry.Type() == EntryType::Task);
}

// Reads for changing first. If the entry is in use, it is read again without that mode and the
// user is told, so the caller still gets an entry to show. Other failures go back unchanged.
Result ReadForDialog(OXEntry& entry, EntryId id)
{
    const Result result = entry.ReadById(id, ReadMode::ForChange);
    if (result != Result::EntryInUse)
        return result;
    KV_TRY(entry.ReadById(id));
    ShowInformation("Entry in use or being indexed. Press Enter to view in Read-Only mode.", text::ProductName);
    return Result::Ok;
}

} // namespace

OXEntryModify* StartNewEntry(EntryType type, const EntryEditing::Prefill& prefill, OXEntryModify* source)
{
    if (!MayChangeEntries())
        return nullptr;
    OXEntry entry(CurrentDatabase());
    entry.InitNew(type);
    if (prefill)
        prefill(entry);
    return StartEntryDialog(std::move(entry), source);
}

Result StartModifyEntry(EntryId id, PackedDateTime day)
{
    // An entry that already has a dialog is not read again, so there are no two dialogs with
    // separate copies of it.
    if (EntryDialogs().Activate(id))
        return Result::Ok;
    // Text still being typed in the view is committed before the read below, so that the dialog
    // does not start from the older state.
    if (View* view = ActiveView())
        view->CommitEditorText();

    OXEntry entry(CurrentDatabase());
    KV_TRY(ReadForDialog(entry, id));
    if (!entry.CanView()) {
        ShowWarning("No Viewing Rights.", text::ErrorCaption);
        return Result::Cancelled;
    }

    // An entry that was read just for viewing skips the question, because nothing in it can be
    // changed for one occurrence or for many.
    if (entry.IsLocked() && HasSeparateOccurrences(entry)) {
        const auto scope = CycDeleteDlg::Ask(entry, ProposedOccurrence(entry, day), ScopePurpose::Modify);
        if (!scope)
            return Result::Cancelled;
        if (scope->extent == SeriesScope::Extent::Occurrence) {
            Start(EntryDraft::ForOccurrence(std::move(entry), scope->day));
            return Result::Ok;
        }
    }
    // Must come before the move on the next line, which leaves `entry` empty-handed. The path for
    // one occurrence above does not take this copy.
    entry.KeepReferenceCopy();
    StartEntryDialog(std::move(entry));
    return Result::Ok;
}

OXEntryModify* StartEntryDialog(OXEntry entry, OXEntryModify* source)
{
    // The fields are copied while the entry is still at hand; afterwards it belongs to the draft.
    if (source)
        CopyFieldsFrom(entry, source->Entry());
    return Start(EntryDraft(std::move(entry)), source);
}

OXEntryModify* StartEntryDialog(PreparedEntryDialog&& prepared)
{
    // Init has to succeed before Entry() is taken, since it makes the entry that is moved out
    // below.
    if (!Succeeded(prepared.Init(), "The entry cannot be opened."))
        return nullptr;
    return StartEntryDialog(std::move(prepared.Entry()), prepared.Source());
}

void RunMultipleModify()
{
    // It is refused where a new entry is: to a login that may not change entries.
    if (MayChangeEntries())
        OXEntryModify(EntryDraft::ForSelection()).Execute();
}

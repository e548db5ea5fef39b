/*
 * Forwards the requests to create, change and answer entries to the dialog or helper that carries
 * each one out, and keeps no state between calls. Results go straight back to the caller. The
 * change of type is the one place with a decision: the entry dialog opens only when the conversion
 * yields an entry.
 */
#include "app/commands/EntryFeature.h"

#include "entry/StartEntryDialog.h"
#include "entry/dates/CycDeleteDlg.h"
#include "entry/links/OXLinkToDialog.h"
#include "entry/messages/OXRespondToEmail.h"
#include "entry/questions/ChangeEntryType.h"
#include "entry/questions/OXWorkHomeQuestionDlg.h"

void EntryFeature::NewEntry(EntryType type, const Prefill& prefill)
{
    StartNewEntry(type, prefill);
}

Result EntryFeature::ModifyEntry(EntryId id, PackedDateTime day)
{
    return StartModifyEntry(id, day);
}

void EntryFeature::ModifySelection()
{
    RunMultipleModify();
}

bool EntryFeature::ChangeSelectedEntryType(EntryType type)
{
    std::optional<OXEntry> converted = ConvertSelectedEntry(type);
    if (converted)
        StartEntryDialog(std::move(*converted));
    // Still tells the two cases apart after the move, because moving the value out of an optional
    // leaves the optional itself engaged.
    return converted.has_value();
}

void EntryFeature::BeginLinkMode(EntryId id)
{
    OXLinkToDialog::Begin(id);
}

void EntryFeature::RespondToMessage(OXEntry message, ReplyMode reply)
{
    StartEntryDialog(OXRespondToEmail(std::move(message), reply));
}

std::optional<SeriesScope> EntryFeature::AskRecurringScope(const OXEntry& entry, PackedDateTime day)
{
    return CycDeleteDlg::Ask(entry, day, ScopePurpose::Delete);
}

std::optional<AddressChoice> EntryFeature::AskWorkOrHome()
{
    return OXWorkHomeQuestionDlg::Ask();
}

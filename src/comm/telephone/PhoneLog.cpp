/*
 * Works out who a call is with, and opens a new phone-call entry filled in with that party.
 * CallPartyOf draws the party from the address or phone call concerned, or falls back on the
 * dialled text. StartPhoneLogEntry copies it into the new entry, with name and number cut to fixed
 * lengths, and queues the link to the party's entry.
 */
#include "comm/telephone/PhoneLog.h"

#include "engine/OXDatabase.h"
#include "engine/record/EntrySummary.h"
#include "engine/values/WhoCatKind.h"
#include "entry/OXEntryModify.h"
#include "entry/StartEntryDialog.h"
#include "shell/Shell.h"
#include "ui/KVPreferences.h"

namespace {

constexpr int MaxNameLength = 49;
constexpr int MaxNumberLength = 35;
constexpr int MaxExtensionLength = 10;

} // namespace

CallParty CallPartyOf(const OXEntry* entry, const KVPhoneField* phone, const QString& dialled)
{
    if (!entry)
        return {.number = dialled};
    const EntryRecord& record = entry->Record();
    // A new entry has no stored id to link to, so it counts as none.
    const EntryId id = entry->IsNew() ? 0 : entry->Id();
    if (record.type == EntryType::Address) {
        // A null phone becomes an empty field, so the number and extension stay empty rather than
        // take the dialled text.
        const KVPhoneField& called = phone ? *phone : KVPhoneField();
        return {.name = FormatAddressSummary(record.address),
                .number = called.HasNumber() ? called.GetPart(PhonePart::Number) : QString(),
                .extension = called.GetExtension().left(MaxExtensionLength),
                .entry = id};
    }
    if (record.type == EntryType::PhoneCall) {
        return {.name = record.call.name,
                .number = record.call.phone.GetPart(PhonePart::Number),
                .extension = record.call.phone.GetExtension(),
                .entry = id};
    }
    return {.number = dialled, .entry = id};
}

OXEntryModify* StartPhoneLogEntry(const CallParty& party, bool incoming)
{
    const auto prefill = [&party, incoming](OXEntry& entry) {
        EntryRecord& record = entry.Record();
        if (!party.name.isEmpty())
            record.call.name = party.name.left(MaxNameLength);
        if (!party.number.isEmpty()) {
            // This also empties the extension, so the extension has to be set after the number.
            record.call.phone = {};
            record.call.phone.SetNumber(party.number.left(MaxNumberLength), Preferences().GetLocalAreaCode());
        }
        if (!party.extension.isEmpty())
            record.call.phone.SetExtension(party.extension);
        record.incoming = incoming;
        if (CurrentDatabase().IsNetwork())
            record.assignees = OXWhoCatItem::OfUser(CurrentDatabase().CurrentUser()).AsSet();
    };
    OXEntryModify* dialog = StartNewEntry(EntryType::PhoneCall, prefill);
    if (dialog && party.entry != 0)
        dialog->QueueEntryId(party.entry);
    return dialog;
}

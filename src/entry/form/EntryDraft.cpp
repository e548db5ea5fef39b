/*
 * Decides, when an entry is opened, how it may be edited, and later whether there is anything to
 * save. The constructor derives the mode from the entry's lock, and the two factories prepare an
 * entry first and then correct what the constructor could not know. The record as opened is kept
 * beside the live one, and HasChanges compares the two.
 */
#include "entry/form/EntryDraft.h"

#include "engine/OXDatabase.h"
#include "engine/record/UserAccess.h"
#include "os/Clock.h"
#include "shell/Shell.h"

namespace {

bool ActiveViewShows(Command mode)
{
    return ActiveView() && ActiveView()->Mode() == mode;
}

// Three tasks out of three selected entries give Task; two tasks and a note give Multiple. An
// empty selection matches the first type tried, as zero equals zero.
EntryType CommonTypeOfSelection()
{
    for (const EntryType type : AllEntryTypes) {
        if (Selection().Count(type) == Selection().Count())
            return type;
    }
    return EntryType::Multiple;
}

} // namespace

// The argument is moved from, so the later members read m_entry, which must stay declared before
// them.
EntryDraft::EntryDraft(OXEntry entry)
    : m_entry(std::move(entry))
    , m_asOpened(m_entry.Record())
    , m_openedId(m_entry.Id())
    , m_mode(m_entry.IsNew() || m_entry.IsLocked() ? EditMode::Single : EditMode::ReadOnly)
    , m_currentDate(ActiveView() ? ActiveView()->ViewDate() : PackedDateTime())
    , m_fromInBasket(ActiveViewShows(Command::ShowIncomingMessages))
    , m_dateChanged(m_entry.IsNew())
{
    if (!m_currentDate.HasDate())
        m_currentDate = DateToday();
}

EntryDraft EntryDraft::ForOccurrence(OXEntry series, PackedDateTime day)
{
    // Read before series is turned into the copy, because OpenedId has to name the series.
    const EntryId seriesId = series.Id();
    series.MakeOccurrenceCopy(day);
    EntryDraft draft(std::move(series));
    draft.m_openedId = seriesId;
    return draft;
}

EntryDraft EntryDraft::ForSelection()
{
    OXEntry pattern(CurrentDatabase());
    pattern.InitNew(CommonTypeOfSelection(), ActiveViewShows(Command::ShowFinishedTasks));
    pattern.PrepareMultipleModify();
    EntryDraft draft(std::move(pattern));
    draft.m_mode = EditMode::Multiple;
    return draft;
}

// An occurrence that is split off has no reference copy, so the record as opened stands in.
const EntryRecord* EntryDraft::Original() const
{
    if (const EntryRecord* stored = m_entry.ReferenceCopy())
        return stored;
    return m_entry.SplitFrom() ? &m_asOpened : nullptr;
}

bool EntryDraft::IsReceivedMessage() const
{
    return Type() == EntryType::Message && !m_entry.Database().Access().Owns(Record());
}

// A received message needs no lock, only the current user among those in inHistory.
bool EntryDraft::CanDelete() const
{
    if (IsReceivedMessage())
        return Record().delivery.inHistory.HasUser(m_entry.Database().CurrentUser());
    return m_entry.IsLocked() && !m_entry.IsNew() && m_entry.CanDelete();
}

bool EntryDraft::HasChanges() const
{
    if (IsReadOnly())
        return m_disposal != Disposal::Leave;
    if (IsMultiple())
        return Changes() != EntryChanges();
    // A converted entry differs from its reference copy before the user has touched it.
    const EntryRecord* stored = m_entry.ReferenceCopy();
    return Record() != m_asOpened || (stored && stored->type != Type());
}

void CopyFieldsFrom(OXEntry& entry, const OXEntry& source)
{
    EntryRecord& record = entry.Record();
    const EntryRecord& from = source.Record();
    // Personal members mean something only in their owner's tables.
    const bool isOwn = entry.Database().Access().Owns(from);
    // From someone else's entry only the shared members are taken, and the new entry keeps its own
    // personal ones.
    record.assignees = isOwn ? from.assignees : record.assignees.Personal() | from.assignees.Shared();
    record.categories = isOwn ? from.categories : record.categories.Personal() | from.categories.Shared();

    // Who may see and change it, and whether modifiers may delete it; but it stays the user's own.
    const int owner = record.rights.owner;
    record.rights = from.rights;
    record.rights.owner = owner;
}

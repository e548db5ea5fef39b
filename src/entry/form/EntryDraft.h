// The entry that a dialog edits, with what the dialog's fields, pages and checks need to know about it.
#pragma once

#include "engine/OXEntry.h"
#include "entry/dates/EditMode.h"

class EntryDraft {
public:
    /// A stored entry whose lock is not held can only be looked at.
    explicit EntryDraft(OXEntry entry);
    /// One day of a locked series, to be stored as an entry of its own.
    static EntryDraft ForOccurrence(OXEntry series, PackedDateTime day);
    /// The pattern whose changed fields go to every selected entry.
    static EntryDraft ForSelection();

    OXEntry& Entry() { return m_entry; }
    const OXEntry& Entry() const { return m_entry; }
    EntryRecord& Record() { return m_entry.Record(); }
    const EntryRecord& Record() const { return m_entry.Record(); }
    EntryType Type() const { return m_entry.Type(); }
    /// The stored entry that was opened: of an occurrence, its series.
    EntryId OpenedId() const { return m_openedId; }
    /// What the entry was before this dialog: the stored entry, or the day of the series that is being split off.
    /// Null for a new entry.
    const EntryRecord* Original() const;

    EditMode Mode() const { return m_mode; }
    bool IsMultiple() const { return m_mode == EditMode::Multiple; }
    bool IsReadOnly() const { return m_mode == EditMode::ReadOnly; }
    bool IsReceivedMessage() const;
    bool CanDelete() const;
    /// Whether the in-basket was the active view when the entry was opened.
    bool CameFromInBasket() const { return m_fromInBasket; }
    /// The active view's date when the entry was opened, for an entry that needs a date and has none.
    PackedDateTime CurrentDate() const { return m_currentDate; }

    /// Says whether a field of a multiple modify holds a value. The user may type "Unchanged" again.
    void SetFieldChosen(EntryChange field, bool chosen) { m_chosenFields.setFlag(field, chosen); }
    EntryChanges Changes() const { return m_entry.Changes() | m_chosenFields; }
    bool HasChanges() const;

    /// Whether the date or time is new since the conflicts were last listed.
    bool IsDateChanged() const { return m_dateChanged; }
    /// Changes made in sight of the conflicts do not count: the user has been warned.
    void NoteDateChanged() { m_dateChanged |= !m_conflictsInSight; }
    void NoteConflictsListed() { m_dateChanged = false; }
    void SetConflictsInSight(bool inSight) { m_conflictsInSight = inSight; }

    /// What saving does with a received message.
    enum class Disposal { Leave, Remove, SaveToHistory };
    Disposal GetDisposal() const { return m_disposal; }
    void SetDisposal(Disposal disposal) { m_disposal = disposal; }

private:
    OXEntry m_entry;
    EntryRecord m_asOpened;
    EntryId m_openedId;
    EditMode m_mode;
    PackedDateTime m_currentDate;
    EntryChanges m_chosenFields;
    Disposal m_disposal = Disposal::Leave;
    bool m_fromInBasket;
    bool m_dateChanged;
    bool m_conflictsInSight = false;
};

/// Gives a new entry the assignees, categories and rights of the entry that it is made from.
void CopyFieldsFrom(OXEntry& entry, const OXEntry& source);

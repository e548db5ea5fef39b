// Invents the entries of a sample database, in the order of their days.
#pragma once

#include "engine/record/EntryRecord.h"
#include "sample/SampleDice.h"

/// Each set holds one member.
struct SampleMembers {
    std::vector<WhoCatBitSet> assignees;
    std::vector<WhoCatBitSet> categories;
    /// The other users of a network database.
    std::vector<int> colleagues;
};

class SampleEntries {
public:
    SampleEntries(int entryCount, SampleMembers members);

    /// The type of entry number `index`.
    EntryType NextType(int index);
    /// Completes a new record of that type.
    void Fill(EntryRecord& record, int index);

private:
    PackedDateTime DayOf(int index) const;
    PackedDateTime OfficeTime(PackedDateTime day);
    void FillSchedule(EntryRecord& record, PackedDateTime day);
    void FillTask(EntryRecord& record, PackedDateTime day);
    void FillAddress(EntryRecord& record);
    void FillNote(EntryRecord& record);
    void FillMessage(EntryRecord& record);
    void FillCall(EntryRecord& record, PackedDateTime day);
    void FillExpense(EntryRecord& record, PackedDateTime day);
    void FillPostal(PostalAddress& postal);
    void FillPhone(KVPhoneField& phone);
    void Assign(EntryRecord& record);
    void Repeat(EntryRecord& record, PackedDateTime day);

    int m_entryCount;
    SampleMembers m_members;
    SampleDice m_dice;
    PackedDateTime m_today;
    PackedDateTime m_firstDay;
    int m_days;
};

// The changes that a multiple modify makes to each selected entry.
#pragma once

#include "engine/record/EntryChanges.h"
#include "engine/record/EntryRecord.h"

struct FieldPattern {
    const EntryRecord& values;
    /// Its sets hold the members to take away.
    const EntryRecord& removals;
    EntryChanges changes;
    MultipleModifyOptions options;

    void ApplyTo(EntryRecord& record) const;

private:
    void ApplyDates(EntryRecord& record) const;
    void ApplyTimes(EntryRecord& record) const;
    void ApplyMembers(EntryRecord& record) const;
    void ApplyTaskFields(EntryRecord& record) const;
    void ApplyMarks(EntryRecord& record) const;
};

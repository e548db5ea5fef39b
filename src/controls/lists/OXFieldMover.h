// The two-list mover for the fields of an entry type.
#pragma once

#include "controls/lists/OXMoverLists.h"
#include "engine/record/EntryType.h"
#include "engine/record/FieldKind.h"

class OXDatabase;

class OXFieldMover : public OXMoverLists {
public:
    using FieldOrder = std::vector<FieldKind>;

    /// The database names the custom fields and the phone numbers.
    explicit OXFieldMover(const OXDatabase& database, QWidget* parent = nullptr);

    /// Offers all the fields that the type has.
    void SetFields(EntryType type, const FieldOrder& chosen);
    void SetFields(EntryType type, const FieldOrder& chosen, const FieldOrder& offered);
    FieldOrder ReadChosenOrder() const;

private:
    std::vector<MoverItem> ItemsOf(EntryType type, const FieldOrder& fields) const;

    const OXDatabase& m_database;
};

/*
 * Converts between field kinds and the numbered, named items of OXMoverLists. A kind's number
 * serves as the item's id, so ReadChosenOrder can cast the ids back in the order the user
 * arranged.
 */
#include "controls/lists/OXFieldMover.h"

#include "engine/tables/FieldNames.h"

// The database is held by reference and must outlive the widget.
OXFieldMover::OXFieldMover(const OXDatabase& database, QWidget* parent)
    : OXMoverLists(parent)
    , m_database(database)
{
}

void OXFieldMover::SetFields(EntryType type, const FieldOrder& chosen)
{
    SetFields(type, chosen, OfferedFields(type));
}

void OXFieldMover::SetFields(EntryType type, const FieldOrder& chosen, const FieldOrder& offered)
{
    SetItems(ItemsOf(type, offered), ItemsOf(type, chosen));
}

OXFieldMover::FieldOrder OXFieldMover::ReadChosenOrder() const
{
    FieldOrder order;
    for (const int id : ChosenIds())
        order.push_back(static_cast<FieldKind>(id));
    return order;
}

std::vector<MoverItem> OXFieldMover::ItemsOf(EntryType type, const FieldOrder& fields) const
{
    std::vector<MoverItem> items;
    for (const FieldKind kind : fields)
        items.push_back({static_cast<int>(kind), FieldDisplayName(m_database, type, kind)});
    return items;
}

/*
 * Lets the user arrange the fields of one entry type at a time with a single mover. The orders of
 * the other types wait in a map, and the mover's content is merged in when it is asked for.
 */
#include "database/exchange/export/FieldOrderPage.h"

#include "controls/lists/OXFieldMover.h"
#include "engine/OXDatabase.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

FieldOrderPage::FieldOrderPage(const OXDatabase& database)
    : m_mover(new OXFieldMover(database))
    , m_orders(LoadFieldOrders(database))
{
    auto* types = Named<QComboBox>("orderingType");
    // Messages are offered only for a network database.
    for (const EntryType type : AllEntryTypes) {
        if (type != EntryType::Message || database.IsNetwork())
            types->addItem(EntryTypeName(type), static_cast<int>(type));
    }
    setLayout(Column({Row({CreateLabel("&Field Ordering for", types), types, Stretch}), m_mover}));
    layout()->setContentsMargins({});

    m_mover->SetFields(m_type, m_orders.at(m_type));
    // Connected after the list is filled, because adding the first item already changes the
    // current index.
    connect(types, &QComboBox::currentIndexChanged, this,
            [this, types] { ShowType(static_cast<EntryType>(types->currentData().toInt())); });
}

FieldOrders FieldOrderPage::Orders() const
{
    // Works on a copy, as the stored order of the shown type may be behind what the mover holds.
    FieldOrders orders = m_orders;
    orders[m_type] = m_mover->ReadChosenOrder();
    return orders;
}

void FieldOrderPage::ShowType(EntryType type)
{
    // The mover must be read before the type changes, or its fields would be stored under the new
    // type.
    m_orders = Orders();
    m_type = type;
    m_mover->SetFields(type, m_orders.at(type));
}

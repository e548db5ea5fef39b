// The export dialog's page for delimited text: which fields of each entry type are written, and in what order.
#pragma once

#include "database/exchange/text/FieldOrders.h"

#include <QWidget>

class OXFieldMover;

class FieldOrderPage : public QWidget {
public:
    /// It starts with the saved orders.
    explicit FieldOrderPage(const OXDatabase& database);

    FieldOrders Orders() const;

private:
    void ShowType(EntryType type);

    OXFieldMover* m_mover;
    /// That of the shown type is in the mover.
    FieldOrders m_orders;
    EntryType m_type = EntryType::Schedule;
};

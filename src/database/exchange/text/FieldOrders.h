// Which field each column of a text file holds.
#pragma once

#include "engine/record/EntryType.h"
#include "engine/record/FieldKind.h"

#include <map>
#include <vector>

class OXDatabase;

/// FieldKind::None marks a column that an import leaves out.
using FieldOrder = std::vector<FieldKind>;
using FieldOrders = std::map<EntryType, FieldOrder>;

FieldOrders DefaultFieldOrders();

/// The export's orders are kept by the names of their fields, and lose those that the database does not offer.
/// A type without a stored order has the default one.
FieldOrders LoadFieldOrders(const OXDatabase& database);
void SaveFieldOrders(const OXDatabase& database, const FieldOrders& orders);

inline constexpr char ExportSection[] = "Export";

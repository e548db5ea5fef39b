// What the fields of an entry are called in exports, imports and reports, and which of them each type has.
#pragma once

#include "engine/record/EntryType.h"
#include "engine/record/FieldKind.h"

#include <optional>
#include <vector>

class OXDatabase;

/// Empty for a kind that has no name.
QString FieldDisplayName(const OXDatabase& database, EntryType type, FieldKind kind);

/// The first kind with that display name, whatever its case. Kinds that the type offers come before the others.
std::optional<FieldKind> FindFieldKind(const OXDatabase& database, EntryType type, const QString& name);

/// In ascending order.
std::vector<FieldKind> OfferedFields(EntryType type);

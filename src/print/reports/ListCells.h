// What a list report prints in a column.
#pragma once

#include "engine/record/FieldKind.h"

#include <QStringList>

class OXOutputEntry;

/// The lines of an entry's cell; none where it has no such field.
QStringList CellLines(const OXOutputEntry& entry, FieldKind field);

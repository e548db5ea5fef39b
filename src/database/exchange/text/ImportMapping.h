// How the columns of a text file become entries, and the memory of the last file that was imported.
#pragma once

#include "database/exchange/text/FieldOrders.h"

#include <QStringList>

#include <optional>

struct ImportMapping {
    static constexpr int MaxColumns = 85;

    /// Nothing for a mixed file, whose records name their types.
    std::optional<EntryType> type = EntryType::Address;
    FieldOrders columns;

    /// FieldKind::None for a column that is not mapped.
    FieldKind FieldAt(EntryType entryType, int column) const;
    /// Negative when no column is mapped to the field.
    int ColumnOf(EntryType entryType, FieldKind field) const;
    void Map(EntryType entryType, int column, FieldKind field);

    /// The type that a column mapped to "Type" names, or else the first that any column names.
    std::optional<EntryType> TypeNamedBy(const QStringList& record) const;

    /// Empty when there is none.
    static QString LastFile();
    /// For any other file than the last one: a single type, addresses, and nothing mapped.
    static ImportMapping RememberedFor(const QString& fileName);
    void Remember(const QString& fileName) const;
};

/// The type whose name the text is, whatever its case.
std::optional<EntryType> MatchTypeName(const QString& text);

// An entry as an export file carries it.
#pragma once

#include "engine/record/EntryRecord.h"

#include <optional>

struct ExportedEntry {
    /// Its users, assignees and categories are those of the file's NameDirectory.
    EntryRecord record;
    std::vector<QUuid> links;

    /// One line of JSON.
    QByteArray Encode() const;
    /// Nothing when the line is no entry, or holds a value that no entry can have.
    static std::optional<ExportedEntry> Decode(QByteArrayView line);
};

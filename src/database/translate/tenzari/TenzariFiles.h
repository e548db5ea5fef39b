// Reads the four files of a Tenzari database. docs/tenzari-format.md gives their layout.
#pragma once

#include "database/translate/ByteRecord.h"
#include "database/translate/tenzari/FreeFormAddress.h"
#include "engine/values/WhoCatKind.h"
#include "os/Result.h"

struct TenzariName {
    WhoCatKind kind;
    QString name;
};

class TenzariFiles {
public:
    /// `path` has no extension.
    Result Open(const QString& path);

    /// The index's item records. Empty when the definition or the index is too short to be one.
    std::vector<ByteRecord> Items() const;
    static EntryType TypeOf(const ByteRecord& item);

    /// The assignees, their groups and the categories. Shared ones exist only for a network database.
    std::vector<TenzariName> Names(bool network) const;
    std::vector<TenzariName> NamesOf(const ByteRecord& item, bool network) const;

    /// Fills in the dates, times, priority and recurrence.
    Result ReadDetails(const ByteRecord& item, EntryRecord& record) const;
    /// Fills in the note, and `address` for an address. NotFound means that the item is to be passed over.
    Result ReadText(const ByteRecord& item, EntryRecord& record, FreeFormAddress& address) const;

private:
    void AddName(std::vector<TenzariName>& names, WhoCatFamily family, int index, bool isGroup, bool network) const;
    bool ReadRecurrence(const ByteRecord& details, EntryRecord& record) const;

    QByteArray m_definition;
    QByteArray m_index;
    QByteArray m_details;
    QByteArray m_texts;
};

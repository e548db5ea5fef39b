// Builds the bytes of an older product's file.
#pragma once

#include "engine/OXDatabase.h"
#include "os/Files.h"
#include "support/TestDatabase.h"

struct OldFile {
    explicit OldFile(qsizetype size = 0)
        : bytes(size, '\0')
    {
    }

    OldFile& Put(qsizetype offset, const QByteArray& value)
    {
        bytes = bytes.leftJustified(offset + value.size(), '\0').replace(offset, value.size(), value);
        return *this;
    }
    OldFile& Byte(qsizetype offset, int value) { return Put(offset, QByteArray(1, static_cast<char>(value))); }
    OldFile& Word(qsizetype offset, int value) { return Byte(offset, value).Byte(offset + 1, value >> 8); }
    OldFile& Long(qsizetype offset, quint32 value) { return Word(offset, value).Word(offset + 2, value >> 16); }
    OldFile& Counted(qsizetype offset, const QByteArray& text)
    {
        return Byte(offset, text.size()).Put(offset + 1, text);
    }
    OldFile& Append(const OldFile& record) { return Put(bytes.size(), record.bytes); }

    /// In a directory with a period in its name, which must not confuse the search for side files.
    QString Save(const QString& name) const
    {
        QDir().mkpath(TestPath("old.files"));
        EXPECT_OK(WriteFile(TestPath("old.files/" + name), bytes));
        return TestPath("old.files/" + name);
    }

    QByteArray bytes;
};

/// In the order in which they were written.
inline std::vector<EntryRecord> AllRecords(OXDatabase& database)
{
    std::vector<EntryId> ids = database.ChangesSince(0);
    std::ranges::sort(ids);
    std::vector<EntryRecord> records;
    for (const EntryId id : ids)
        records.push_back(ReadEntry(database, id).Record());
    return records;
}

// Builds the bytes of an older product's file.
#pragma once

#include "engine/OXDatabase.h"
#include "os/Files.h"
#include "support/ByteLayout.h"
#include "support/TestDatabase.h"

#include <functional>

struct OldFile : ByteLayout<OldFile> {
    using ByteLayout::ByteLayout;

    /// In a directory with a period in its name, which must not confuse the search for side files.
    QString Save(const QString& name) const
    {
        QDir().mkpath(TestPath("old.files"));
        EXPECT_OK(WriteFile(TestPath("old.files/" + name), bytes));
        return TestPath("old.files/" + name);
    }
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

/// A DOS 3.1 record of Ann Lee, number 7, in category C, whose first phone has the prefix B.
inline OldFile Dos31Ann()
{
    OldFile ann(614);
    ann.Counted(4, "00007").Counted(10, "Lee__").Counted(31, "Ann_____").Counted(362, "C_").Counted(594, "123195");
    ann.Counted(411, "206-555-0101").Put(540, QByteArray(26, '_')).Put(542, "B");
    return ann;
}

/// The side files of the DOS 3.1 file `stem`: note lines "first" and "last" of record 7, and the three code tables,
/// whose names are written in `tableCase`.
inline void SaveDos31SideFiles(const QString& stem, const std::function<QString(QString)>& tableCase)
{
    OldFile(16 + 645)
        .Word(12, 16)
        .Word(16, 2)
        .Long(21, 1)
        .Put(30, "0000704")
        .Long(37, 2)
        .Put(46, "0000701")
        .Save(stem + ".ntx");
    OldFile(3 * 49).Put(49 + 14, "last__").Put(98 + 14, "first_").Save(stem + ".nte");
    OldFile(54).Put(32, "B").Counted(33, "Beeper").Save(tableCase("Prefixes.tbl"));
    OldFile(27).Save(tableCase("Suffixes.tbl"));
    OldFile(86).Put(48, "C ").Counted(50, "Clients").Save(tableCase("Category.tbl"));
}

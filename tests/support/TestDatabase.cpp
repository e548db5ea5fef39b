/*
 * Adds, changes and reads entries through OXEntry, and opens the databases that tests work on. The
 * functions for schedules, series and addresses all go through AddEntry and hand it a lambda that
 * fills in their own fields before the single write. A refusal is reported with EXPECT_OK and does
 * not stop the test, so what is returned after one is not to be relied on.
 */
#include "support/TestDatabase.h"

EntryId AddEntry(OXDatabase& database, EntryType type, const QString& text, const RecordEdit& edit)
{
    OXEntry entry(database);
    entry.InitNew(type);
    entry.Record().text = text;
    // `edit` runs after the type and text are set, so it may replace them. An empty std::function
    // would throw when called, hence the check; EditEntry has none and needs a real function.
    if (edit)
        edit(entry.Record());
    EXPECT_OK(entry.Write());
    return entry.Id();
}

EntryId AddSchedule(OXDatabase& database, const QString& text, PackedDateTime begin, int minutes)
{
    return AddEntry(database, EntryType::Schedule, text, [&](EntryRecord& record) {
        record.entryDate = begin;
        record.duration = DurationWord::OfMinutes(minutes);
    });
}

EntryId AddSeries(OXDatabase& database, EntryType type, const QString& text, const RecurrencePattern& pattern,
                  PackedDateTime first, PackedDateTime last)
{
    return AddEntry(database, type, text, [&](EntryRecord& record) {
        record.entryDate = first;
        record.recurrence = RecurrenceWords::From(pattern);
        // The range begins with the day while entryDate keeps the time: a series first held on 11
        // March at 9:00 has a range from the start of 11 March.
        record.rangeBegin = first.StartOfDay();
        record.rangeEnd = last;
    });
}

EntryId AddAddress(OXDatabase& database, const QString& firstName, const QString& lastName, const QString& company)
{
    return AddEntry(database, EntryType::Address, {}, [&](EntryRecord& record) {
        record.address.firstName = firstName;
        record.address.lastName = lastName;
        record.address.company = company;
    });
}

void EditEntry(OXDatabase& database, EntryId id, const RecordEdit& edit)
{
    OXEntry entry = ReadEntry(database, id, ReadMode::ForChange);
    edit(entry.Record());
    EXPECT_OK(entry.Write());
}

OXEntry ReadEntry(OXDatabase& database, EntryId id, ReadMode mode)
{
    OXEntry entry(database);
    EXPECT_OK(entry.ReadById(id, mode));
    return entry;
}

bool EntryExists(OXDatabase& database, EntryId id)
{
    // Every result other than Ok counts as absent, and unlike ReadEntry this does not fail the
    // test.
    return OXEntry(database).ReadById(id) == Result::Ok;
}

TestDatabase::TestDatabase(DatabaseKind kind, const QString& name)
    : OXDatabase(listener)
{
    EXPECT_OK(Create(TestPath(name), kind, "Supervisor"));
    EXPECT_OK(Open(TestPath(name), "Supervisor"));
}

TestDatabase::TestDatabase(const QString& path, const QString& userName)
    : OXDatabase(listener)
{
    // Each login has a listener of its own, so what this one is told is recorded apart from the
    // other logins.
    EXPECT_OK(Open(path, userName));
}

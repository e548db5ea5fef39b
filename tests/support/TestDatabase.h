// An open database for a test, and short ways to put entries into it.
#pragma once

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "support/RecordingListener.h"
#include "support/TestEnvironment.h"

using RecordEdit = std::function<void(EntryRecord&)>;

/// These fail the test when the engine refuses.
EntryId AddEntry(OXDatabase& database, EntryType type, const QString& text, const RecordEdit& edit = {});
EntryId AddSchedule(OXDatabase& database, const QString& text, PackedDateTime begin, int minutes = MinutesPerHour);
/// The first day's minute is the time of day.
EntryId AddSeries(OXDatabase& database, EntryType type, const QString& text, const RecurrencePattern& pattern,
                  PackedDateTime first, PackedDateTime last = NoEndDate);
EntryId AddAddress(OXDatabase& database, const QString& firstName, const QString& lastName,
                   const QString& company = {});
void EditEntry(OXDatabase& database, EntryId id, const RecordEdit& edit);
OXEntry ReadEntry(OXDatabase& database, EntryId id, ReadMode mode = ReadMode::ReadOnly);
bool EntryExists(OXDatabase& database, EntryId id);

/// What the supervisor of the program's network databases in the tests logs in with (AppTest::CreateDatabase). A
/// user without a password is let in whatever is typed, so the tests' listener gives this for every user, and as the
/// first password of a manager who has none yet.
inline constexpr char SupervisorPassword[] = "Sup3rKey";

/// A base of TestDatabase, so that the listener is made first and destroyed last.
struct WithRecordingListener {
    RecordingListener listener;
};

class TestDatabase : public WithRecordingListener, public OXDatabase {
public:
    /// A new database in the test's home, with the supervisor logged in.
    explicit TestDatabase(DatabaseKind kind = DatabaseKind::SingleUser, const QString& name = "test");
    /// Another login to a database that exists, as a user without a password.
    TestDatabase(const QString& path, const QString& userName);
};

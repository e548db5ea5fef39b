/*
 * SQL that creates the tables, indexes and triggers of an entry file, and the step that converts
 * an older change log. Rows of entries are the parents: bodies, words, exceptions, links, phone
 * numbers and alarms cascade away with them on a connection that enforces foreign keys, while
 * notices, revisions, tombstones and the change log have no such reference and outlive them.
 * EntrySchema must run before ChangeLogSchema, whose triggers hang on entries. EntryStore.cpp
 * inserts into several tables by position, so their column order matters. A partial index serves
 * only queries that imply its condition, hence the repeated note_position <> 0 there.
 */
#include "engine/entry/EntrySchema.h"

#include "engine/sql/SqlConnection.h"

// Dates are PackedDateTime values. Member sets are lists of 16-bit positions, empty when nobody is in them.
const char* const EntrySchema = R"sql(
-- What sorts and filters. EntryRow.cpp maps it to EntryHeader.
CREATE TABLE entries (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    type INTEGER NOT NULL,
    entry_date INTEGER NOT NULL,
    duration_word INTEGER NOT NULL,
    alarm_minute INTEGER NOT NULL,
    advance_notice INTEGER NOT NULL,
    recurrence INTEGER NOT NULL,
    range_begin INTEGER NOT NULL,
    range_end INTEGER NOT NULL,
    series_number INTEGER NOT NULL,
    created INTEGER NOT NULL,
    modified INTEGER NOT NULL,
    modified_ms INTEGER NOT NULL,
    keep INTEGER NOT NULL,
    urgent INTEGER NOT NULL,
    finished INTEGER NOT NULL,
    finished_on INTEGER NOT NULL,
    priority INTEGER NOT NULL,
    call_minutes INTEGER NOT NULL,
    call_status INTEGER NOT NULL,
    incoming INTEGER NOT NULL,
    expense_type INTEGER NOT NULL,
    submitted INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    note_position INTEGER NOT NULL,
    owner INTEGER NOT NULL,
    view_sharing INTEGER NOT NULL,
    modify_sharing INTEGER NOT NULL,
    modifiers_may_delete INTEGER NOT NULL,
    view_users BLOB NOT NULL,
    modify_users BLOB NOT NULL,
    assignees BLOB NOT NULL,
    categories BLOB NOT NULL,
    recipients BLOB NOT NULL,
    in_basket BLOB NOT NULL,
    in_history BLOB NOT NULL,
    answered BLOB NOT NULL,
    declined BLOB NOT NULL,
    -- Derived on every write: EntryHeader::FilingDate and the texts of EntrySortKeys.
    filing_date INTEGER NOT NULL,
    name_key TEXT NOT NULL,
    company_key TEXT NOT NULL,
    work_zip_key TEXT NOT NULL,
    home_zip_key TEXT NOT NULL
);
CREATE INDEX entries_in_series ON entries (series_number) WHERE series_number <> -1;
CREATE INDEX entries_in_baskets ON entries (id) WHERE in_basket <> x'';
CREATE INDEX entries_to_purge ON entries (filing_date) WHERE keep = 0;
CREATE INDEX entries_by_position ON entries (note_position) WHERE note_position <> 0;

-- The rest of the record; fields is a JSON object of those that are not empty.
CREATE TABLE entry_bodies (
    entry INTEGER PRIMARY KEY REFERENCES entries ON DELETE CASCADE,
    uuid BLOB NOT NULL UNIQUE,
    revision INTEGER NOT NULL,
    fields TEXT NOT NULL,
    note TEXT NOT NULL
);

-- The words of each entry's full text, kept by OXTextIndex.
CREATE TABLE entry_words (
    entry INTEGER PRIMARY KEY REFERENCES entries ON DELETE CASCADE,
    words TEXT NOT NULL
);

-- The days that a series leaves out, at minute 0.
CREATE TABLE series_exceptions (
    entry INTEGER NOT NULL REFERENCES entries ON DELETE CASCADE,
    day INTEGER NOT NULL,
    PRIMARY KEY (entry, day)
) WITHOUT ROWID;

-- Each link is stored from both ends.
CREATE TABLE links (
    entry INTEGER NOT NULL REFERENCES entries ON DELETE CASCADE,
    other INTEGER NOT NULL REFERENCES entries ON DELETE CASCADE,
    PRIMARY KEY (entry, other)
) WITHOUT ROWID;
CREATE INDEX links_by_other ON links (other);

-- The phone fields of addresses; digits is KVPhoneField::IndexDigits.
CREATE TABLE phone_numbers (
    entry INTEGER NOT NULL REFERENCES entries ON DELETE CASCADE,
    slot INTEGER NOT NULL,
    digits TEXT NOT NULL,
    extension TEXT NOT NULL,
    PRIMARY KEY (entry, slot)
) WITHOUT ROWID;
CREATE INDEX phone_numbers_by_digits ON phone_numbers (digits, extension);

CREATE TABLE field_history (
    user INTEGER NOT NULL,
    list INTEGER NOT NULL,
    folded TEXT NOT NULL,
    text TEXT NOT NULL,
    PRIMARY KEY (user, list, folded)
) WITHOUT ROWID;

-- The next alarm of an entry for a user; due is NULL once the user has disabled it.
CREATE TABLE alarms (
    entry INTEGER NOT NULL REFERENCES entries ON DELETE CASCADE,
    user INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    due INTEGER,
    day INTEGER NOT NULL,
    PRIMARY KEY (entry, user)
) WITHOUT ROWID;
CREATE INDEX alarms_by_time ON alarms (user, due);

CREATE TABLE notices (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    entry INTEGER NOT NULL,
    date_time INTEGER NOT NULL,
    recipients BLOB NOT NULL
);

-- Every version that an entry has had, and the entries that are gone: what synchronisation compares.
CREATE TABLE revisions (
    uuid BLOB NOT NULL,
    revision INTEGER NOT NULL,
    parent INTEGER NOT NULL,
    PRIMARY KEY (uuid, revision)
) WITHOUT ROWID;
CREATE TABLE tombstones (
    uuid BLOB PRIMARY KEY,
    revision INTEGER NOT NULL,
    deleted_ms INTEGER NOT NULL
) WITHOUT ROWID;

)sql";

// Both triggers work in two steps. The UPDATE moves the entry's existing row to the top; if there
// is none it matches nothing, and the INSERT adds one, for which SQLite picks a stamp one above
// the largest. With stamps 1, 2 and 3 held by entries 10, 11 and 12, changing entry 10 gives it
// stamp 4 and leaves 1 vacant; changing it again gives 5, because its own 4 counts in max(stamp).
// UNIQUE on entry keeps one row for each entry. A deleted entry keeps its row too, so a reader
// that asks for stamps above a known one also learns of deletions.
const char* const ChangeLogSchema = R"sql(
-- The latest change of each entry, whoever made it and however. A new entry is logged by the statement that follows
-- its insert (EntryRow.cpp), a change or deletion by these triggers. An entry's row moves to a stamp above every other,
-- its own old one included, so stamps only grow. The triggers need no clause for conflicts, since the statement that
-- fires them would impose its own.
CREATE TABLE entry_changes (
    stamp INTEGER PRIMARY KEY,
    entry INTEGER NOT NULL UNIQUE
);
CREATE TRIGGER log_changed_entry AFTER UPDATE ON entries BEGIN
    UPDATE entry_changes SET stamp = (SELECT max(stamp) + 1 FROM entry_changes) WHERE entry = new.id;
    INSERT INTO entry_changes (entry) SELECT new.id WHERE NOT EXISTS (SELECT * FROM entry_changes WHERE entry = new.id);
END;
CREATE TRIGGER log_deleted_entry AFTER DELETE ON entries BEGIN
    UPDATE entry_changes SET stamp = (SELECT max(stamp) + 1 FROM entry_changes) WHERE entry = old.id;
    INSERT INTO entry_changes (entry) SELECT old.id WHERE NOT EXISTS (SELECT * FROM entry_changes WHERE entry = old.id);
END;
)sql";

namespace {

// The first version's log kept its stamps apart with AUTOINCREMENT, and a trigger logged new entries as well.
constexpr char RetireFirstChangeLog[] = R"sql(
DROP TRIGGER log_added_entry;
DROP TRIGGER log_changed_entry;
DROP TRIGGER log_deleted_entry;
ALTER TABLE entry_changes RENAME TO entry_changes_before;
)sql";

// The stamp is copied by name because SQLite would otherwise number the rows afresh. Rows stamped
// 5 and 9 stay 5 and 9, and the next logged change gets 10. The copy fires no trigger, since those
// hang on entries and not on this table.
constexpr char RefillChangeLog[] = R"sql(
INSERT INTO entry_changes (stamp, entry) SELECT stamp, entry FROM entry_changes_before;
DROP TABLE entry_changes_before;
)sql";

} // namespace

// Works once, on a file that still has the first log: the drops have no IF EXISTS, so a second run
// fails at log_added_entry, which the present schema does not create. A failing script ends the
// upgrade with its result, and undoing the scripts that ran before it is left to the caller's
// transaction.
Result UpgradeFirstChangeLog(SqlConnection& sql)
{
    // The old log must make way first: ChangeLogSchema creates entry_changes and two triggers
    // under the same names and would fail on finding them. The triggers need their own drops, as
    // they belong to entries and would survive the renaming of the log.
    KV_TRY(sql.ExecuteScript(RetireFirstChangeLog));
    KV_TRY(sql.ExecuteScript(ChangeLogSchema));
    return sql.ExecuteScript(RefillChangeLog);
}

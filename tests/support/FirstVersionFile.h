// What a file of the first version differs in, to test that the program still reads it.
#pragma once

// The change log as the first version of the file kept it. Its other tables are as they are now.
inline constexpr char FirstVersionChangeLog[] = R"sql(
DROP TRIGGER log_changed_entry;
DROP TRIGGER log_deleted_entry;
DROP TABLE entry_changes;
CREATE TABLE entry_changes (
    stamp INTEGER PRIMARY KEY AUTOINCREMENT,
    entry INTEGER NOT NULL UNIQUE
);
CREATE TRIGGER log_added_entry AFTER INSERT ON entries BEGIN
    DELETE FROM entry_changes WHERE entry = new.id;
    INSERT INTO entry_changes (entry) VALUES (new.id);
END;
CREATE TRIGGER log_changed_entry AFTER UPDATE ON entries BEGIN
    DELETE FROM entry_changes WHERE entry = new.id;
    INSERT INTO entry_changes (entry) VALUES (new.id);
END;
CREATE TRIGGER log_deleted_entry AFTER DELETE ON entries BEGIN
    DELETE FROM entry_changes WHERE entry = old.id;
    INSERT INTO entry_changes (entry) VALUES (old.id);
END;
PRAGMA user_version = 1;
)sql";

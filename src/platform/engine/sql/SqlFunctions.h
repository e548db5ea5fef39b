// The functions of ours that the statements of every connection may call.
#pragma once

struct sqlite3;

/// What SqlStatement binds BoundIds as, and among() asks for.
inline constexpr char BoundIdsType[] = "bound ids";
/// What SqlStatement binds a RowTally as, and tally() asks for.
inline constexpr char RowTallyType[] = "row tally";
/// What SqlStatement binds CollectedIds as, and collect_ids() asks for.
inline constexpr char CollectedIdsType[] = "collected ids";

/// shares_member(set, other) is 1 when two stored member sets have a member in common, else 0.
/// holds_all(text, part, ...) is 1 when the text holds each of the parts, byte for byte, else 0; an empty text or a
/// NULL holds none.
/// among(ids, id) is 1 when the BoundIds bound to the statement admit the id, else 0.
/// tally(rows, id, admitted) counts the row in the RowTally bound to the statement, and is 1 when the row is admitted
/// or the count has reached the tally's end, else 0.
/// collect_ids(ids, id), an aggregate, adds each id to the CollectedIds bound to the statement, in the order of the
/// rows, and gives NULL: a long answer of ids comes back without a step of the statement for each row.
/// Returns the SQLite code.
int DefineSqlFunctions(sqlite3* handle);

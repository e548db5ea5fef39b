// The indexes that collectors read through, and the state of the text index.
#pragma once

#include <string_view>
#include <vector>

class SqlConnection;

const char* QuerySchema();

/// An index that the collectors name in their statements, which a file of an earlier release may lack or hold with
/// fewer columns. Most are read in their order by a list of all entries, which takes every column from them alone.
struct CoveringIndex {
    const char* name;
    const char* columns;
    /// A partial index holds only the rows that meet this; empty for all rows.
    const char* condition = "";
};

/// The list of all entries by modification reads nothing but this index, in its order, unless it needs more columns.
/// It holds what a pane needs to tell for itself which entries the user may view.
inline constexpr CoveringIndex ModificationIndex{
    "entries_by_modification", "modified, modified_ms, id, type, owner, view_sharing, modify_sharing, "
                               "assignees, categories, view_users, modify_users, in_basket, in_history"};
/// Ranges of days are read through this index; the list of all dated entries reads it whole, in its order. Beside the
/// rights it holds what tells a series from its occurrences.
inline constexpr CoveringIndex DateIndex{
    "entries_by_date", "filing_date, type, owner, series_number, finished, view_sharing, modify_sharing, "
                       "assignees, categories, view_users, modify_users, in_basket, in_history"};

// SQLite uses a partial index only for a query that repeats its condition, so both take the text from here.

/// A series that still gives occurrences. A finished task files under the day on which it was finished, whatever
/// rule it still carries.
inline constexpr char IsLiveSeries[] = "series_number <> -1 AND NOT finished";
/// The live series by the days that they span: a period tests their spans in the index, and reads only the series
/// that meet it. It also holds what the lists read of a series, so that none is looked up in the table: a few
/// thousand series of a large file meet the year around a day, and each of a planner's panes reads them.
inline constexpr CoveringIndex SeriesSpanIndex{
    "entries_by_span",
    "range_end, range_begin, filing_date, type, owner, series_number, finished, priority, duration_word, "
    "advance_notice, recurrence, incoming, submitted, view_sharing, modify_sharing, assignees, categories, "
    "view_users, modify_users, in_basket, in_history",
    IsLiveSeries};

/// A live series whose range ends less than this after it begins, in packed dates (four years), or that has no end.
/// The index of the spans finds the short ones that meet a period between its first day and this far beyond its
/// last, so that a period passes over only the series near it; the long ones and those without an end have an index
/// of their own, which every period reads whole. The texts below spell out the same number.
inline constexpr int ShortestLongSpan = 4 << 20;
/// Met also by the series without an end, which a short scan leaves out with the lowest last day that it seeks.
inline constexpr char HasShortSpan[] = "range_end - range_begin < 4194304";
inline constexpr char IsLongSeries[] =
    "series_number <> -1 AND NOT finished AND (range_end < 1048576 OR range_end - range_begin >= 4194304)";
/// The live series that span four years or more, or have no end, with the columns of the index of the spans.
inline constexpr CoveringIndex LongSeriesIndex{"entries_by_long_span", SeriesSpanIndex.columns, IsLongSeries};
/// The live series but schedule items: the to-do list carries forward the oldest open day of each that began before
/// its day, however long ago it ended, so it reads all of them. Schedule items are most series of a large file.
inline constexpr char IsCarriedSeries[] = "series_number <> -1 AND NOT finished AND type <> 0";
inline constexpr CoveringIndex CarriedSeriesIndex{"entries_by_span_carried", SeriesSpanIndex.columns, IsCarriedSeries};
/// The live series with an advance notice, which the upcoming list may announce from any day of their spans.
inline constexpr char IsAnnouncingSeries[] = "series_number <> -1 AND NOT finished AND advance_notice >> 2 <> 0";
inline constexpr CoveringIndex AnnouncingSeriesIndex{"entries_by_span_announced", SeriesSpanIndex.columns,
                                                     IsAnnouncingSeries};

/// The lists of one type of entry (the address book, the task list, the notebook, the phone log, the expenses and
/// the outgoing messages) find their rows through this index, rather than passing over every row of the table. It
/// holds every column that such a list tests or sorts by, so that no row is looked up in the table, and gives each
/// type's rows by date.
inline constexpr CoveringIndex TypeIndex{
    "entries_by_type",
    "type, filing_date, finished, series_number, priority, note_position, incoming, submitted, call_status, "
    "expense_type, created, owner, view_sharing, modify_sharing, assignees, categories, view_users, modify_users, "
    "in_basket, in_history, name_key, company_key, work_zip_key, home_zip_key"};

// The texts by which the address book and the notebook sort, as SQL over the keys that each write stores. A tab
// sorts before any letter, so it separates the parts of a text.
inline constexpr char NameOrder[] = "iif(name_key = '', work_zip_key, name_key)";
inline constexpr char CompanyOrder[] = "CASE WHEN company_key <> '' THEN company_key || char(9) || name_key "
                                       "WHEN name_key <> '' THEN name_key ELSE work_zip_key END";
inline constexpr char WorkZipOrder[] = "work_zip_key || char(9) || name_key";

/// The address book and the notebook by name or title and by follow-up date, the address book by company and by
/// work zip code, the notebook by position and the unfinished tasks by priority each read their rows through an index
/// in their own order (key, date, id), a screen at a time. Each also holds every column that such a list tests, so that
/// no row is looked up in the table (the addresses are type 3, the notes type 4 and the tasks type 1). An index
/// compares texts by their UTF-8 bytes, which is the order of the lists' keys as long as no key holds a character from
/// U+E000 on (HasOutOfOrderSortKey); a file that holds one reads those lists whole.
inline constexpr CoveringIndex NameIndex{
    "entries_by_name",
    "type, iif(name_key = '', work_zip_key, name_key), filing_date, id, name_key, work_zip_key, owner, finished, "
    "series_number, priority, view_sharing, modify_sharing, assignees, categories, view_users, modify_users, "
    "in_basket, in_history",
    "type = 3 OR type = 4"};
inline constexpr CoveringIndex CompanyIndex{
    "entries_by_company",
    "type, CASE WHEN company_key <> '' THEN company_key || char(9) || name_key WHEN name_key <> '' THEN name_key "
    "ELSE work_zip_key END, filing_date, id, name_key, company_key, work_zip_key, owner, finished, series_number, "
    "priority, view_sharing, modify_sharing, assignees, categories, view_users, modify_users, in_basket, in_history",
    "type = 3"};
inline constexpr CoveringIndex WorkZipIndex{
    "entries_by_work_zip",
    "type, work_zip_key || char(9) || name_key, filing_date, id, name_key, work_zip_key, owner, finished, "
    "series_number, priority, view_sharing, modify_sharing, assignees, categories, view_users, modify_users, "
    "in_basket, in_history",
    "type = 3"};
/// Notes and addresses seldom have a follow-up date, so that most of them share one date: the index of the types,
/// which gives the rows of a date in no order, would have them all sorted for every screen.
inline constexpr CoveringIndex FollowUpIndex{
    "entries_by_follow_up",
    "type, filing_date, id, owner, finished, series_number, priority, view_sharing, modify_sharing, assignees, "
    "categories, view_users, modify_users, in_basket, in_history",
    "type = 3 OR type = 4"};
inline constexpr CoveringIndex NotePositionIndex{
    "entries_by_note_position",
    "note_position, filing_date, id, type, owner, finished, series_number, priority, view_sharing, modify_sharing, "
    "assignees, categories, view_users, modify_users, in_basket, in_history",
    "type = 4"};
inline constexpr CoveringIndex TaskPriorityIndex{
    "entries_by_task_priority",
    "priority, filing_date, id, type, owner, finished, series_number, view_sharing, modify_sharing, assignees, "
    "categories, view_users, modify_users, in_basket, in_history",
    "type = 1 AND NOT finished"};

/// Whether an entry's sort keys hold a character from U+E000 on. Such a character sorts after the pairs that encode
/// the characters beyond U+FFFF in the keys' own order, and before them in an index's. In UTF-8 each of them, and
/// only they, begin with a byte from EE to F4; the keys are searched as bytes, for a text pattern would end at a zero
/// character.
inline constexpr char HasOutOfOrderSortKey[] =
    "instr(CAST(name_key || company_key || work_zip_key || home_zip_key AS BLOB), x'EE') OR "
    "instr(CAST(name_key || company_key || work_zip_key || home_zip_key AS BLOB), x'EF') OR "
    "instr(CAST(name_key || company_key || work_zip_key || home_zip_key AS BLOB), x'F0') OR "
    "instr(CAST(name_key || company_key || work_zip_key || home_zip_key AS BLOB), x'F1') OR "
    "instr(CAST(name_key || company_key || work_zip_key || home_zip_key AS BLOB), x'F2') OR "
    "instr(CAST(name_key || company_key || work_zip_key || home_zip_key AS BLOB), x'F3') OR "
    "instr(CAST(name_key || company_key || work_zip_key || home_zip_key AS BLOB), x'F4')";
/// The few entries whose keys an index would sort otherwise than the lists do.
inline constexpr CoveringIndex OutOfOrderKeyIndex{"entries_keyed_out_of_order", "type", HasOutOfOrderSortKey};

/// What is in a user's in-basket or history. SQLite takes a partial index for a query that repeats one of its
/// condition's alternatives, as the lists of those folders do.
inline constexpr char IsInBasketOrHistory[] = "in_basket <> x'' OR in_history <> x''";
/// The incoming messages and the message history read their rows through this index: in a large file they are a
/// few among many, and it holds all that those lists read of them.
inline constexpr CoveringIndex FolderIndex{"entries_in_folders",
                                           "created, type, owner, view_sharing, modify_sharing, assignees, "
                                           "categories, view_users, modify_users, in_basket, in_history, priority, "
                                           "call_status, expense_type",
                                           IsInBasketOrHistory};

/// Whether the file has the index with all of its columns. One made by an earlier release may hold fewer.
bool HasCoveringIndex(SqlConnection& sql, const CoveringIndex& index);
/// The names of the covering indexes that the file has with all of their columns, from one read of its schema.
std::vector<std::string_view> PresentCoveringIndexes(SqlConnection& sql);
/// Gives a file of an earlier release the covering indexes, in place of its own. A file that cannot be written goes
/// without.
void AddCoveringIndexes(SqlConnection& sql);

/// Unfinished tasks, and the follow-ups of notes and addresses.
inline constexpr char IsPending[] = "finished = 0 AND (type = 1 OR type IN (3, 4) AND filing_date >> 20 <> 0)";
inline constexpr char HasNotice[] = "advance_notice >> 2 <> 0";

/// What is overdue is read through this index; in a large file it is much of the to-do list, and holding the list's
/// columns spares a look into the table for each row.
inline constexpr CoveringIndex PendingIndex{"entries_pending",
                                            "filing_date, type, owner, series_number, finished, priority, "
                                            "duration_word, view_sharing, modify_sharing, assignees, categories, "
                                            "view_users, modify_users, in_basket, in_history",
                                            IsPending};
/// What may be announced after a period is read through this index, which holds the notice that decides it.
inline constexpr CoveringIndex AnnouncedIndex{"entries_announced",
                                              "filing_date, advance_notice, type, owner, series_number, finished, "
                                              "view_sharing, modify_sharing, assignees, categories, view_users, "
                                              "modify_users, in_basket, in_history",
                                              HasNotice};
/// The most days that an entry's advance notice can span.
inline constexpr char NoticeDays[] =
    "(advance_notice >> 2) * CASE advance_notice & 3 WHEN 0 THEN 1 WHEN 1 THEN 7 WHEN 2 THEN 31 ELSE 366 END";

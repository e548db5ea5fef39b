// One sorted list of the entries that a query admits.
#pragma once

#include "engine/query/CollectorKind.h"
#include "engine/query/OXKey.h"
#include "engine/values/WhoCatBitSet.h"
#include "os/Result.h"

#include <QScopeGuard>

#include <memory>
#include <optional>
#include <vector>

class CollectedList;
class KVViewQuery;

/// A collector has no cursor: every step starts from a key, which need not belong to a row. Every call sees the
/// present state of the query and of the database, whichever process changed it.
///
///     const auto held = collector.Open();
///     for (auto key = collector.First(); key; key = collector.NextEntry(*key))
///         ...
class OXEntryCollector {
public:
    /// The query must outlive the collector.
    OXEntryCollector(CollectorKind kind, const KVViewQuery& query);
    ~OXEntryCollector();

    CollectorKind Kind() const;
    const KVViewQuery& Query() const { return m_query; }

    /// Keeps only the rows dated on these days. The cost then follows the range and not the size of the database.
    void SetRange(PackedDateTime firstDay, PackedDateTime lastDay);
    void SetDate(PackedDateTime day) { SetRange(day, day); }
    void ClearRange();

    /// An entry gets a row under each of its assignees or categories; those without any come last. The groups are in
    /// the order of their names when the list is read in the given direction.
    void SetGrouping(Grouping grouping, Direction reading = Direction::Forward);
    Grouping GetGrouping() const;
    /// Empty for the rows that have no group.
    QString GroupName(const OXKey& key) const;

    /// Also lists the schedule items that the user may not view, as busy time, unless a search asks about contents.
    /// For the screen only: reports and exports leave it off.
    void SetShowsBusyTime(bool shows);
    /// Keeps only what is assigned to one of these, directly or through a group; nothing lifts the limit.
    void SetAttendees(std::optional<WhoCatBitSet> attendees);

    /// Brings the list up to date and holds it so while the returned guard lives, which makes a run of steps cheaper
    /// and lets the caller change entries on the way. Holds nest, and take no lock of the file (that is ReadPass).
    [[nodiscard]] auto Open() const
    {
        Refresh();
        ++m_holds;
        return qScopeGuard([this] { --m_holds; });
    }
    /// For a pane's screen: while the returned guard lives, a step of a list not yet counted passes over no more rows
    /// than a step of the count where its window would leave out more (a small group, a list that the rights or a
    /// search narrow), and answers as far as the rows read and counted so far tell, or none where they do not tell
    /// yet (AnsweredShort), rather than count the rest within the call. The revision moves once the count tells more,
    /// so that the screen fills in as the count goes on. Whatever acts on the list steps without it.
    [[nodiscard]] auto ForTheScreen() const
    {
        ++m_screenReads;
        return qScopeGuard([this] { --m_screenReads; });
    }
    /// Whether a step for the screen has answered none where a row may yet lie, since the count last told more.
    bool AnsweredShort() const;
    /// Why the list could not be read; it is then empty.
    Result Status() const;
    /// Moves whenever an entry of the list, or the list itself, has changed: a view redraws only then.
    qint64 Revision() const;
    /// Moves whenever the list is read anew (another search, grouping, order or period; the user's rights, the
    /// member tables or a group's name changed; a failure) rather than patched for the entries changed: its rows may
    /// then have moved with no entry changed.
    qint64 Reading() const;

    /// The row at the key, or else the nearest one in that direction.
    std::optional<OXKey> SeekKey(const OXKey& key, Direction direction = Direction::Forward) const;
    /// The nearest row beyond the key.
    std::optional<OXKey> NextEntry(const OXKey& key, Direction direction = Direction::Forward) const;
    std::optional<OXKey> First() const { return SeekKey(OXKey::Lowest()); }
    std::optional<OXKey> Last() const { return SeekKey(OXKey::Highest(), Direction::Backward); }
    /// Up to `count` rows, starting as SeekKey does.
    std::vector<OXKey> Rows(const OXKey& from, int count, Direction direction = Direction::Forward) const;
    /// A list with endless series needs a range first.
    std::vector<OXKey> AllRows() const;

    /// A list that an index gives in its order shows its first screen before all its rows are read: it is counted as
    /// far as one step goes, and then on in steps by CountOn, or at once by the first of the four calls below that
    /// needs the count. Every other list is counted as it is read.
    bool IsCounted() const;
    /// Counts on for up to a step of rows; returns whether the count is complete.
    bool CountOn() const;
    /// The rows that one step counts.
    void SetCountingStep(int rows);
    /// The most rows of the index that a screen's reading may pass over and leave out, in a grouped list the other
    /// groups' rows, before the list is counted at once instead.
    void SetMostRowsLeftOut(int rows);
    /// The count, or while the list is not yet counted, a guess that does not count.
    int EstimatedCount() const;

    /// Where there is no range, or one of more than a year, these three see only the first day of each series.
    int Count() const;
    /// The number of rows before the key.
    int IndexOfKey(const OXKey& key) const;
    /// A list of one row for each entry without groups, read in order, is counted only as far as the place.
    std::optional<OXKey> KeyAtIndex(int index) const;

    /// A row at about that fraction of the list, from 0 for its first row to 1 for its last, without a count: exact
    /// where the list is counted, or counted as far, and otherwise one of a sample of its rows, near the place.
    std::optional<OXKey> KeyNear(double fraction) const;

    /// The entry's first row, if the list has any.
    std::optional<OXKey> KeyOfEntry(EntryId id) const;
    bool Accepts(EntryId id) const { return KeyOfEntry(id).has_value(); }

private:
    struct Options;

    Options& ChangeOptions();
    CollectedList& Refresh() const;

    const KVViewQuery& m_query;
    std::unique_ptr<Options> m_options;
    std::unique_ptr<CollectedList> m_rows;
    mutable int m_holds = 0;
    mutable int m_screenReads = 0;
};

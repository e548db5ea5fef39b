/*
 * Answers questions about one list, its rows, their order, count and positions, by passing them to
 * a CollectedList. The setters only record options; the next question goes through Refresh, which
 * builds the terms and the period from them and updates the rows before they are asked. While the
 * list is held, Refresh skips that update unless an option has changed.
 */
#include "engine/query/OXEntryCollector.h"

#include "engine/OXDatabase.h"
#include "engine/query/CollectedList.h"

#include <limits>

struct OXEntryCollector::Options {
    // Refresh puts the address of this definition into the terms, so it must outlive the rows' use
    // of it.
    const ListDefinition& list;
    FilterOptions filter;
    std::optional<DayRange> range;
    Grouping grouping = Grouping::None;
    Direction reading = Direction::Forward;
    /// Set after a change of the above, which takes effect even while the list is held.
    bool changed = true;
};

OXEntryCollector::OXEntryCollector(CollectorKind kind, const KVViewQuery& query)
    : m_query(query)
    , m_options(std::make_unique<Options>(Options{ListDefinition::Of(kind)}))
    , m_rows(std::make_unique<CollectedList>())
{
    m_options->filter.folder = m_options->list.folder;
}

// Defined here because the unique_ptr needs the complete Options to delete it, and Options is
// complete only in this source.
OXEntryCollector::~OXEntryCollector() = default;

CollectorKind OXEntryCollector::Kind() const
{
    return m_options->list.kind;
}

// Every setter of an option goes through here, so that Refresh sees the change even while the list
// is held. Setting the same value again counts as a change too.
OXEntryCollector::Options& OXEntryCollector::ChangeOptions()
{
    m_options->changed = true;
    return *m_options;
}

void OXEntryCollector::SetRange(PackedDateTime firstDay, PackedDateTime lastDay)
{
    ChangeOptions().range = DayRange::Of(firstDay, lastDay);
}

void OXEntryCollector::ClearRange()
{
    ChangeOptions().range.reset();
}

void OXEntryCollector::SetGrouping(Grouping grouping, Direction reading)
{
    Options& options = ChangeOptions();
    options.grouping = grouping;
    options.reading = reading;
}

Grouping OXEntryCollector::GetGrouping() const
{
    return m_options->grouping;
}

QString OXEntryCollector::GroupName(const OXKey& key) const
{
    return Refresh().GroupName(key.group);
}

void OXEntryCollector::SetShowsBusyTime(bool shows)
{
    ChangeOptions().filter.showsBusyTime = shows;
}

void OXEntryCollector::SetAttendees(std::optional<WhoCatBitSet> attendees)
{
    ChangeOptions().filter.attendees = attendees;
}

Result OXEntryCollector::Status() const
{
    return Refresh().Status();
}

qint64 OXEntryCollector::Revision() const
{
    return Refresh().Revision();
}

qint64 OXEntryCollector::Reading() const
{
    return Refresh().Reading();
}

std::optional<OXKey> OXEntryCollector::SeekKey(const OXKey& key, Direction direction) const
{
    // Inclusive, so a row at the key itself can be the answer; NextEntry differs only in passing
    // over it.
    return Refresh().Step({.from = key, .direction = direction, .inclusive = true, .soFar = m_screenReads > 0});
}

std::optional<OXKey> OXEntryCollector::NextEntry(const OXKey& key, Direction direction) const
{
    return Refresh().Step({.from = key, .direction = direction, .inclusive = false, .soFar = m_screenReads > 0});
}

bool OXEntryCollector::AnsweredShort() const
{
    return Refresh().AnsweredShort();
}

std::vector<OXKey> OXEntryCollector::Rows(const OXKey& from, int count, Direction direction) const
{
    // Stays alive until the return, as each step below goes through Refresh, which updates the
    // rows again unless m_holds is above zero.
    const auto held = Open();
    std::vector<OXKey> rows;
    while (std::ssize(rows) < count) {
        // The first row may be the one at `from`; each later step starts from the last row taken
        // and excludes it, so no row comes twice.
        const std::optional<OXKey> row = rows.empty() ? SeekKey(from, direction) : NextEntry(rows.back(), direction);
        // The list ended first, so fewer than `count` rows are returned.
        if (!row)
            break;
        rows.push_back(*row);
    }
    return rows;
}

std::vector<OXKey> OXEntryCollector::AllRows() const
{
    // The count is no real bound here: the loop in Rows ends when a step finds no row.
    return Rows(OXKey::Lowest(), std::numeric_limits<int>::max());
}

bool OXEntryCollector::IsCounted() const
{
    return Refresh().IsCounted();
}

bool OXEntryCollector::CountOn() const
{
    return Refresh().CountOn();
}

void OXEntryCollector::SetCountingStep(int rows)
{
    // Goes straight to the rows, without Refresh and without marking the options as changed.
    m_rows->SetCountingStep(rows);
}

void OXEntryCollector::SetMostRowsLeftOut(int rows)
{
    m_rows->SetMostRowsLeftOut(rows);
}

int OXEntryCollector::EstimatedCount() const
{
    return Refresh().EstimatedCount();
}

int OXEntryCollector::Count() const
{
    return static_cast<int>(Refresh().Count());
}

int OXEntryCollector::IndexOfKey(const OXKey& key) const
{
    return static_cast<int>(Refresh().IndexOf(key));
}

std::optional<OXKey> OXEntryCollector::KeyAtIndex(int index) const
{
    // Tested before the cast, which would turn -1 into the largest size_t.
    if (index < 0)
        return std::nullopt;
    return Refresh().At(static_cast<std::size_t>(index));
}

std::optional<OXKey> OXEntryCollector::KeyNear(double fraction) const
{
    return Refresh().Near(fraction);
}

std::optional<OXKey> OXEntryCollector::KeyOfEntry(EntryId id) const
{
    return Refresh().FirstOf(id);
}

CollectedList& OXEntryCollector::Refresh() const
{
    Options& options = *m_options;
    if (m_holds > 0 && !options.changed)
        return *m_rows;

    OXDatabase& database = m_query.Database();
    // Built anew at each update, so that the terms take in the query, the groups and the calendar
    // as they are now, and not only the options.
    ListTerms terms{&options.list, EntryFilter(m_query, options.filter),
                    GroupOrder(database, options.grouping, options.reading), database.Calendar()};
    m_rows->Update(database, std::move(terms), ListPeriod(options.list, options.range));
    // Cleared only after the update, so that a change stays marked until the rows have been given
    // it.
    options.changed = false;
    return *m_rows;
}

// The rows of one collector, kept sorted in memory and patched as entries change.
#pragma once

#include "engine/query/ListReader.h"
#include "engine/query/OXDateIndex.h"

class CollectedRows {
public:
    /// Reads no more than has changed since the last call. After a failure the list is empty, and is read anew.
    void Update(OXDatabase& database, ListTerms terms, const ListPeriod& period);

    Result Status() const { return m_status; }
    qint64 Revision() const { return m_revision; }
    QString GroupName(int group) const { return m_terms->groups.Name(group); }

    /// Where the period expands lazily, these hold only the first row of each series.
    const std::vector<OXKey>& Keys() const { return m_keys; }
    std::optional<OXKey> Step(const KeyStep& step) const;

private:
    Result CatchUp(OXDatabase& database, const std::vector<EntryId>& changed, bool newTerms, bool newPeriod);
    Result ReadSeries(const ListReader& reader);
    Result ReadPeriod(const ListReader& reader);
    Result Patch(const ListReader& reader, const std::vector<EntryId>& changed);
    void SortKeys();
    /// Whether the keys are in order but for their groups, as an index gives the rows of a grouped list.
    bool IsSortedInGroups() const;
    void MoveIntoGroups();
    void NoteChange();

    std::optional<ListTerms> m_terms;
    std::optional<ListPeriod> m_period;
    qint64 m_stamp = 0;
    Result m_status = Result::Ok;
    qint64 m_revision = 0;

    /// Those that meet these days, which reach beyond the period, so that turning a page seldom reads them again.
    std::vector<ListedSeries> m_series;
    DayRange m_seriesDays{PackedDateTime::Latest(), PackedDateTime()}; ///< None until they are read.
    std::vector<OXKey> m_keys;
    OXDateIndex m_occurrences;
};

// Steps through the records of a text file, for the preview of an import.
#pragma once

#include "database/exchange/text/DelimitedText.h"

#include <functional>
#include <vector>

class RecordBrowser {
public:
    /// Nothing when not even one record can be read.
    static std::optional<RecordBrowser> Open(const DelimitedReader& start);

    const QStringList& Record() const { return m_record; }
    bool HasPrevious() const { return m_starts.size() > 1; }
    bool HasNext() const { return !m_next.AtEnd(); }

    /// These stay where they are, and return false, when there is no such record.
    bool Previous();
    bool Next();
    bool FindNext(const std::function<bool(const QStringList&)>& matches);

    /// For each column of this record, the first value that is not empty in the records after it, going round from
    /// the end of the file to its start.
    QStringList Samples() const;

    DelimitedReader Start() const { return m_starts.front(); }

private:
    explicit RecordBrowser(const DelimitedReader& start);

    /// Of every record up to the current one.
    std::vector<DelimitedReader> m_starts;
    DelimitedReader m_next;
    QStringList m_record;
};

/*
 * Walks a delimited file both ways by keeping a reader for the start of each record up to the
 * current one, so that going back means reading again from a kept start.
 */
#include "database/exchange/text/RecordBrowser.h"

RecordBrowser::RecordBrowser(const DelimitedReader& start)
    : m_next(start)
{
}

std::optional<RecordBrowser> RecordBrowser::Open(const DelimitedReader& start)
{
    RecordBrowser browser(start);
    return browser.Next() ? std::optional(browser) : std::nullopt;
}

bool RecordBrowser::Next()
{
    const DelimitedReader start = m_next;
    const Fallible<QStringList> record = m_next.ReadRecord();
    if (!record)
        return false;
    m_starts.push_back(start);
    m_record = *record;
    return true;
}

bool RecordBrowser::Previous()
{
    if (!HasPrevious())
        return false;
    // The last start is the current record's. The one before it is popped as well, because Next()
    // pushes it again when it rereads that record.
    m_starts.pop_back();
    m_next = m_starts.back();
    m_starts.pop_back();
    return Next();
}

bool RecordBrowser::FindNext(const std::function<bool(const QStringList&)>& matches)
{
    // Searches on a copy, so a search without a match leaves this browser where it was.
    RecordBrowser ahead = *this;
    while (ahead.Next()) {
        if (matches(ahead.Record())) {
            *this = std::move(ahead);
            return true;
        }
    }
    return false;
}

QStringList RecordBrowser::Samples() const
{
    QStringList samples(m_record.size());
    // Reads on from the current record first, then from the top of the file, and stops once no
    // column is empty.
    for (DelimitedReader reader : {m_next, Start()}) {
        while (!reader.AtEnd() && samples.contains(QString())) {
            const QStringList record = reader.ReadRecord().ValueOr({});
            for (qsizetype column = 0; column < samples.size(); ++column) {
                if (samples[column].isEmpty())
                    samples[column] = record.value(column);
            }
        }
    }
    return samples;
}

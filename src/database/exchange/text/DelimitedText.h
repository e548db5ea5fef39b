// Reads and writes the records of a delimited text file.
#pragma once

#include "os/Result.h"

#include <QStringList>

enum class Delimiter {
    Comma, ///< Quotes mean nothing.
    Tab,
    CommaAndQuotes,
};

/// Reads UTF-8, with or without its mark, UTF-16 with its mark, or else Windows-1252, up to a DOS end-of-file
/// character. Empty for a file that is not text, which holds a zero byte.
QString DecodeTextFile(const QByteArray& bytes);

/// Nothing when the first line has a single field.
std::optional<Delimiter> GuessDelimiter(QStringView text);

/// Every field in quotes, and CR LF at the end.
QString FormatDelimitedRecord(const QStringList& fields);

/// A place in a text. A copy goes on from the same place by itself.
class DelimitedReader {
public:
    DelimitedReader(QString text, Delimiter delimiter);

    /// Blank lines are no records.
    bool AtEnd() const { return m_position >= m_text.size(); }
    qsizetype Position() const { return m_position; }
    qsizetype Size() const { return m_text.size(); }

    /// NotFound at the end, and Damaged when the text ends inside a field's quotes.
    Fallible<QStringList> ReadRecord();

private:
    std::optional<QString> ReadField();
    std::optional<QString> ReadQuoted();
    QString ReadPlain();
    bool Take(QChar character);
    void SkipLineEnds();

    QString m_text;
    Delimiter m_delimiter;
    QChar m_separator;
    qsizetype m_position = 0;
    qsizetype m_lastFieldCount = 0;
};

// Reads back the compact JSON that JsonWriter writes, a token at a time.
#pragma once

#include <QByteArrayView>
#include <QString>

/// Reads one UTF-8 text in place, without building a document. It takes only what JsonWriter writes and what reads
/// through QJsonDocument in the same way beyond doubt: no white space, no null, integers of up to fifteen digits
/// without a fraction or an exponent, keys without escapes, and strings of well-formed UTF-8 whose escapes stand for
/// characters (no lone surrogate, no noncharacter). On anything else a call returns false and so does every later
/// one, so that the caller may read the text another way.
class JsonReader {
public:
    explicit JsonReader(QByteArrayView text)
        : m_text(text)
    {
    }

    /// Takes the character if it comes next.
    bool Take(char character);
    /// Takes the character, or fails.
    bool Expect(char character);
    /// A key and its colon. The key is a view into the text.
    bool ReadKey(QByteArrayView& key);
    bool ReadString(QString& value);
    bool ReadInteger(qint64& value);
    bool ReadBool(bool& value);
    /// Whether the whole text has been read, and read well.
    bool AtEnd() const { return m_good && m_position == m_text.size(); }
    bool Good() const { return m_good; }
    bool Fail();

    /// Printable ASCII without a backslash: text that JSON holds as it stands, without an escape.
    static bool IsPlain(QByteArrayView bytes);

private:
    /// Where the next quotation mark stands, or the end of the text.
    qsizetype NextQuote() const;
    /// Moves over printable ASCII that needs no escape.
    void SkipPlain();
    char Peek() const { return m_position < m_text.size() ? m_text[m_position] : '\0'; }
    bool ReadEscape(QString& value);
    bool ReadHexUnit(char16_t& unit);
    bool ReadUtf8Character(QString& value);

    QByteArrayView m_text;
    qsizetype m_position = 0;
    bool m_good = true;
};

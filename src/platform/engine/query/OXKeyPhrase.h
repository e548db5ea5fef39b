// The words of a search by word.
#pragma once

#include <QStringList>

/// An entry matches when its text holds all the words, in any order and whatever their case.
class OXKeyPhrase {
public:
    static constexpr int MaxLength = 60;

    /// Refuses a text without a letter or digit, and then changes nothing.
    [[nodiscard]] bool SetText(const QString& text, bool wholeWords);
    void Clear() { *this = {}; }

    bool IsSet() const { return !m_words.isEmpty(); }
    /// As typed.
    const QString& Text() const { return m_text; }
    /// False when the beginning of a word is enough.
    bool WholeWords() const { return m_wholeWords; }
    /// Case-folded UTF-8.
    const QByteArrayList& Words() const { return m_words; }

    /// `foldedText` is case-folded UTF-8, as the database keeps it.
    bool MatchText(QByteArrayView foldedText) const;

    bool operator==(const OXKeyPhrase&) const = default;

private:
    QString m_text;
    QByteArrayList m_words;
    bool m_wholeWords = false;
};

/// The runs of letters and digits in a UTF-8 text.
QByteArrayList SplitWords(QByteArrayView text);

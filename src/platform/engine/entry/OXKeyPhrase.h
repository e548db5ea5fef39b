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

    bool IsSet() const { return !m_patterns.isEmpty(); }
    /// As typed.
    const QString& Text() const { return m_text; }
    /// False when the beginning of a word is enough.
    bool WholeWords() const { return m_wholeWords; }
    QStringList Words() const;

    /// `words` is what SearchWords gives, in UTF-8.
    bool MatchText(QByteArrayView words) const;
    /// What MatchText looks for: the words match when they hold each of these, byte for byte.
    const QByteArrayList& Patterns() const { return m_patterns; }

    bool operator==(const OXKeyPhrase&) const = default;

private:
    QString m_text;
    QByteArrayList m_patterns;
    bool m_wholeWords = false;
};

/// The form in which a text is searched: its runs of letters and digits, case-folded, with a space on either side.
QString SearchWords(const QString& text);

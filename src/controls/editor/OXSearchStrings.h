// The last ten texts searched for, in notes and by the word search. They last as long as the program runs.
#pragma once

#include <QStringList>

class OXSearchStrings {
public:
    static OXSearchStrings& Instance();

    /// Puts the text at the front, unless the front holds it already. Only the front is compared, so a text may stand
    /// twice further down; AddToTop keeps one copy.
    void Add(const QString& text);
    /// Puts the text at the front, taking it from where it stood before.
    void AddToTop(const QString& text);
    /// The most recent first.
    const QStringList& Entries() const { return m_entries; }

private:
    QStringList m_entries;
};

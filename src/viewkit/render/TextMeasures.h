// Widths and cut forms of lines of text, kept from one fill of the panes to the next.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

/// Shaping a line to measure it is the dearest part of filling a pane, and the same lines come back again and
/// again: a step keeps most of them in sight, and a series repeats its text on every day. Only the program's main
/// thread keeps them; any other thread measures each time.
class TextMeasures {
public:
    static int Width(const QFont& font, const QString& text);
    /// The text cut with an ellipsis to fit the width.
    static QString Elided(const QFont& font, const QString& text, int width);

private:
    struct Key {
        QFont font;
        QString text;
        int width = 0;

        bool operator==(const Key& other) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.font, key.text, key.width); }

    static TextMeasures* Kept();
    void Clear();
    void MakeRoom();

    QHash<Key, int> m_widths;
    QHash<Key, QString> m_elided;
};

// Widths and cut forms of lines of text, kept from one fill of the panes to the next.
#pragma once

#include <QCache>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

/// Shaping a line to measure or draw it is the dearest part of filling and painting a pane, and the same lines come
/// back again and again: a step keeps most of them in sight, and a series repeats its text on every day. Only the
/// program's main thread keeps them; any other thread measures each time.
class TextMeasures {
public:
    static int Width(const QFont& font, const QString& text);
    /// The text cut with an ellipsis to fit the width.
    static QString Elided(const QFont& font, const QString& text, int width);
    /// The glyphs of the text, placed once: laying them out costs more than drawing them.
    static QStaticText LaidOut(const QFont& font, const QString& text);

private:
    static constexpr qsizetype KeptLayouts = 4096;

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
    QCache<Key, QStaticText> m_layouts{KeptLayouts};
};

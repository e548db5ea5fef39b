// Widths, cut forms and glyphs of lines of text, kept from one fill of the panes to the next.
#pragma once

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

class QPainter;

/// Shaping a line to measure or draw it is the dearest part of filling and painting a pane, and the same lines come
/// back again and again: a step keeps most of them in sight, and a series repeats its text on every day. A line is
/// shaped once for both: measuring it keeps its glyphs, and drawing it then places them. Only the program's main
/// thread keeps them; any other thread shapes each time.
class TextMeasures {
public:
    static int Width(const QFont& font, const QString& text);
    /// The text cut with an ellipsis to fit the width.
    static QString Elided(const QFont& font, const QString& text, int width);
    /// Draws the text in the painter's pen, its line's top left corner at the point.
    static void Draw(QPainter& painter, QPointF topLeft, const QFont& font, const QString& text);

private:
    static constexpr qsizetype KeptLines = 4096;

    struct Key {
        QFont font;
        QString text;
        int width = 0;

        bool operator==(const Key& other) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.font, key.text, key.width); }

    struct Shaped {
        int width = 0;
        QList<QGlyphRun> glyphs;
    };

    static TextMeasures* Kept();
    static Shaped Shape(const QFont& font, const QString& text);
    static Shaped ShapedLine(const QFont& font, const QString& text);
    void Clear();

    QHash<Key, QString> m_elided;
    QCache<Key, Shaped> m_shaped{KeptLines};
};

// What was drawn into one item, kept so that repainting it needs no database.
#pragma once

#include "viewkit/columns/FieldCode.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <vector>

class QPainter;

class OXTextBuffer {
public:
    /// One line, already cut to its rectangle.
    struct Text {
        FieldCode field;
        QRect rect;
        QString text;
        QFont font;
        QColor color;
    };

    void AppendText(Text text);
    /// `onLight` for an icon on a fixed light colour, which keeps the light palette's ink on any palette.
    void AppendIcon(const QString& name, const QRect& rect, bool onLight = false);

    void Replay(QPainter& painter) const;

    /// The lines that a column shows, joined by line feeds.
    QString ReadString(FieldCode field) const;
    QStringList IconNames() const;

private:
    struct Picture {
        QString name;
        QRect rect;
        bool onLight;
    };

    std::vector<Text> m_texts;
    std::vector<Picture> m_icons;
};

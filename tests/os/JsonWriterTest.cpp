/*
 * Writes JSON with the writer and reads it back with Qt's parser, so that the check rests on the
 * values and not on one way of escaping them. The writer puts in the commas and colons itself; the
 * caller gives a key before each value in an object and closes what it opened.
 */
#include "os/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

TEST(JsonWriter, WhatItWritesReadsBackAsTheSameValues)
{
    const QString texts[] = {
        "",
        "plain",
        "quote \" and backslash \\",
        "line\nbreak\r\ttab\b\f",
        QString::fromUtf16(u"control \u0001\u001f and delete \u007f"),
        QString::fromUtf16(u"accents \u00e9\u00c5, a euro \u20ac and a face \U0001F600"),
    };
    for (const QString& text : texts) {
        JsonWriter json;
        json.BeginObject();
        json.Key(QLatin1StringView("text"));
        json.Value(QStringView(text));
        json.Key(QLatin1StringView("list"));
        json.BeginArray();
        // A double holds whole numbers exactly only up to 2^53, so the limits of 64 bits survive
        // only if they are written as integers.
        json.Value(std::numeric_limits<qint64>::min());
        json.Value(std::numeric_limits<qint64>::max());
        json.Value(true);
        json.Value(0.1);
        json.Encoded("{\"inner\":[]}");
        json.EndArray();
        json.EndObject();

        QJsonParseError error;
        const QJsonObject read = QJsonDocument::fromJson(json.Text(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json.Text().constData();
        EXPECT_EQ(read["text"].toString(), text);
        const QJsonArray list = read["list"].toArray();
        ASSERT_EQ(list.size(), 5);
        EXPECT_EQ(list[0].toInteger(), std::numeric_limits<qint64>::min());
        EXPECT_EQ(list[1].toInteger(), std::numeric_limits<qint64>::max());
        EXPECT_TRUE(list[2].toBool());
        EXPECT_EQ(list[3].toDouble(), 0.1);
        // Already encoded text goes in as it is. Were it written as a string, there would be no
        // "inner" to find.
        EXPECT_TRUE(list[4]["inner"].isArray());
    }
}

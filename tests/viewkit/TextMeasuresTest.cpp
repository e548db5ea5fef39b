/*
 * Compares the kept text measures and glyphs with what Qt gives directly: widths and elided texts
 * with QFontMetrics, drawings with a QStaticText set at the same point. Both sides of a drawing go
 * through Drawn, so they share canvas and pen and their images can be compared whole. Elided texts
 * and drawings are asked for twice, because the first answer and a repeated one must both match.
 */
#include "viewkit/render/TextMeasures.h"

#include <gtest/gtest.h>

#include <functional>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>

namespace {

const QString Line = "Review the quarterly figures with the auditors";

QFont FontOfSize(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// Kept measures must never answer for another font or another room: each is asked twice, after the others.
TEST(TextMeasures, AnswersForEachFontAndRoomApart)
{
    const std::vector<QFont> fonts = {FontOfSize(10), FontOfSize(20)};
    const std::vector<int> rooms = {40, 120};
    // The second round starts only after both fonts have been asked for both rooms. A cache that
    // went by the text alone would by then answer with another pair's value.
    for (int round = 0; round < 2; ++round) {
        for (const QFont& font : fonts) {
            const QFontMetrics metrics(font);
            EXPECT_EQ(TextMeasures::Width(font, Line), metrics.horizontalAdvance(Line)) << font.pixelSize();
            for (const int room : rooms) {
                EXPECT_EQ(TextMeasures::Elided(font, Line, room), metrics.elidedText(Line, Qt::ElideRight, room))
                    << font.pixelSize() << " " << room;
            }
        }
    }
    // Shows that the fonts and rooms chosen really give different answers; if they gave equal
    // ones, a mix-up could pass the loop above.
    EXPECT_NE(TextMeasures::Width(fonts[0], Line), TextMeasures::Width(fonts[1], Line));
    EXPECT_NE(TextMeasures::Elided(fonts[0], Line, rooms[0]), TextMeasures::Elided(fonts[0], Line, rooms[1]));
}

QImage Drawn(const std::function<void(QPainter&)>& draw)
{
    constexpr QSize Size{400, 40};
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::darkBlue);
    draw(painter);
    return image;
}

// The kept glyphs must land where the painter itself would set the text, the first time and from the cache, and the
// width that comes with them must be the font's.
TEST(TextMeasures, DrawsTheGlyphsWhereThePainterWould)
{
    QFont italic = FontOfSize(13);
    italic.setItalic(true);
    QFont bold = FontOfSize(11);
    bold.setBold(true);
    // The texts cover letter pairs that kern, punctuation beyond Latin-1, a right-to-left script
    // and a line separator within the text.
    const QStringList texts = {Line, "AVAWAY To", "Müller & Söhne \u2013 \u201cfine\u201d \u2026",
                               "\u0645\u0631\u062d\u0628\u0627", "Two\u2028lines"};
    const QPoint at(7, 5);
    for (const QFont& font : {FontOfSize(12), italic, bold}) {
        for (const QString& text : texts) {
            QStaticText laidOut(text);
            // Without a fixed format QStaticText guesses whether the text is rich text.
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(QTransform(), font);
            const QImage expected = Drawn([&](QPainter& painter) {
                painter.setFont(font);
                painter.drawStaticText(at, laidOut);
            });
            EXPECT_EQ(TextMeasures::Width(font, text), QFontMetrics(font).horizontalAdvance(text))
                << text.toStdString();
            for (int round = 0; round < 2; ++round) {
                const QImage drawn = Drawn([&](QPainter& painter) { TextMeasures::Draw(painter, at, font, text); });
                EXPECT_EQ(drawn, expected) << text.toStdString() << " " << round;
            }
        }
    }
}

} // namespace

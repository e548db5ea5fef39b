#include "viewkit/render/TextMeasures.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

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
    EXPECT_NE(TextMeasures::Width(fonts[0], Line), TextMeasures::Width(fonts[1], Line));
    EXPECT_NE(TextMeasures::Elided(fonts[0], Line, rooms[0]), TextMeasures::Elided(fonts[0], Line, rooms[1]));
}

} // namespace

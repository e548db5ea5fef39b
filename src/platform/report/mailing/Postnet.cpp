/*
 * Turns a zip code into a pattern of tall and short bars and draws it. PostnetBars checks the text
 * and builds the pattern, which PostnetWidth measures and PrintPostnet draws, so a caller can test
 * the width before it prints.
 */
#include "report/mailing/Postnet.h"

#include "report/Lengths.h"
#include "report/page/ReportPage.h"

#include <QRegularExpression>

#include <string_view>

namespace {

// Indexed by the digit itself, so the order matters. Each digit has two tall bars among five.
constexpr std::string_view DigitBars[] = {"||...", "...||", "..|.|", "..||.", ".|..|",
                                          ".|.|.", ".||..", "|...|", "|..|.", "|.|.."};
constexpr int Base = 10;
// A real divisor keeps the fraction of 45.45; a whole number would let the spacing drift over the
// row.
constexpr qreal BarPitch = UnitsPerInch / 22.0;
constexpr qreal BarWidth = 20;
constexpr qreal ShortBarHeight = 50;

void AppendDigit(std::vector<bool>& bars, int digit)
{
    for (const char bar : DigitBars[digit])
        bars.push_back(bar == '|');
}

} // namespace

std::vector<bool> PostnetBars(const QString& zip)
{
    static const QRegularExpression zipCode("^[0-9]{5}([- ]?[0-9]{4}([- ]?[0-9]{2})?)?$");
    if (!zipCode.match(zip.trimmed()).hasMatch())
        return {};

    // Tall frame bars enclose the digits and one more that brings their sum to a multiple of ten.
    std::vector<bool> bars{true};
    int sum = 0;
    for (const QChar character : zip) {
        if (character.isDigit()) {
            AppendDigit(bars, character.digitValue());
            sum += character.digitValue();
        }
    }
    // The digits 12345 add up to 15, so the extra digit is 5. The outer remainder turns 10 into 0
    // when the sum is already a multiple, which keeps the index inside the table.
    AppendDigit(bars, (Base - sum % Base) % Base);
    bars.push_back(true);
    return bars;
}

qreal PostnetWidth(const std::vector<bool>& bars)
{
    return static_cast<qreal>(bars.size()) * BarPitch;
}

void PrintPostnet(ReportPage& page, QPointF topLeft, const std::vector<bool>& bars)
{
    for (const bool tall : bars) {
        const qreal height = tall ? PostnetHeight : ShortBarHeight;
        // All bars stand on one base line, so a short one starts 75 lower than a tall one.
        page.AddFill({topLeft.x(), topLeft.y() + PostnetHeight - height, BarWidth, height}, Ink::Black);
        topLeft.rx() += BarPitch;
    }
}

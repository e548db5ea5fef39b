/*
 * Raises the first letter of each word, or both letters of a state code, in a text without
 * capitals. Capitalize tests for the state code before it falls back to words, or "tx" would
 * become "Tx".
 */
#include "controls/edits/OXEditCaps.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int StateCodeLength = 2;

bool IsStateCode(const QString& text)
{
    static const QStringList StateCodes =
        QString("AL AK AZ AR AS CA CO CT DE DC FM FL GA GU HI ID IL IN IA KS KY LA ME MH MD MA MI MN MS MO "
                "MT NE NV NH NJ NM NY NC ND MP OH OK OR PW PA PR RI SC SD TN TX UT VT VA VI WA WV WI WY")
            .split(' ');
    // One closing mark is tolerated, so "tx," becomes "TX,".
    const bool hasOneMark = text.size() == StateCodeLength + 1 && !text.back().isLetterOrNumber();
    return StateCodes.contains(hasOneMark ? text.chopped(1) : text, Qt::CaseInsensitive);
}

QString CapitalizeWords(QString text)
{
    bool inWord = false;
    for (QChar& character : text) {
        if (character.isLetter()) {
            if (!inWord)
                character = character.toUpper();
            inWord = true;
        } else if (!character.isDigit() && !character.isMark() && character != '\'') {
            // Spaces, dots and hyphens end a word, but an apostrophe does not: "anna-marie's"
            // becomes "Anna-Marie's".
            inWord = false;
        }
    }
    return text;
}

} // namespace

QString Capitalize(const QString& text, OXEditCaps mode)
{
    if (mode == OXEditCaps::None || std::ranges::any_of(text, [](QChar character) { return character.isUpper(); }))
        return text;
    if (mode == OXEditCaps::WordsOrState && IsStateCode(text))
        return text.toUpper();
    return CapitalizeWords(text);
}

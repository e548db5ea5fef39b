/*
 * Converts between QString and single-byte text with tables for the bytes from 0x80 on. Decode
 * reads the bytes as Latin-1 and then replaces the characters that its table covers; ToWindows1252
 * searches its table for the way back.
 */
#include "os/CodePages.h"

namespace {

constexpr int FirstUpperByte = 0x80;

/// The characters from byte 0x80 on. Bytes beyond a table mean the same as in Latin-1.
constexpr QStringView Windows1252 = u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
constexpr QStringView CodePage437 = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

QString Decode(QByteArrayView bytes, QStringView table)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        const int index = character.unicode() - FirstUpperByte;
        if (index >= 0 && index < table.size())
            character = table[index];
    }
    return text;
}

} // namespace

QString FromWindows1252(QByteArrayView bytes)
{
    return Decode(bytes, Windows1252);
}

QByteArray ToWindows1252(const QString& text)
{
    constexpr char Missing = '?';
    constexpr char16_t LastLatin1 = 0xFF;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const qsizetype index = Windows1252.indexOf(character);
        // U+FFFD fills the places of bytes without a character, so finding it in the table must
        // not yield one of those bytes; it becomes "?" instead.
        const bool inTable = index >= 0 && character != QChar::ReplacementCharacter;
        // The euro sign at index 0 gives 0x80. U+00E9 lies past the 32 entries and keeps its
        // value, while U+0081 becomes "?".
        if (inTable)
            bytes += char(FirstUpperByte + index);
        else if (character.unicode() < FirstUpperByte ||
                 (character.unicode() >= FirstUpperByte + Windows1252.size() && character.unicode() <= LastLatin1))
            bytes += char(character.unicode());
        else
            bytes += Missing;
    }
    return bytes;
}

QString FromCodePage437(QByteArrayView bytes)
{
    return Decode(bytes, CodePage437);
}

#include "os/JsonReader.h"

#include <QChar>

#include <array>
#include <cstring>

namespace {

constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char FirstNonAscii = 0x80;
/// Fifteen decimal digits are exact in a double as well as in an integer, however a reader keeps the number.
constexpr int LongestInteger = 15;
constexpr int HexUnitDigits = 4;
constexpr int HexBase = 16;
constexpr int DecimalBase = 10;
constexpr int ContinuationBits = 6;
constexpr unsigned char ContinuationMask = 0x3F;
constexpr char32_t HighestCharacter = 0x10FFFF;
constexpr char32_t FirstNoncharacterRun = 0xFDD0;
constexpr char32_t LastNoncharacterRun = 0xFDEF;
constexpr char32_t PlaneEndMask = 0xFFFE;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == FirstNonAscii;
}

/// U+FDD0 to U+FDEF and the last two code points of every plane.
bool IsNoncharacter(char32_t character)
{
    return (character >= FirstNoncharacterRun && character <= LastNoncharacterRun) ||
           (character & PlaneEndMask) == PlaneEndMask;
}

/// The shortest and longest second byte that well-formed UTF-8 allows after a lead byte, which rules out overlong
/// forms, surrogates and code points beyond U+10FFFF; the number of bytes that follow the lead byte, or 0 where no
/// character begins with it.
struct LeadByte {
    int following = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
};

LeadByte LeadOf(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return {1};
    if (byte == 0xE0)
        return {2, 0xA0};
    if (byte == 0xED)
        return {2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {2};
    if (byte == 0xF0)
        return {3, 0x90};
    if (byte == 0xF4)
        return {3, 0x80, 0x8F};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {3};
    return {};
}

char ShortUnescape(char escape)
{
    switch (escape) {
    case '"':
        return '"';
    case '\\':
        return '\\';
    case '/':
        return '/';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return 0;
    }
}

/// The value of a hexadecimal digit in either case, or -1.
int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    const char lower = static_cast<char>(digit | 0x20);
    if (lower >= 'a' && lower <= 'f')
        return lower - 'a' + DecimalBase;
    return -1;
}

/// Texts of up to this many bytes are looked up among those read lately before a new string is made of them.
constexpr qsizetype ShortText = 24;
constexpr std::size_t RecentTextSlots = 512;

/// The short plain texts of stored fields repeat from one entry to the next (labels, cities, states, titles), and
/// taking one that was made already costs a fraction of making it again.
QString RecentText(QByteArrayView plain)
{
    constexpr std::size_t SizeWeight = 131;
    constexpr std::size_t FirstWeight = 31;
    constexpr std::size_t MiddleWeight = 7;
    struct Slot {
        std::array<char, ShortText> bytes{};
        qsizetype size = -1;
        QString text;
    };
    if (plain.isEmpty())
        return QString::fromLatin1(plain);
    thread_local std::array<Slot, RecentTextSlots> recent;
    const auto byte = [&](qsizetype index) { return std::size_t{static_cast<unsigned char>(plain[index])}; };
    const std::size_t hash = static_cast<std::size_t>(plain.size()) * SizeWeight + byte(0) * FirstWeight +
                             byte(plain.size() / 2) * MiddleWeight + byte(plain.size() - 1);
    Slot& slot = recent[hash % RecentTextSlots];
    if (slot.size != plain.size() || std::memcmp(slot.bytes.data(), plain.data(), plain.size()) != 0) {
        std::memcpy(slot.bytes.data(), plain.data(), plain.size());
        slot.size = plain.size();
        slot.text = QString::fromLatin1(plain);
    }
    return slot.text;
}

void Append(QString& value, char32_t character)
{
    for (const char16_t unit : QChar::fromUcs4(character))
        value += QChar(unit);
}

} // namespace

bool JsonReader::Fail()
{
    m_good = false;
    return false;
}

bool JsonReader::Take(char character)
{
    if (!m_good || Peek() != character || m_position == m_text.size())
        return false;
    ++m_position;
    return true;
}

bool JsonReader::Expect(char character)
{
    return Take(character) || Fail();
}

bool JsonReader::IsPlain(QByteArrayView bytes)
{
    constexpr unsigned char PrintableCount = FirstNonAscii - FirstPrintable;
    unsigned char outside = 0;
    for (const char byte : bytes) {
        const auto fromPrintable = static_cast<unsigned char>(static_cast<unsigned char>(byte) - FirstPrintable);
        outside |=
            static_cast<unsigned char>(fromPrintable >= PrintableCount) | static_cast<unsigned char>(byte == '\\');
    }
    return outside == 0;
}

qsizetype JsonReader::NextQuote() const
{
    const QByteArrayView rest = m_text.sliced(m_position);
    const auto* quote = static_cast<const char*>(std::memchr(rest.data(), '"', rest.size()));
    return quote ? m_position + (quote - rest.data()) : m_text.size();
}

bool JsonReader::ReadKey(QByteArrayView& key)
{
    if (!Expect('"'))
        return false;
    const qsizetype quote = NextQuote();
    key = m_text.sliced(m_position, quote - m_position);
    if (quote == m_text.size() || !IsPlain(key))
        return Fail();
    m_position = quote + 1;
    return Expect(':');
}

bool JsonReader::ReadString(QString& value)
{
    if (!Expect('"'))
        return false;
    // Most texts are plain ASCII up to their closing quote, and become the string at once.
    const qsizetype quote = NextQuote();
    const QByteArrayView plain = m_text.sliced(m_position, quote - m_position);
    if (quote < m_text.size() && IsPlain(plain)) {
        value = plain.size() <= ShortText ? RecentText(plain) : QString::fromLatin1(plain);
        m_position = quote + 1;
        return true;
    }
    value.clear();
    qsizetype plainStart = m_position;
    SkipPlain();
    while (m_position < m_text.size()) {
        value += QLatin1StringView(m_text.sliced(plainStart, m_position - plainStart));
        const auto byte = static_cast<unsigned char>(m_text[m_position]);
        if (byte == '"') {
            ++m_position;
            return true;
        }
        const bool read = byte == '\\' ? ReadEscape(value) : byte >= FirstNonAscii && ReadUtf8Character(value);
        if (!read)
            return Fail();
        plainStart = m_position;
        SkipPlain();
    }
    return Fail();
}

void JsonReader::SkipPlain()
{
    while (m_position < m_text.size()) {
        const auto byte = static_cast<unsigned char>(m_text[m_position]);
        if (byte < FirstPrintable || byte >= FirstNonAscii || byte == '"' || byte == '\\')
            return;
        ++m_position;
    }
}

bool JsonReader::ReadEscape(QString& value)
{
    ++m_position;
    const char escape = Peek();
    ++m_position;
    if (const char character = ShortUnescape(escape)) {
        value += QLatin1Char(character);
        return true;
    }
    char16_t unit = 0;
    if (escape != 'u' || !ReadHexUnit(unit))
        return false;
    if (QChar::isLowSurrogate(unit))
        return false;
    if (!QChar::isHighSurrogate(unit)) {
        if (IsNoncharacter(unit))
            return false;
        value += QChar(unit);
        return true;
    }
    char16_t low = 0;
    if (!Take('\\') || !Take('u') || !ReadHexUnit(low) || !QChar::isLowSurrogate(low))
        return false;
    const char32_t character = QChar::surrogateToUcs4(unit, low);
    if (IsNoncharacter(character))
        return false;
    Append(value, character);
    return true;
}

bool JsonReader::ReadHexUnit(char16_t& unit)
{
    if (m_text.size() - m_position < HexUnitDigits)
        return false;
    unit = 0;
    for (int digit = 0; digit < HexUnitDigits; ++digit) {
        const int nibble = HexValue(m_text[m_position++]);
        if (nibble < 0)
            return false;
        unit = static_cast<char16_t>(unit * HexBase + nibble);
    }
    return true;
}

bool JsonReader::ReadUtf8Character(QString& value)
{
    const auto lead = static_cast<unsigned char>(m_text[m_position]);
    const LeadByte form = LeadOf(lead);
    if (form.following == 0 || m_text.size() - m_position <= form.following)
        return false;
    const auto second = static_cast<unsigned char>(m_text[m_position + 1]);
    if (second < form.lowest || second > form.highest)
        return false;
    // The lead byte holds 6 - following bits of the character: 5 for two bytes, 4 for three, 3 for four.
    char32_t character = lead & (0x3F >> form.following);
    for (int index = 1; index <= form.following; ++index) {
        const auto byte = static_cast<unsigned char>(m_text[m_position + index]);
        if (!IsContinuation(byte))
            return false;
        character = (character << ContinuationBits) | (byte & ContinuationMask);
    }
    if (character > HighestCharacter || IsNoncharacter(character))
        return false;
    m_position += form.following + 1;
    Append(value, character);
    return true;
}

bool JsonReader::ReadInteger(qint64& value)
{
    if (!m_good)
        return false;
    const bool negative = Take('-');
    const qsizetype start = m_position;
    value = 0;
    while (m_position < m_text.size() && m_text[m_position] >= '0' && m_text[m_position] <= '9') {
        // A longer number is left to the other reader before it can overflow.
        if (m_position - start == LongestInteger)
            return Fail();
        value = value * DecimalBase + (m_text[m_position] - '0');
        ++m_position;
    }
    const qsizetype digits = m_position - start;
    // A leading zero and negative zero are no concern of ours; a fraction or an exponent makes a double.
    const bool plain = digits > 0 && (m_text[start] != '0' || (digits == 1 && !negative));
    const char next = Peek();
    if (!plain || next == '.' || next == 'e' || next == 'E')
        return Fail();
    if (negative)
        value = -value;
    return true;
}

bool JsonReader::ReadBool(bool& value)
{
    if (!m_good)
        return false;
    const QByteArrayView rest = m_text.sliced(m_position);
    for (const bool truth : {true, false}) {
        const QByteArrayView word = truth ? "true" : "false";
        if (rest.startsWith(word)) {
            m_position += word.size();
            value = truth;
            return true;
        }
    }
    return Fail();
}

/*
 * Appends JSON text to one buffer as the calls arrive, with no tree in between. A single flag,
 * m_afterElement, carries the state from call to call: a finished value or container sets it, an
 * opening bracket or a key clears it, and Separate reads it to decide on a comma.
 */
#include "os/JsonWriter.h"

#include <QLocale>

namespace {

constexpr char HexDigits[] = "0123456789abcdef";
constexpr unsigned char FirstPrintable = 0x20;
constexpr int NibbleBits = 4;
constexpr unsigned char NibbleMask = 0xF;

/// The short escapes of JSON, or 0 where a character needs the \u form.
char ShortEscape(char character)
{
    switch (character) {
    case '"':
        return '"';
    case '\\':
        return '\\';
    case '\b':
        return 'b';
    case '\f':
        return 'f';
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    case '\t':
        return 't';
    default:
        return 0;
    }
}

} // namespace

void JsonWriter::BeginObject()
{
    Separate();
    m_text += '{';
    m_afterElement = false;
}

void JsonWriter::EndObject()
{
    m_text += '}';
    // The closed container is itself an element of the one around it, so the flag is set even when
    // it was empty, and no stack of levels is needed.
    m_afterElement = true;
}

void JsonWriter::BeginArray()
{
    Separate();
    m_text += '[';
    m_afterElement = false;
}

void JsonWriter::EndArray()
{
    m_text += ']';
    m_afterElement = true;
}

void JsonWriter::Key(QLatin1StringView key)
{
    Separate();
    Quoted(QByteArrayView(key.data(), key.size()));
    m_text += ':';
    // The value that follows the colon must not get a comma.
    m_afterElement = false;
}

void JsonWriter::Value(qint64 number)
{
    Separate();
    m_text += QByteArray::number(number);
    m_afterElement = true;
}

void JsonWriter::Value(bool truth)
{
    Separate();
    m_text += truth ? "true" : "false";
    m_afterElement = true;
}

void JsonWriter::Value(double number)
{
    Separate();
    // JSON has no infinity and no NaN; QJsonDocument writes null for them too.
    if (qIsFinite(number))
        m_text += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    else
        m_text += "null";
    m_afterElement = true;
}

void JsonWriter::Value(QStringView text)
{
    Separate();
    Quoted(text.toUtf8());
    m_afterElement = true;
}

void JsonWriter::Encoded(QByteArrayView json)
{
    Separate();
    m_text += json;
    m_afterElement = true;
}

void JsonWriter::Separate()
{
    if (m_afterElement)
        m_text += ',';
}

// The bytes of multi-byte UTF-8 characters are all 0x80 and above, so escaping byte by byte is safe.
void JsonWriter::Quoted(QByteArrayView utf8)
{
    m_text += '"';
    for (const char character : utf8) {
        // Where char is signed, a byte of 0x80 or above would be negative and fail the test
        // against 0x20.
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= FirstPrintable && character != '"' && character != '\\') {
            m_text += character;
        } else if (const char escape = ShortEscape(character)) {
            m_text += '\\';
            m_text += escape;
        } else {
            m_text += "\\u00";
            m_text += HexDigits[byte >> NibbleBits];
            m_text += HexDigits[byte & NibbleMask];
        }
    }
    m_text += '"';
}

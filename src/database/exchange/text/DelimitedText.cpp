#include "database/exchange/text/DelimitedText.h"

#include "os/CodePages.h"

#include <QStringDecoder>

namespace {

constexpr QChar Quote = u'"';
constexpr char DosEndOfFile = '\x1A';

constexpr qsizetype Utf16MarkSize = 2;

/// UTF-16 only with its byte order mark: without one, a file of zero bytes here and there is no text.
std::optional<QStringConverter::Encoding> WideEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

/// What an old file may hold after the end-of-file byte that ends its text: more of them, zeros, blanks and line ends.
bool IsEndPadding(char16_t character)
{
    return character == DosEndOfFile || character == u'\0' || character == u' ' || character == u'\t' ||
           character == u'\r' || character == u'\n';
}

char16_t UnitAt(QByteArrayView bytes, qsizetype index)
{
    return static_cast<unsigned char>(bytes[index]);
}

char16_t UnitAt(QStringView text, qsizetype index)
{
    return text[index].unicode();
}

/// DOS ended a text with this byte, and an old file may fill the rest of its last block after it. The byte ends the
/// text only there, where nothing but such padding follows it; anywhere else it is a character of its record.
template <typename Text>
qsizetype EndOfText(Text text)
{
    qsizetype padding = text.size();
    while (padding > 0 && IsEndPadding(UnitAt(text, padding - 1)))
        --padding;
    for (qsizetype index = padding; index < text.size(); ++index) {
        if (UnitAt(text, index) == DosEndOfFile)
            return index;
    }
    return text.size();
}

bool IsLineEnd(QChar character)
{
    return character == u'\n' || character == u'\r';
}

} // namespace

QString DecodeTextFile(const QByteArray& bytes)
{
    QString text;
    if (const std::optional<QStringConverter::Encoding> wide = WideEncoding(bytes)) {
        // Half a character at the end is no text either.
        const QByteArrayView content = QByteArrayView(bytes).sliced(Utf16MarkSize);
        QStringDecoder decoder(*wide, QStringDecoder::Flag::Stateless);
        text = decoder.decode(content);
        if (decoder.hasError() || content.size() % 2 != 0)
            return {};
        text.truncate(EndOfText(QStringView(text)));
    } else {
        const QByteArrayView content = QByteArrayView(bytes).first(EndOfText(QByteArrayView(bytes)));
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(content);
        if (utf8.hasError())
            text = FromWindows1252(content);
    }
    return text.contains(QChar::Null) ? QString() : text;
}

std::optional<Delimiter> GuessDelimiter(QStringView text)
{
    int commas = 0;
    int tabs = 0;
    bool inQuotes = false;
    for (const QChar character : text) {
        inQuotes ^= character == Quote;
        if (inQuotes)
            continue;
        if (IsLineEnd(character))
            break;
        commas += character == u',';
        tabs += character == u'\t';
    }
    if (tabs > 0)
        return Delimiter::Tab;
    if (commas == 0)
        return std::nullopt;
    // Spreadsheets quote only the fields that need it, and the first of those may come late.
    const bool hasQuotes = text.startsWith(Quote) || text.contains(u",\"") || text.contains(u"\n\"");
    return hasQuotes ? Delimiter::CommaAndQuotes : Delimiter::Comma;
}

QString FormatDelimitedRecord(const QStringList& fields)
{
    QStringList escaped = fields;
    return Quote + escaped.replaceInStrings(u"\"", u"\"\"").join(u"\",\"") + Quote + "\r\n";
}

DelimitedReader::DelimitedReader(QString text, Delimiter delimiter)
    : m_text(std::move(text))
    , m_delimiter(delimiter)
    , m_separator(delimiter == Delimiter::Tab ? u'\t' : u',')
{
    SkipLineEnds();
}

Fallible<QStringList> DelimitedReader::ReadRecord()
{
    if (AtEnd())
        return Result::NotFound;
    QStringList fields;
    // The records of a file mostly have as many fields as the one before.
    fields.reserve(m_lastFieldCount);
    do {
        std::optional<QString> field = ReadField();
        if (!field)
            return Result::Damaged;
        fields.append(std::move(*field));
    } while (Take(m_separator));
    SkipLineEnds();
    m_lastFieldCount = fields.size();
    return fields;
}

std::optional<QString> DelimitedReader::ReadField()
{
    const qsizetype start = m_position;
    if (m_delimiter == Delimiter::Comma || !Take(Quote))
        return ReadPlain();

    const std::optional<QString> quoted = ReadQuoted();
    const QString rest = ReadPlain();
    // Some programs quote nothing between tabs, so there a quote may simply be part of the text.
    if (m_delimiter == Delimiter::Tab && (!quoted || !rest.isEmpty())) {
        m_position = start;
        return ReadPlain();
    }
    return quoted ? std::optional(*quoted + rest) : std::nullopt;
}

std::optional<QString> DelimitedReader::ReadQuoted()
{
    QString field;
    for (qsizetype end = 0; (end = m_text.indexOf(Quote, m_position)) >= 0; field += Quote) {
        field += QStringView(m_text).sliced(m_position, end - m_position);
        m_position = end + 1;
        if (!Take(Quote))
            return field;
    }
    m_position = m_text.size();
    return std::nullopt;
}

QString DelimitedReader::ReadPlain()
{
    const qsizetype start = m_position;
    while (!AtEnd() && m_text.at(m_position) != m_separator && !IsLineEnd(m_text.at(m_position)))
        ++m_position;
    return m_text.sliced(start, m_position - start);
}

bool DelimitedReader::Take(QChar character)
{
    const bool found = !AtEnd() && m_text.at(m_position) == character;
    m_position += found;
    return found;
}

void DelimitedReader::SkipLineEnds()
{
    while (!AtEnd() && IsLineEnd(m_text.at(m_position)))
        ++m_position;
}

/*
 * Decodes numbers and texts from a byte view; the readers go through Byte() or Bytes(), whose
 * range checks keep them within it.
 */
#include "database/translate/ByteRecord.h"

#include "os/CodePages.h"

#include <climits>

bool ByteRecord::Holds(qint64 offset, qint64 size) const
{
    return offset >= 0 && size >= 0 && offset + size <= Size();
}

QByteArrayView ByteRecord::Bytes(qint64 offset, qint64 size) const
{
    if (offset < 0 || size <= 0 || offset >= Size())
        return {};
    // With 10 bytes, offset 8 and size 5 give the last 2.
    return m_bytes.sliced(offset, std::min(size, Size() - offset));
}

std::vector<ByteRecord> ByteRecord::Records(qint64 offset, qint64 size) const
{
    std::vector<ByteRecord> records;
    // An incomplete record at the end is left out.
    for (; Holds(offset, size); offset += size)
        records.push_back(Part(offset, size));
    return records;
}

int ByteRecord::Byte(qint64 offset) const
{
    // Without the cast, 0xFF could come out as -1.
    return Holds(offset, 1) ? static_cast<uchar>(m_bytes[offset]) : 0;
}

int ByteRecord::Word(qint64 offset) const
{
    return Byte(offset) | Byte(offset + 1) << CHAR_BIT;
}

qint64 ByteRecord::DoubleWord(qint64 offset) const
{
    // Widened before the shift, so a high word from 0x8000 up stays positive.
    return Word(offset) | qint64(Word(offset + 2)) << (2 * CHAR_BIT);
}

int ByteRecord::BigEndianWord(qint64 offset) const
{
    return Byte(offset) << CHAR_BIT | Byte(offset + 1);
}

QString ByteRecord::Text(qint64 offset, qint64 size) const
{
    return FromWindows1252(Bytes(offset, size)).section(QChar::Null, 0, 0);
}

QString ByteRecord::CountedText(qint64 offset, int width) const
{
    // A length byte of 200 in a field of width 10 yields at most 9 characters.
    return Text(offset + 1, std::min(Byte(offset), width - 1));
}

QString WithoutTrailingBlanks(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// Builds the bytes of a file of the older products, for the seeds of their readers.
#pragma once

#include <QByteArray>

struct OldBytes {
    explicit OldBytes(qsizetype size = 0)
        : bytes(size, '\0')
    {
    }

    OldBytes& Put(qsizetype offset, const QByteArray& value)
    {
        bytes = bytes.leftJustified(offset + value.size(), '\0').replace(offset, value.size(), value);
        return *this;
    }
    OldBytes& Byte(qsizetype offset, int value) { return Put(offset, QByteArray(1, static_cast<char>(value))); }
    OldBytes& Word(qsizetype offset, int value) { return Byte(offset, value).Byte(offset + 1, value >> 8); }
    OldBytes& Long(qsizetype offset, quint32 value) { return Word(offset, value).Word(offset + 2, value >> 16); }
    OldBytes& Counted(qsizetype offset, const QByteArray& text)
    {
        return Byte(offset, text.size()).Put(offset + 1, text);
    }
    OldBytes& Append(const OldBytes& record) { return Put(bytes.size(), record.bytes); }

    QByteArray bytes;
};

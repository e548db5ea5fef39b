// Builds the bytes of a file laid out by offsets, such as the files of the older products.
#pragma once

#include <QByteArray>

/// `Self` is the type that the setters give back, so that a file type of its own can add steps to the chain.
template <typename Self>
struct ByteLayout {
    explicit ByteLayout(qsizetype size = 0)
        : bytes(size, '\0')
    {
    }

    Self& Put(qsizetype offset, const QByteArray& value)
    {
        bytes = bytes.leftJustified(offset + value.size(), '\0').replace(offset, value.size(), value);
        return static_cast<Self&>(*this);
    }
    Self& Byte(qsizetype offset, int value) { return Put(offset, QByteArray(1, static_cast<char>(value))); }
    Self& Word(qsizetype offset, int value) { return Byte(offset, value).Byte(offset + 1, value >> 8); }
    Self& Long(qsizetype offset, quint32 value) { return Word(offset, value).Word(offset + 2, value >> 16); }
    Self& Counted(qsizetype offset, const QByteArray& text) { return Byte(offset, text.size()).Put(offset + 1, text); }
    Self& Append(const ByteLayout& record) { return Put(bytes.size(), record.bytes); }

    QByteArray bytes;
};

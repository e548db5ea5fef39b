// Reads numbers and texts out of an untrusted file. Whatever lies beyond its end reads as zero or as empty.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

/// A view: the bytes must outlive it.
class ByteRecord {
public:
    explicit ByteRecord(QByteArrayView bytes = {})
        : m_bytes(bytes)
    {
    }

    qint64 Size() const { return m_bytes.size(); }
    bool Holds(qint64 offset, qint64 size) const;
    QByteArrayView Bytes(qint64 offset, qint64 size) const;
    ByteRecord Part(qint64 offset, qint64 size) const { return ByteRecord(Bytes(offset, size)); }
    /// The whole records of that size from `offset` on.
    std::vector<ByteRecord> Records(qint64 offset, qint64 size) const;

    int Byte(qint64 offset) const;
    /// Low byte first.
    int Word(qint64 offset) const;
    qint64 DoubleWord(qint64 offset) const;
    int BigEndianWord(qint64 offset) const;

    /// Windows-1252 text.
    QString Text(qint64 offset, qint64 size) const;
    /// A length byte and that many characters, in a field whose width includes the length byte.
    QString CountedText(qint64 offset, int width) const;

private:
    QByteArrayView m_bytes;
};

QString WithoutTrailingBlanks(QString text);

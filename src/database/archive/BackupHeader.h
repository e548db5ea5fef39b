// The layout of an archive: a BackupHeader, and then for each file a BackupMemberHeader and its imploded bytes.
#pragma once

#include "os/PackedDateTime.h"

#include <QByteArray>

/// Text fields of fixed sizes: the identification, the name, the count, the date, the time and a reserve.
struct BackupHeader {
    static constexpr int Size = 896;

    /// The database's name, without directory and extension.
    QString mainName;
    int memberCount = 0;

    QByteArray Encode(PackedDateTime written) const;

    /// Nothing for a foreign or truncated header; `problem` then holds the message for the user.
    static std::optional<BackupHeader> Decode(QByteArrayView bytes, QString& problem);
};

/// Two little-endian numbers and a text field.
struct BackupMemberHeader {
    static constexpr int Size = 523;

    quint32 compressedLength = 0;
    /// Of the expanded bytes.
    quint32 crc = 0;
    /// With its extension, but without a directory.
    QString fileName;

    QByteArray Encode() const;
    static std::optional<BackupMemberHeader> Decode(QByteArrayView bytes);
};

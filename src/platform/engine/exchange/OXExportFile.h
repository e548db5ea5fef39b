// The frame of an export or archive file: a signature, a line for each entry, a line of names, and a checksum.
#pragma once

#include "engine/exchange/NameDirectory.h"

#include <QCryptographicHash>

class QFileDevice;
struct ExportedEntry;

/// Writes one. docs/exchange-formats.md describes it.
class OXExportFile {
public:
    explicit OXExportFile(QFileDevice& file);

    Result Begin();
    Result Add(const ExportedEntry& entry);
    Result Finish(const NameDirectory& names);

private:
    Result WriteLine(QByteArray line);

    QFileDevice& m_file;
    QCryptographicHash m_checksum{QCryptographicHash::Sha256};
};

/// The parts of one that was read.
struct ExportFileContent {
    /// For ExportedEntry::Decode.
    QByteArrayList entries;
    NameDirectory names;

    /// Gives NewerVersion, or Damaged for anything that is not a whole and unchanged export file.
    static Fallible<ExportFileContent> Parse(const QByteArray& bytes);
};

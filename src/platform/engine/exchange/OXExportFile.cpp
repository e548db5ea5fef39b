/*
 * Writes and reads the line-based frame around exported entries. Begin, any number of Add calls
 * and then Finish must run in that order, since they share one running checksum; Parse takes the
 * lines off again from the end.
 */
#include "engine/exchange/OXExportFile.h"

#include "engine/exchange/ExportedEntry.h"
#include "os/Files.h"

#include <QFileDevice>
#include <QJsonDocument>

namespace {

constexpr QByteArrayView Signature = "Kelvane Organizer export ";
constexpr int Version = 1;
constexpr QByteArrayView ChecksumLabel = "SHA-256 ";
/// The signature, the names and the checksum.
constexpr int FrameLines = 3;

QByteArray ChecksumLine(const QCryptographicHash& checksum)
{
    return ChecksumLabel.toByteArray() + checksum.result().toHex();
}

} // namespace

OXExportFile::OXExportFile(QFileDevice& file)
    : m_file(file)
{
}

Result OXExportFile::Begin()
{
    return WriteLine(Signature.toByteArray() + QByteArray::number(Version));
}

Result OXExportFile::Add(const ExportedEntry& entry)
{
    return WriteLine(entry.Encode());
}

Result OXExportFile::Finish(const NameDirectory& names)
{
    KV_TRY(WriteLine(QJsonDocument(names.ToJson()).toJson(QJsonDocument::Compact)));
    // The checksum is computed before WriteLine adds this line to it, so it covers all lines but
    // its own.
    return WriteLine(ChecksumLine(m_checksum));
}

Result OXExportFile::WriteLine(QByteArray line)
{
    // The line end is left out of the checksum, so a file with changed line ends still matches.
    m_checksum.addData(line);
    line.append('\n');
    return m_file.write(line) == line.size() ? Result::Ok : FileFailure(m_file);
}

Fallible<ExportFileContent> ExportFileContent::Parse(const QByteArray& bytes)
{
    if (!bytes.startsWith(Signature))
        return Result::Damaged;
    // Mail programs may change the line ends of an attachment.
    QByteArrayList lines = bytes.trimmed().replace("\r\n", "\n").split('\n');
    // Tested before the number of lines, so that a newer file with another frame is still reported
    // as newer.
    if (lines.first().sliced(std::min(Signature.size(), lines.first().size())).toInt() > Version)
        return Result::NewerVersion;
    if (lines.size() < FrameLines)
        return Result::Damaged;

    const QByteArray checksumLine = lines.takeLast();
    QCryptographicHash checksum(QCryptographicHash::Sha256);
    for (const QByteArray& line : std::as_const(lines))
        checksum.addData(line);
    // The names line is taken off only after it has been hashed.
    const QJsonDocument names = QJsonDocument::fromJson(lines.takeLast());
    if (checksumLine != ChecksumLine(checksum) || !names.isObject())
        return Result::Damaged;
    lines.removeFirst();
    return ExportFileContent{std::move(lines), NameDirectory::FromJson(names.object())};
}

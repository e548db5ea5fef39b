/*
 * Converts the archive's headers to and from fixed-size byte records. Encoding and decoding share
 * one table of fields, so changing an offset or a size makes existing archives unreadable. Encode
 * joins the padded fields in order, while Decode looks each one up by its offset and checks the
 * length before it does.
 */
#include "database/archive/BackupHeader.h"

#include <QtEndian>

namespace {

constexpr char Identification[] = "KVO V2.1 - PKWARE DCL V1.11 - 1995";
constexpr int BaseYear = 1900;

struct Field {
    int offset;
    int size;
    const char* readFailure = nullptr;
};

// Each offset is the sum of the sizes before it, up to 640 + 256 = 896, the Size of the header.
// Encode only concatenates, so a gap or another order here would no longer match what it writes.
constexpr Field IdentificationField{0, 100, "Cannot read the file id"};
constexpr Field NameField{100, 515, "Failed to read the main file name"};
constexpr Field CountField{615, 5, "Failed to read the number of files"};
constexpr Field DateField{620, 10, "Failed to read the date of the\nbackup file"};
constexpr Field TimeField{630, 10, "Failed to read the time of the\nbackup file"};
constexpr Field ReserveField{640, 256, "Failed to read the resrve file section"};

constexpr int LengthOffset = 0;
constexpr int CrcOffset = 4;
// The name follows two four-byte numbers, and 8 + 515 gives the Size of 523.
constexpr Field MemberNameField{8, 515};

/// The text, a zero byte, and the padding up to the size of the field.
QByteArray Padded(const QByteArray& text, Field field, char padding = '\0')
{
    // Cutting to one less than the size leaves room for the zero byte. In the five-byte count
    // field, "12" becomes two digits, a zero and two bytes of padding.
    return (text.left(field.size - 1) + '\0').leftJustified(field.size, padding);
}

QString TextOf(QByteArrayView bytes, Field field)
{
    // The field must lie within the bytes, so callers check the length first.
    const QByteArrayView content = bytes.sliced(field.offset, field.size);
    return QString::fromUtf8(content.data(), qstrnlen(content.data(), content.size()));
}

} // namespace

QByteArray BackupHeader::Encode(PackedDateTime written) const
{
    // The year is a plain difference, not two digits: 7 March 2024 gives "3-7-124". Even
    // "12-31-124" fits the ten bytes with its zero.
    const QString date = QString("%1-%2-%3").arg(written.Month()).arg(written.Day()).arg(written.Year() - BaseYear);
    return Padded(Identification, IdentificationField) + Padded(mainName.toUtf8(), NameField) +
           Padded(QByteArray::number(memberCount), CountField) + Padded(date.toLatin1(), DateField) +
           Padded(QByteArray::number(written.Minute()), TimeField, ' ') + QByteArray(ReserveField.size, ' ');
}

std::optional<BackupHeader> BackupHeader::Decode(QByteArrayView bytes, QString& problem)
{
    // Checked before the lengths, so a foreign file is called wrong and not truncated. One under
    // 100 bytes skips this and fails on the file id below.
    if (bytes.size() >= IdentificationField.size && TextOf(bytes, IdentificationField) != Identification) {
        problem = "Wrong file. Verification failed";
        return std::nullopt;
    }
    // The fields come in order of offset, so the message names the first one cut off: 618 bytes
    // fail at the count, which needs 620.
    for (const Field field : {IdentificationField, NameField, CountField, DateField, TimeField, ReserveField}) {
        if (bytes.size() < field.offset + field.size) {
            problem = field.readFailure;
            return std::nullopt;
        }
    }
    // toInt gives 0 for text that is no number, so the next test refuses that along with zero and
    // negative counts.
    const int memberCount = TextOf(bytes, CountField).toInt();
    if (memberCount <= 0) {
        problem = CountField.readFailure;
        return std::nullopt;
    }
    return BackupHeader{TextOf(bytes, NameField), memberCount};
}

QByteArray BackupMemberHeader::Encode() const
{
    QByteArray numbers(MemberNameField.offset, '\0');
    qToLittleEndian(compressedLength, numbers.data() + LengthOffset);
    qToLittleEndian(crc, numbers.data() + CrcOffset);
    return numbers + Padded(fileName.toUtf8(), MemberNameField);
}

std::optional<BackupMemberHeader> BackupMemberHeader::Decode(QByteArrayView bytes)
{
    // This one check covers all three reads below.
    if (bytes.size() < Size)
        return std::nullopt;
    return BackupMemberHeader{qFromLittleEndian<quint32>(bytes.data() + LengthOffset),
                              qFromLittleEndian<quint32>(bytes.data() + CrcOffset), TextOf(bytes, MemberNameField)};
}

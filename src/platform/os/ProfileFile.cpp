/*
 * Reads and writes single values of an INI file without keeping its content in memory: each call
 * reads the file afresh, splits it into lines and has Locate find the section and key. Reading
 * takes the value from the line found, while writing changes or adds that line and stores the
 * whole text again.
 */
#include "os/ProfileFile.h"

#include "os/Files.h"
#include "os/Paths.h"

#include <QStringList>

namespace {

/// Line numbers, or -1 for what the file lacks.
struct Location {
    qsizetype sectionLine = -1;
    qsizetype keyLine = -1;
};

QStringList SplitLines(const QByteArray& content)
{
    QStringList lines = QString::fromUtf8(content).split('\n');
    // Text that ends in a line break splits into one empty piece too many: "a=1\n" gives "a=1" and
    // "". Empty content gives no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool IsSameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

Location Locate(const QStringList& lines, const QString& section, const QString& key)
{
    Location location;
    bool inSection = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        if (line.startsWith('[')) {
            inSection = IsSameName(line.mid(1).section(']', 0, 0), section);
            // A section that appears twice leaves its last header here, unless the key was found
            // before that.
            if (inSection)
                location.sectionLine = index;
        } else if (inSection && line.contains('=') && IsSameName(line.section('=', 0, 0), key)) {
            location.keyLine = index;
            break;
        }
    }
    return location;
}

} // namespace

ProfileFile::ProfileFile(QString path)
    : m_path(std::move(path))
{
}

ProfileFile ProfileFile::System()
{
    return ProfileFile(Paths::ConfigDirectory() + "/profile.ini");
}

ProfileFile ProfileFile::Private()
{
    return ProfileFile(Paths::ConfigDirectory() + "/kelvane.ini");
}

QString ProfileFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const QStringList lines = SplitLines(ReadFile(m_path).ValueOr({}));
    const Location location = Locate(lines, section, key);
    // Only the first '=' separates, so "a=b=c" yields "b=c". A key with nothing after the '='
    // yields an empty string, not the fallback.
    return location.keyLine < 0 ? fallback : lines[location.keyLine].section('=', 1).trimmed();
}

int ProfileFile::ReadInt(const QString& section, const QString& key, int fallback) const
{
    bool isNumber = false;
    const int value = ReadString(section, key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

Result ProfileFile::WriteString(const QString& section, const QString& key, const QString& value) const
{
    if (value.contains('\n'))
        return Result::InvalidArgument;
    const Fallible<QByteArray> content = ReadFile(m_path);
    // A missing file counts as empty and is created below. Any other read failure must stop here,
    // or the write would replace the existing lines with this one entry.
    if (!content && content.Status() != Result::FileNotFound)
        return content.Status();

    QStringList lines = SplitLines(content.ValueOr({}));
    const Location location = Locate(lines, section, key);
    const QString line = key + '=' + value;
    if (location.keyLine >= 0 && lines[location.keyLine] == line)
        return Result::Ok;

    if (location.keyLine >= 0)
        lines[location.keyLine] = line;
    else if (location.sectionLine >= 0)
        lines.insert(location.sectionLine + 1, line);
    else
        lines << '[' + section + ']' << line;
    return WriteFile(m_path, (lines.join('\n') + '\n').toUtf8(), FileAccess::OwnerOnly);
}

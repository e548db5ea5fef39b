/*
 * Turns the text of a settings file into a tree of named sections and back. Parse goes line by
 * line: a heading picks or adds the section that the following lines belong to, and
 * ParseAssignment stores each of them as a key or a list item. ToText walks the tree through
 * AppendTo. Names are percent-encoded, but values only where plain text would not survive, so that
 * Parse can read back what ToText writes.
 */
#include "engine/settings/SettingsSection.h"

#include <QUrl>

#include <algorithm>

namespace {

constexpr QChar PathSeparator = u'/';
/// Only values behind this mark are decoded, so backslashes and percent signs in a hand-written file stay as they are.
constexpr QStringView EncodedMark = u"@encoded:";
/// Far deeper than any section that the program keeps. A hand-edited heading below it is skipped with its lines: a
/// section in memory holds its sub-sections, and a heading of thousands of levels would not fit on the stack.
constexpr qsizetype DeepestSection = 16;

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Encode(const QString& text)
{
    // Reading trims, so a text with spaces at its ends has all its spaces encoded: " a" becomes
    // %20a. Otherwise the listed characters stay readable. A slash, equals sign or bracket is
    // encoded in both cases and is not taken for syntax: A/B becomes A%2FB.
    const QByteArray readable = text == text.trimmed() ? " :,()&'" : "";
    return QString::fromLatin1(QUrl::toPercentEncoding(text, readable));
}

QString Decode(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString EncodeValue(const QString& value)
{
    const bool hasControls = std::ranges::any_of(value, [](QChar character) { return character < u' '; });
    // A line break would split the value over two lines, trimming would lose spaces at its ends,
    // and a plain value that begins with the mark would be decoded when read.
    if (hasControls || value != value.trimmed() || value.startsWith(EncodedMark))
        return EncodedMark.toString() + Encode(value);
    return value;
}

QString DecodeValue(const QString& value)
{
    return value.startsWith(EncodedMark) ? Decode(value.mid(EncodedMark.size())) : value;
}

QStringList ParseHeading(const QString& line)
{
    QStringList path;
    // The split comes before the decoding, so that an encoded slash stays within its name.
    for (const QString& name : line.mid(1).section(u']', 0, 0).split(PathSeparator))
        path.append(Decode(name.trimmed()));
    return path;
}

} // namespace

SettingsSection SettingsSection::Parse(const QString& text)
{
    SettingsSection root;
    // Adding a section can move others in memory, so each heading sets this pointer anew and it
    // must not be kept across one.
    SettingsSection* current = &root;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'[')) {
            const QStringList path = ParseHeading(line);
            current = path.size() <= DeepestSection ? &root.FindOrAdd(path) : nullptr;
        } else if (current && line.contains(u'=') && !line.startsWith(u';')) {
            current->ParseAssignment(line);
        }
    }
    return root;
}

void SettingsSection::ParseAssignment(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    const QString value = DecodeValue(line.mid(equals + 1).trimmed());
    // Only the first equals sign divides the line: k=a=b sets k to a=b, and =a=b adds the item
    // a=b.
    if (equals == 0)
        AppendItem(value);
    else
        SetValue(Decode(line.left(equals).trimmed()), value);
}

QString SettingsSection::ToText() const
{
    QString text;
    AppendTo(text, {});
    return text;
}

void SettingsSection::AppendTo(QString& text, const QString& heading) const
{
    // Keys and items come before the sub-sections, since a line below a child's heading would be
    // read as the child's.
    for (const Key& key : m_keys)
        text += Encode(key.name) + u'=' + EncodeValue(key.value) + u'\n';
    for (const QString& item : m_items)
        text += u'=' + EncodeValue(item) + u'\n';
    for (const SettingsSection& child : m_children) {
        const QString childHeading = heading + Encode(child.m_name);
        text += (text.isEmpty() ? "[" : "\n[") + childHeading + "]\n";
        child.AppendTo(text, childHeading + PathSeparator);
    }
}

template <typename Section>
Section* SettingsSection::ChildOf(Section& parent, const QString& name)
{
    const auto found = std::ranges::find_if(parent.m_children,
                                            [&](const SettingsSection& child) { return SameName(child.m_name, name); });
    return found != parent.m_children.end() ? &*found : nullptr;
}

const SettingsSection* SettingsSection::Find(const QStringList& path) const
{
    const SettingsSection* section = this;
    for (const QString& name : path) {
        section = ChildOf(*section, name);
        if (!section)
            return nullptr;
    }
    return section;
}

SettingsSection& SettingsSection::FindOrAdd(const QStringList& path)
{
    SettingsSection* section = this;
    for (const QString& name : path) {
        SettingsSection* child = ChildOf(*section, name);
        if (!child) {
            // This can move the other children of the section, so a reference from an earlier call
            // may no longer be valid.
            child = &section->m_children.emplace_back();
            child->m_name = name;
        }
        section = child;
    }
    return *section;
}

void SettingsSection::Remove(const QStringList& path)
{
    // Find comes first because FindOrAdd would create the parents of a path that does not exist.
    // An empty path removes nothing.
    if (path.isEmpty() || !Find(path))
        return;
    SettingsSection& parent = FindOrAdd(path.first(path.size() - 1));
    std::erase_if(parent.m_children, [&](const SettingsSection& child) { return SameName(child.m_name, path.last()); });
}

QStringList SettingsSection::SubsectionNames() const
{
    QStringList names;
    for (const SettingsSection& child : m_children)
        names.append(child.m_name);
    return names;
}

std::optional<QString> SettingsSection::Value(const QString& key) const
{
    for (const Key& candidate : m_keys) {
        if (SameName(candidate.name, key))
            return candidate.value;
    }
    // Differs from an empty text, which is the value of a key with nothing after its equals sign.
    return std::nullopt;
}

void SettingsSection::SetValue(const QString& key, const QString& value)
{
    const auto found = std::ranges::find_if(m_keys, [&](const Key& other) { return SameName(other.name, key); });
    // An existing key keeps its place and its first spelling, so of duplicate lines in a file the
    // last value wins.
    if (found != m_keys.end())
        found->value = value;
    else if (!key.isEmpty()) // A line without a key would read back as a list item.
        m_keys.push_back({key, value});
}

void SettingsSection::RemoveKey(const QString& key)
{
    std::erase_if(m_keys, [&](const Key& other) { return SameName(other.name, key); });
}

QStringList SettingsSection::KeyNames() const
{
    QStringList names;
    for (const Key& key : m_keys)
        names.append(key.name);
    return names;
}

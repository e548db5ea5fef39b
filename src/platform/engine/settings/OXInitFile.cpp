/*
 * Keeps a settings file in memory as a tree of sections and lets a cursor read and change it.
 * Every change is a function on the root: Apply runs it on the tree at once, so that reads see it,
 * and queues it. Commit reads the file afresh, replays the queue in order and writes the result,
 * and the destructor commits what is left. The path in m_position decides which section the reads
 * and writes of keys and items go to.
 */
#include "engine/settings/OXInitFile.h"

#include "os/Files.h"
#include "os/Paths.h"

#include <QRandomGenerator>
#include <QStringDecoder>

#include <mutex>

namespace {

/// Held from the reading of the file to the writing of it by each Commit, so that two cursors that commit at once, one
/// of them on a thread that writes the file aside, each keep what the other stored.
std::mutex Committing;

QString DecodeText(const QByteArray& bytes)
{
    // Bytes that are not valid UTF-8 are read as Latin-1, which has a character for every byte, so
    // such a file still loads.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

Fallible<SettingsSection> ReadSettings(const QString& path)
{
    const Fallible<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        return bytes.Status();
    return SettingsSection::Parse(DecodeText(*bytes));
}

} // namespace

OXInitFile::OXInitFile()
    : OXInitFile(SettingsFileName())
{
}

OXInitFile::OXInitFile(QString path)
    : m_path(std::move(path))
{
    Reload();
}

OXInitFile::~OXInitFile()
{
    // A destructor cannot return the result, so a failure is only logged. Call Commit directly
    // where it matters.
    if (const Result result = Commit(); result != Result::Ok)
        qWarning("%s: %s", qPrintable(m_path), qPrintable(DescribeResult(result)));
}

QString OXInitFile::SettingsFileName()
{
    return Paths::ConfigDirectory() + "/settings.ini";
}

QString OXInitFile::NewSubsectionName(const QString& prefix)
{
    // Random, because a counter would not see the names that other cursors have yet to commit.
    constexpr int Base = 36;
    // Base 36 uses digits and one case of letters, so different numbers give names that differ
    // even when case is ignored.
    return prefix + u'-' + QString::number(QRandomGenerator::global()->generate64(), Base);
}

bool OXInitFile::SelectSection(const QString& name)
{
    // The position moves even when the section is missing, so a later write adds it.
    m_position = {name};
    return m_root.Find(m_position) != nullptr;
}

void OXInitFile::CreateSection(const QString& name)
{
    m_position.clear();
    CreateSubsection(name);
}

void OXInitFile::DeleteSection(const QString& name)
{
    Apply([name](SettingsSection& root) { root.Remove({name}); });
}

bool OXInitFile::SelectSubsection(const QString& name)
{
    if (!CurrentSection().Find({name}))
        return false;
    m_position.append(name);
    return true;
}

void OXInitFile::CreateSubsection(const QString& name)
{
    m_position.append(name);
    Apply([path = m_position](SettingsSection& root) { root.FindOrAdd(path); });
}

void OXInitFile::DeleteSubsection(const QString& name)
{
    Apply([path = m_position + QStringList{name}](SettingsSection& root) { root.Remove(path); });
}

void OXInitFile::SelectParent()
{
    if (!m_position.isEmpty())
        m_position.removeLast();
}

QStringList OXInitFile::SubsectionNames() const
{
    return CurrentSection().SubsectionNames();
}

std::optional<bool> OXInitFile::ReadBool(const QString& key) const
{
    const std::optional<qint64> number = ReadLong(key);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<int> OXInitFile::ReadShort(const QString& key) const
{
    const std::optional<qint64> number = ReadLong(key);
    // A number outside the range of int counts as no value instead of being cut.
    if (!number || !std::in_range<int>(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<qint64> OXInitFile::ReadLong(const QString& key) const
{
    bool isNumber = false;
    // A missing key becomes an empty text, which fails to convert like any other text that is no
    // number.
    const qint64 number = ReadString(key).value_or(QString()).toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<QString> OXInitFile::ReadString(const QString& key) const
{
    return CurrentSection().Value(key);
}

QStringList OXInitFile::KeyNames() const
{
    return CurrentSection().KeyNames();
}

void OXInitFile::WriteBool(const QString& key, bool value)
{
    WriteLong(key, value ? 1 : 0);
}

void OXInitFile::WriteShort(const QString& key, int value)
{
    WriteLong(key, value);
}

void OXInitFile::WriteLong(const QString& key, qint64 value)
{
    WriteString(key, QString::number(value));
}

void OXInitFile::WriteString(const QString& key, const QString& value)
{
    ChangeCurrentSection([key, value](SettingsSection& section) { section.SetValue(key, value); });
}

void OXInitFile::DeleteKey(const QString& key)
{
    ChangeCurrentSection([key](SettingsSection& section) { section.RemoveKey(key); });
}

QStringList OXInitFile::ListItems() const
{
    return CurrentSection().Items();
}

void OXInitFile::AppendListItem(const QString& item)
{
    ChangeCurrentSection([item](SettingsSection& section) { section.AppendItem(item); });
}

QStringList OXInitFile::ReadList(const QString& subsection) const
{
    const SettingsSection* section = CurrentSection().Find({subsection});
    return section ? section->Items() : QStringList();
}

void OXInitFile::WriteList(const QString& subsection, const QStringList& items)
{
    // AppendListItem would add to the old items, so the sub-section goes first, along with its
    // keys and its own sub-sections. CreateSubsection moves into the new one, hence SelectParent
    // at the end.
    DeleteSubsection(subsection);
    CreateSubsection(subsection);
    for (const QString& item : items)
        AppendListItem(item);
    SelectParent();
}

void OXInitFile::WriteRecord(const QString& subsection, const QVariantList& fields)
{
    QStringList items;
    for (const QVariant& field : fields)
        items.append(field.toString());
    WriteList(subsection, items);
}

Result OXInitFile::Commit()
{
    if (m_pending.empty())
        return Result::Ok;

    // The changes are played onto the file as it is now, which keeps what other cursors have stored meanwhile.
    const std::vector<Change> changes = std::exchange(m_pending, {});
    // The queue is already empty here, so after a failure neither another Commit nor the
    // destructor tries these changes again.
    const std::lock_guard committing(Committing);
    Reload();
    // A missing file counts as an empty one. After any other read error the tree is empty too, and
    // writing it would wipe what the file holds.
    if (m_status != Result::Ok && m_status != Result::FileNotFound)
        return m_status;
    const QString before = m_root.ToText();
    for (const Change& change : changes)
        change(m_root);
    // Both texts come from the parsed tree, so a file that differs from them only in spacing is
    // not rewritten.
    const QString after = m_root.ToText();
    return after == before ? Result::Ok : WriteFile(m_path, after.toUtf8(), FileAccess::OwnerOnly);
}

void OXInitFile::Abandon()
{
    if (m_pending.empty())
        return;
    // The dropped changes are in m_root already, and only a fresh read takes them out.
    m_pending.clear();
    Reload();
}

// A change runs now and again in Commit, on a newly read tree. It must therefore hold copies of
// what it needs and find its section from the root.
void OXInitFile::Apply(Change change)
{
    change(m_root);
    m_pending.push_back(std::move(change));
}

void OXInitFile::ChangeCurrentSection(std::function<void(SettingsSection&)> change)
{
    // Copying the path fixes the target even if the cursor moves before Commit. FindOrAdd brings
    // the section back if another cursor has deleted it.
    Apply([path = m_position, change = std::move(change)](SettingsSection& root) { change(root.FindOrAdd(path)); });
}

const SettingsSection& OXInitFile::CurrentSection() const
{
    // An empty section stands in for a missing one, so the reads need no null check.
    static const SettingsSection missing;
    const SettingsSection* section = m_root.Find(m_position);
    return section ? *section : missing;
}

void OXInitFile::Reload()
{
    const Fallible<SettingsSection> settings = ReadSettings(m_path);
    m_status = settings.Status();
    m_root = settings.ValueOr({});
}

QString ReadSettingString(const QString& section, const QString& key, const QString& fallback)
{
    OXInitFile settings;
    settings.SelectSection(section);
    return settings.ReadString(key).value_or(fallback);
}

Result WriteSettingString(const QString& section, const QString& key, const QString& value)
{
    OXInitFile settings;
    settings.CreateSection(section);
    settings.WriteString(key, value);
    return settings.Commit();
}

/*
 * Keeps the recently opened databases as numbered entries in one section of the settings. The
 * constructor reads them, Recent hands out a filtered copy, and AddRecent reorders the list in
 * memory and then rewrites the whole section.
 */
#include "database/KVLastPath.h"

#include "engine/DatabaseFiles.h"
#include "engine/settings/OXInitFile.h"

namespace {

constexpr char Section[] = "LastPaths";
constexpr char PathKey[] = "Path";
constexpr char NameKey[] = "DatabaseName";
constexpr char UserKey[] = "UserName";

// Places count from 0, the newest, so Key(PathKey, 2) gives "Path2".
QString Key(const char* name, size_t place)
{
    return name + QString::number(place);
}

bool IsOfUser(const RecentDatabase& database, const QString& userName)
{
    return database.userName.compare(userName, Qt::CaseInsensitive) == 0;
}

} // namespace

KVLastPath::KVLastPath()
{
    Load();
}

std::vector<RecentDatabase> KVLastPath::Recent(const QString& userName) const
{
    std::vector<RecentDatabase> databases = m_databases;
    if (!userName.isEmpty())
        std::erase_if(databases, [&](const RecentDatabase& database) { return !IsOfUser(database, userName); });
    return databases;
}

Result KVLastPath::AddRecent(const QString& path, const QString& userName)
{
    const auto isSame = [&](const RecentDatabase& database) {
        return database.Path() == path && IsOfUser(database, userName);
    };
    // An entry that is already on top needs no write. The same path under another user counts as a
    // different entry.
    if (!m_databases.empty() && isSame(m_databases.front()))
        return Result::Ok;

    std::erase_if(m_databases, isSame);
    // "C:/data/team" has its last slash at 7, so it splits at 8 into "C:/data/" and "team".
    // Without a slash, lastIndexOf gives -1 and the directory stays empty.
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    m_databases.insert(m_databases.begin(), {path.left(nameStart), path.mid(nameStart), userName});
    // A ninth entry pushes out the oldest. The minimum keeps a shorter list from being filled up
    // with blank entries.
    m_databases.resize(std::min(m_databases.size(), Capacity));
    return Save();
}

void KVLastPath::Load()
{
    OXInitFile settings;
    settings.SelectSection(Section);
    for (size_t place = 0; place < Capacity; ++place) {
        const auto directory = settings.ReadString(Key(PathKey, place));
        const auto name = settings.ReadString(Key(NameKey, place));
        // Save numbers the entries without gaps, so the first missing one ends the list.
        if (!directory || !name)
            break;
        if (DatabaseFiles::Exists(*directory + *name))
            m_databases.push_back({*directory, *name, settings.ReadString(Key(UserKey, place)).value_or("")});
    }
}

Result KVLastPath::Save() const
{
    OXInitFile settings;
    // Deleting the section first removes the higher places of a longer earlier list, which Load
    // would otherwise read as well.
    settings.DeleteSection(Section);
    settings.CreateSection(Section);
    for (size_t place = 0; place < m_databases.size(); ++place) {
        settings.WriteString(Key(PathKey, place), m_databases[place].directory);
        settings.WriteString(Key(NameKey, place), m_databases[place].name);
        settings.WriteString(Key(UserKey, place), m_databases[place].userName);
    }
    return settings.Commit();
}

/*
 * Reads the command lines and the orientation from one settings section on construction; the two
 * save methods write them back separately.
 */
#include "comm/launcher/KVAppMgr.h"

#include "engine/settings/OXInitFile.h"

namespace {

constexpr char Section[] = "APPLAUNCH";
constexpr char ConfigKey[] = "LACFG";
constexpr int ShortLength = 40;

QString PathKey(int index)
{
    return QString("LAPATH%1").arg(index);
}

} // namespace

KVAppMgr::KVAppMgr()
{
    OXInitFile settings;
    settings.SelectSection(Section);
    // Only a leading "V" means vertical; a missing value gives horizontal.
    horizontal = !settings.ReadString(ConfigKey).value_or("").startsWith('V');
    for (int index = 0; index < MaxApplications; ++index) {
        const QString commandLine = settings.ReadString(PathKey(index)).value_or("");
        if (commandLine.isEmpty())
            break;
        commandLines << commandLine;
    }
}

Result KVAppMgr::SavePaths() const
{
    OXInitFile settings;
    settings.CreateSection(Section);
    // All 20 keys are written, with empty texts past the end of the list. The constructor stops at
    // the first empty one, so a removed program does not come back.
    for (int index = 0; index < MaxApplications; ++index)
        settings.WriteString(PathKey(index), commandLines.value(index));
    return settings.Commit();
}

Result KVAppMgr::SaveConfig(QPoint windowPosition) const
{
    const QString config =
        QString::asprintf("%c;%d;%d;", horizontal ? 'H' : 'V', windowPosition.x(), windowPosition.y());
    return WriteSettingString(Section, ConfigKey, config);
}

QString ShortenCommandLine(const QString& commandLine)
{
    if (commandLine.size() < ShortLength)
        return commandLine;
    // A 50-character line ending in "/editor" keeps its first 29 characters and gets ".../editor",
    // 39 in all.
    const QString ending = "..." + commandLine.mid(std::max<qsizetype>(0, commandLine.lastIndexOf('/')));
    if (ending.size() >= ShortLength)
        return commandLine.right(ShortLength);
    return commandLine.left(ShortLength - 1 - ending.size()) + ending;
}

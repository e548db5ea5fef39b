#include "comm/launcher/KVAppMgr.h"

#include <gtest/gtest.h>

TEST(LauncherList, ShowsALongCommandLineByItsBeginningAndItsProgramInThirtyNineCharacters)
{
    const QString longName(40, 'x');
    const struct {
        QString commandLine;
        QString shown;
    } cases[] = {
        {"/usr/bin/tool --flag", "/usr/bin/tool --flag"},
        {QString(39, 'a'), QString(39, 'a')},
        {"/usr/local/share/applications/office/writer.desktop", "/usr/local/share/appl.../writer.desktop"},
        {"/opt/" + longName, longName},
        {"tool " + longName, longName},
    };
    for (const auto& [commandLine, shown] : cases)
        EXPECT_EQ(ShortenCommandLine(commandLine), shown) << commandLine.toStdString();
}

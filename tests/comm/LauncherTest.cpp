/*
 * Checks two things about the launcher: how ShortenCommandLine fits a command line into its list,
 * and whether KVLaunchWindow is large enough in both orientations. The window test hands the
 * orientation over through the saved configuration and then measures the laid-out widgets.
 */
#include "comm/launcher/KVAppMgr.h"
#include "comm/launcher/KVLaunchWindow.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <QLayout>
#include <QStyle>
#include <gtest/gtest.h>

TEST(LauncherList, ShowsALongCommandLineByItsBeginningAndItsProgramInThirtyNineCharacters)
{
    // One character over the limit of 39. A program name this long is shown whole, without its
    // folder or the word before it.
    const QString longName(40, 'x');
    // The writer.desktop line has 51 characters. It keeps its first 21, then three dots, then the
    // 15 of "/writer.desktop", which makes 39.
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

TEST(Launcher, LeavesItsCaptionRoomForTheTitleAndTheCloseBoxInEitherOrientation)
{
    for (const bool horizontal : {true, false}) {
        KVAppMgr applications;
        applications.horizontal = horizontal;
        // The window is not given this object, so the orientation has to be saved before the
        // window is built.
        ASSERT_OK(applications.SaveConfig({}));
        KVLaunchWindow launcher(nullptr);
        // The window is never shown, so the layout must be activated by hand before sizes and
        // positions mean anything.
        launcher.layout()->activate();
        // Allows three squares of title bar height for the caption's buttons.
        const int buttons = 3 * launcher.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        EXPECT_GE(launcher.width(), launcher.fontMetrics().horizontalAdvance("Launcher") + buttons) << horizontal;
        const QWidget& trash = Find(launcher, "trash");
        EXPECT_TRUE(launcher.rect().contains(trash.geometry()));
        // The bar of few buttons stands in the middle.
        EXPECT_NEAR(trash.geometry().center().x(), launcher.rect().center().x(), 1);
    }
}

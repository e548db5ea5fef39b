/*
 * Carries the main window's look between the settings file and a FrameSettings value. Loading
 * fills every gap with a default, so the caller gets a usable window even when nothing is stored.
 * Storing writes the same keys back into the same section, except for StartMinimized, which is
 * only read here.
 */
#include "app/frame/FrameSettings.h"

#include "engine/settings/OXInitFile.h"

#include <QGuiApplication>

namespace {

// The one bit of the stored Style that is looked at; storing writes either this bit or 0.
constexpr qint64 MaximizedStyle = 0x01000000;
constexpr int MarginPercent = 5;

// A screen of 1920 by 1080 gives margins of 96 and 54, so a window of 1728 by 972.
QRect DefaultGeometry(const QRect& screen)
{
    const int x = screen.width() * MarginPercent / 100;
    const int y = screen.height() * MarginPercent / 100;
    return screen.adjusted(x, y, -x, -y);
}

QRect ReadGeometry(const OXInitFile& settings, const QRect& screen)
{
    QRect geometry = DefaultGeometry(screen);
    const auto x = settings.ReadShort("X");
    const auto y = settings.ReadShort("Y");
    // A position counts only when both halves are stored; one alone leaves the default place.
    if (x && y)
        geometry.moveTo(*x, *y);
    const auto width = settings.ReadShort("Width");
    const auto height = settings.ReadShort("Height");
    // A missing value compares as less than 0, so this test also guards the dereferences below.
    if (width > 0 && height > 0)
        geometry.setSize({*width, *height});
    // The centre decides: a window partly off the screen is kept, but one whose centre lies on no
    // screen gets the default place and size.
    return QGuiApplication::screenAt(geometry.center()) ? geometry : DefaultGeometry(screen);
}

} // namespace

FrameSettings LoadFrameSettings(const QRect& screen)
{
    OXInitFile settings;
    settings.SelectSection(StartupSection);
    FrameSettings frame{ReadGeometry(settings, screen)};
    // Without a stored Style, StartMinimized is not read either. A stored 0 still counts as
    // present.
    if (const auto style = settings.ReadLong("Style")) {
        frame.maximized = (*style & MaximizedStyle) != 0;
        frame.startMinimized = settings.ReadBool("StartMinimized").value_or(false);
    }
    frame.ribbonShown = settings.ReadBool("MainRibbonBar").value_or(true);
    frame.statusBarShown = settings.ReadBool("MainStatusBar").value_or(true);
    frame.helpBalloons = settings.ReadBool("HelpBalloons").value_or(true);
    return frame;
}

Result StoreFrameSettings(const FrameSettings& frame)
{
    OXInitFile settings;
    settings.CreateSection(StartupSection);
    settings.WriteShort("X", frame.geometry.x());
    settings.WriteShort("Y", frame.geometry.y());
    settings.WriteShort("Width", frame.geometry.width());
    settings.WriteShort("Height", frame.geometry.height());
    settings.WriteLong("Style", frame.maximized ? MaximizedStyle : 0);
    settings.WriteBool("MainRibbonBar", frame.ribbonShown);
    settings.WriteBool("MainStatusBar", frame.statusBarShown);
    settings.WriteBool("HelpBalloons", frame.helpBalloons);
    return settings.Commit();
}

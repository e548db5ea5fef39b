/*
 * Checks the main window around the views: its stored settings, bars, menus, help balloons,
 * locking by another program, minimized windows and the order in which it is taken down. Most
 * tests trigger a command or send a Qt event and then read the state of the widgets. Where a state
 * has to outlive the program, Restart() comes between the change and the check. The settings test
 * needs no running frame and writes the startup section itself before each load.
 */
#include "app/frame/FrameSettings.h"
#include "controls/editor/OXTextEditor.h"
#include "engine/settings/OXInitFile.h"
#include "os/Files.h"
#include "os/SlowWork.h"
#include "support/app/AppTest.h"
#include "support/app/OpenDialog.h"
#include "ui/OXStatusBar.h"
#include "viewkit/ribbon/OXMainRibbon.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <atomic>

namespace {

using FrameTest = AppTest;

// Deletes the section before filling it, so that keys from an earlier call cannot leak into the
// next case. The values have to be committed before LoadFrameSettings() reads them. A failed
// assertion in here ends just this helper, and the calling test runs on.
void StoreStartup(const std::function<void(OXInitFile&)>& write)
{
    OXInitFile settings;
    settings.DeleteSection(StartupSection);
    settings.CreateSection(StartupSection);
    write(settings);
    ASSERT_OK(settings.Commit());
}

TEST(FrameSettingsTest, IncompleteSettingsKeepTheDefaults)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The default leaves a twentieth of the screen free on each side. On a screen of 1920 x 1080
    // that is 96 and 54 pixels, which gives a frame of 1728 x 972 at (96, 54).
    const QRect margins =
        screen.adjusted(screen.width() / 20, screen.height() / 20, -screen.width() / 20, -screen.height() / 20);
    FrameSettings loaded = LoadFrameSettings(screen);
    EXPECT_EQ(loaded.geometry, margins);
    EXPECT_TRUE(loaded.ribbonShown);
    EXPECT_TRUE(loaded.statusBarShown);

    // X comes without Y, and Width without a height, so neither is used and the whole default
    // geometry stays. StartMinimized is ignored here too, while the status bar's setting counts by
    // itself.
    StoreStartup([](OXInitFile& settings) {
        settings.WriteShort("X", 10);
        settings.WriteShort("Width", 300);
        settings.WriteBool("StartMinimized", true);
        settings.WriteBool("MainStatusBar", false);
    });
    loaded = LoadFrameSettings(screen);
    EXPECT_EQ(loaded.geometry, margins);
    EXPECT_FALSE(loaded.startMinimized);
    EXPECT_TRUE(loaded.ribbonShown);
    EXPECT_FALSE(loaded.statusBarShown);

    // With Y and Style added, the position and StartMinimized are taken over. The size is still
    // missing and keeps its default, so position and size are judged separately.
    StoreStartup([](OXInitFile& settings) {
        settings.WriteShort("X", 10);
        settings.WriteShort("Y", 20);
        settings.WriteLong("Style", 0);
        settings.WriteBool("StartMinimized", true);
    });
    loaded = LoadFrameSettings(screen);
    EXPECT_EQ(loaded.geometry.topLeft(), QPoint(10, 20));
    EXPECT_EQ(loaded.geometry.size(), margins.size());
    EXPECT_TRUE(loaded.startMinimized);
}

TEST_F(FrameTest, TheBarsAreCheckedInTheMenuAndComeBackAsTheyWereLeft)
{
    Trigger(Command::ToggleStatusBar);
    EXPECT_FALSE(Commands().IsChecked(Command::ToggleStatusBar));
    // The ribbon is left alone throughout, to show that one bar's switch does not carry the other
    // along.
    EXPECT_TRUE(Commands().IsChecked(Command::ToggleRibbon));
    Restart();
    EXPECT_TRUE(Frame().StatusBar().isHidden());
    EXPECT_FALSE(Frame().Ribbon().isHidden());
    EXPECT_FALSE(Commands().IsChecked(Command::ToggleStatusBar));
    Trigger(Command::ToggleStatusBar);
    EXPECT_FALSE(Frame().StatusBar().isHidden());
}

/// Counts the balloons that it is asked for, and shows none.
class BalloonCounter : public QWidget {
public:
    int asked = 0;

protected:
    // Counts a tooltip event and reports it as handled, so that no real balloon appears. Other
    // events keep their normal treatment.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QWidget::event(event);
        ++asked;
        return true;
    }
};

TEST_F(FrameTest, HelpBalloonsSwitchedOffStayOffAndTheMenuOffersThemAgain)
{
    BalloonCounter widget;
    // sendEvent() returns after delivery, so the counter can be compared at once. If the program
    // holds the event back before it reaches the widget, the count stays the same and the answer
    // is false.
    const auto balloonShown = [&] {
        const int before = widget.asked;
        QHelpEvent help(QEvent::ToolTip, {}, {});
        QApplication::sendEvent(&widget, &help);
        return widget.asked > before;
    };
    ASSERT_TRUE(balloonShown());
    Trigger(Command::HelpBalloons);
    EXPECT_EQ(Commands().Action(Command::HelpBalloons)->text(), "Show Help &Balloons");
    EXPECT_FALSE(balloonShown());

    // The widget has no parent and so survives the restart. The same probe then tests the new run
    // of the program.
    Restart();
    EXPECT_EQ(Commands().Action(Command::HelpBalloons)->text(), "Show Help &Balloons");
    EXPECT_FALSE(balloonShown());
    Trigger(Command::HelpBalloons);
    EXPECT_EQ(Commands().Action(Command::HelpBalloons)->text(), "Hide Help &Balloons");
    EXPECT_TRUE(balloonShown());
}

TEST_F(FrameTest, AnotherProgramLocksTheFrameOnlyWhileEntryDialogsAreOpen)
{
    const auto locked = [this] { return !Frame().menuBar()->isEnabled(); };
    App().HandleRequest("1788");
    EXPECT_FALSE(locked());

    auto dialog = std::make_unique<OpenDialog>();
    // A release without a lock must not be counted below zero, or the request that follows would
    // not lock the frame.
    App().HandleRequest("1789");
    App().HandleRequest("1788");
    EXPECT_TRUE(locked());
    // The requests are counted: with one lock held, this makes two, the next release leaves one
    // and the last leaves none. The frame stays locked until that last release.
    App().HandleRequest("1788");
    App().HandleRequest("1789");
    EXPECT_TRUE(locked());
    App().HandleRequest("1789");
    EXPECT_FALSE(locked());

    // The dialogs may close before the program that locked the frame lets it go.
    App().HandleRequest("1788");
    // The release below comes when no dialog is open any more, and it must be honoured all the
    // same, or the frame would stay locked for good.
    dialog.reset();
    App().HandleRequest("1789");
    EXPECT_FALSE(locked());
}

TEST_F(FrameTest, MenusAndRibbonsExplainTheirCommandsOnTheStatusBar)
{
    Select({AddEntry(CurrentDatabase(), EntryType::Note, "Shopping")});
    QMenu* edit = Menus().Menu(MenuId::Edit);
    QMenuBar* bar = Frame().menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
    Settle();
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(Frame().StatusBar().currentMessage(), "Add, modify or delete entries");
    // The position comes from the menu's own layout, so the menu has to be visible first, as
    // asserted above.
    QTest::mouseMove(edit, edit->actionGeometry(Commands().Action(Command::DeleteEntry)).center());
    Settle();
    EXPECT_EQ(Frame().StatusBar().currentMessage(), "Delete the selected entries");
    QTest::mouseMove(edit, edit->actionGeometry(Commands().Action(Command::PositionNote)).center());
    Settle();
    EXPECT_EQ(Frame().StatusBar().currentMessage(), "Reposition selected note");
    SavePicture(*edit, "edit-menu");
    QTest::keyClick(edit, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(edit->isVisible());
    // The empty message matters for the ribbon check that follows: the text found there cannot be
    // one left over from the menu.
    EXPECT_EQ(Frame().StatusBar().currentMessage(), "");

    auto* add = Frame().Ribbon().findChild<QToolButton*>("add");
    ASSERT_TRUE(add);
    QTest::mouseMove(add);
    Settle();
    EXPECT_EQ(Frame().StatusBar().currentMessage(), "Add an entry");
}

TEST_F(FrameTest, ArrangeIconsLinesTheMinimizedViewsUpAlongTheBottom)
{
    std::vector<QWidget*> minimized;
    for (const ViewType type : {ViewType::Notebook, ViewType::TaskList, ViewType::GlobalList})
        minimized.push_back(&OpenView(type).Window());
    QWidget& open = OpenView(ViewType::AddressList).Window();
    open.setGeometry(50, 40, 300, 200);
    for (QWidget* window : minimized) {
        window->showMinimized();
        // Each minimized window is moved to the same odd place, so the row found later must be the
        // work of the command.
        window->move(120, 30);
    }
    Trigger(Command::ArrangeIcons);

    const int bottom = Frame().findChild<QMdiArea*>()->viewport()->height();
    int left = 0;
    for (const QWidget* window : minimized) {
        // QRect::bottom() is top + height - 1, so a window that touches the lower edge of an area
        // 600 high has its bottom at 599. The left edges follow from adding up the widths in the
        // order in which the views were opened.
        EXPECT_EQ(window->geometry().bottom() + 1, bottom);
        EXPECT_EQ(window->x(), left);
        left += window->width();
    }
    EXPECT_EQ(open.geometry(), QRect(50, 40, 300, 200));
}

TEST_F(FrameTest, AboutNamesTheUserAsTheNetworkKnowsThem)
{
    // A file that this program writes belongs to the account that it runs under.
    const QString probe = TestPath("owned");
    ASSERT_OK(WriteFile(probe, "mine"));
    const QString account = QFileInfo(probe).owner();
    // QFileInfo::owner() is empty where the owner cannot be found out, and a comparison with an
    // empty name would prove nothing.
    ASSERT_FALSE(account.isEmpty());

    script.ExpectDialog("About", [&](QDialog& about) {
        EXPECT_EQ(TextOf(about, "network"), account);
        Click(about, "ok");
    });
    Trigger(Command::About);
    EXPECT_TRUE(script.IsFinished());
}

TEST_F(FrameTest, ADialogWhoseEditorStandsInTheFrameGoesWhileTheFrameIsWhole)
{
    // Such as an entry dialog that was closed and waits to be deleted when the program ends.
    auto* dialog = new QDialog(&Frame());
    auto* editor = new OXTextEditor(dialog);
    // The event is sent directly, so the editor acts as if focused without depending on the window
    // system to activate the dialog.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(editor, &focusIn);

    // On leaving, the editor gives the frame's status bar back; taking the frame apart first crashed here.
    Restart();
}

} // namespace

TEST_F(FrameTest, ClosingTheWindowWhileWorkRunsAsideEndsTheProgramOnlyOnceTheWorkHasEnded)
{
    // The window manager's close is no input of the user's, and comes while a file is written aside, as a printed PDF
    // is: the work's caller must find the database still open when the work returns.
    std::atomic<bool> closeHandled = false;
    // The inner timer is started after close() has returned, so the flag says that the close was
    // fully handled. Both timers can fire only if events are processed while the work runs.
    QTimer::singleShot(0, &Frame(), [&] {
        Frame().close();
        QTimer::singleShot(0, [&] { closeHandled = true; });
    });
    {
        // Covers just the slow work, as the object goes out of scope right after it.
        const EventsDuringSlowWork events;
        RunSlowWork([&] {
            // The work lasts until the close has been handled, which forces the overlap that the
            // test is about. The deadline turns a close that is never handled into a failed
            // assertion instead of a hang.
            const QDeadlineTimer deadline(std::chrono::minutes(1));
            while (!closeHandled && !deadline.hasExpired())
                QThread::msleep(1);
        });
    }
    ASSERT_TRUE(closeHandled);
    EXPECT_FALSE(App().HasExited());
    EXPECT_TRUE(CurrentDatabase().IsOpen());

    // The exit put off by the work is carried out by the event loop, so events are processed here
    // until it is done, for a minute at most.
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    while (!App().HasExited() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(App().HasExited());
    EXPECT_FALSE(CurrentDatabase().IsOpen());
}

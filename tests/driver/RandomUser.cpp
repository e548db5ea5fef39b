/*
 * Plays one random action at a time on the program's widgets, through Qt's test events, the
 * command table and the movable clock. Act rolls a kind of action and hands over to one method,
 * which draws its target and details, logs them through Say and only then acts, so that a crash or
 * a hang leaves its cause in the log. Targets depend on the focus, the active window and the
 * active view of the moment. All draws share one dice, so adding or reordering a draw changes the
 * later actions under the same seed.
 */
#include "RandomUser.h"

#include "ActionLog.h"
#include "Dice.h"
#include "Typing.h"
#include "os/Clock.h"
#include "shell/CommandInfo.h"
#include "shell/CommandTable.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

namespace {

using enum Command;

/// Exit ends the run; the launcher starts the desktop's programs; deleting the database leaves nothing to check.
constexpr Command SkippedCommands[] = {Exit, Launcher, DeleteDatabase};

// Key and modifiers are drawn apart, so a key that must not meet a certain modifier has to be
// missing from this table altogether, as F4 is.
constexpr Qt::Key Keys[] = {
    Qt::Key_A,         Qt::Key_B,       Qt::Key_C,      Qt::Key_D,        Qt::Key_E,      Qt::Key_F,
    Qt::Key_M,         Qt::Key_N,       Qt::Key_P,      Qt::Key_S,        Qt::Key_T,      Qt::Key_V,
    Qt::Key_X,         Qt::Key_Z,       Qt::Key_0,      Qt::Key_1,        Qt::Key_5,      Qt::Key_9,
    Qt::Key_Space,     Qt::Key_Minus,   Qt::Key_Plus,   Qt::Key_Comma,    Qt::Key_Left,   Qt::Key_Right,
    Qt::Key_Up,        Qt::Key_Down,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,
    Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape, Qt::Key_Delete,
    Qt::Key_Backspace, Qt::Key_Insert,  Qt::Key_F1,     Qt::Key_F2,       Qt::Key_F3,     Qt::Key_F5,
    Qt::Key_F6,        Qt::Key_F7,      Qt::Key_F8,     Qt::Key_F9,       Qt::Key_F10,    Qt::Key_F12,
};

/// Most keys go alone; Alt+F4 is left out, since it would end the program.
constexpr Qt::KeyboardModifiers Modifiers[] = {
    Qt::NoModifier,
    Qt::NoModifier,
    Qt::NoModifier,
    Qt::NoModifier,
    Qt::NoModifier,
    Qt::NoModifier,
    Qt::ShiftModifier,
    Qt::ControlModifier,
    Qt::ControlModifier,
    Qt::AltModifier,
    Qt::ControlModifier | Qt::ShiftModifier,
};

/// How often each kind of action comes, in the order of the switch in Act.
constexpr std::array ActionWeights = {25, 22, 5, 20, 10, 5, 6, 4, 3};

constexpr int MostDragSteps = 6;
constexpr int LongestPassMinutes = 3 * 24 * 60;

// Makes a plain name for the log: "&Find\tCtrl+F" loses its ampersand and everything from the tab
// on, and reads "Find". A command that the table does not hold shows as its number.
QString Name(Command command)
{
    for (const CommandInfo& info : AllCommands()) {
        if (info.command == command)
            return QString(info.menuText).remove('&').section('\t', 0, 0);
    }
    return QString::number(static_cast<int>(command));
}

QString DescribeWidget(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
}

// Looked up at each call rather than kept, because the program may have closed or replaced the
// window since. Null when no main window is visible, which callers have to handle.
QMainWindow* MainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->isVisible())
            return main;
    }
    return nullptr;
}

} // namespace

RandomUser::RandomUser(Dice& dice, ActionLog& log, std::function<void()> tick)
    : m_dice(dice)
    , m_log(log)
    , m_tick(std::move(tick))
{
}

bool RandomUser::IsSkipped(Command command)
{
    return std::ranges::find(SkippedCommands, command) != std::end(SkippedCommands);
}

void RandomUser::Act(int number)
{
    m_number = number;
    switch (m_dice.Weighted(ActionWeights)) {
    case 0:
        return RunCommand();
    case 1:
        return PressKey();
    case 2:
        return TypeWords();
    case 3:
        return Click();
    case 4:
        return Drag();
    case 5:
        return TurnWheel();
    case 6:
        return SwitchWindow();
    case 7:
        return PassTime();
    default:
        return Resize();
    }
}

// Each path through an action calls this once, also when it finds nothing to do, so that every
// number handed to Act gets its entry.
void RandomUser::Say(const QString& what)
{
    m_log.Begin(m_number, what);
}

void RandomUser::RunCommand()
{
    std::vector<Command> enabled;
    for (const CommandInfo& info : AllCommands()) {
        if (!IsSkipped(info.command) && Commands().IsEnabled(info.command))
            enabled.push_back(info.command);
    }
    if (enabled.empty()) {
        Say("finds no command enabled");
        return;
    }
    const Command command = m_dice.Pick(enabled);
    Say("command " + Name(command));
    Commands().Run(command);
}

void RandomUser::PressKey()
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = &Window();
    const Qt::Key key = m_dice.Pick(Keys);
    const Qt::KeyboardModifiers modifiers = m_dice.Pick(Modifiers);
    Say("key " + QKeySequence(key | modifiers).toString() + " to " + DescribeWidget(*target));
    QTest::keyClick(target, key, modifiers);
}

void RandomUser::TypeWords()
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = &Window();
    const QString text = m_dice.Text();
    Say("types '" + text + "' to " + DescribeWidget(*target));
    TypeText(target, text);
}

void RandomUser::Click()
{
    const auto [widget, point] = PointInWindow();
    const QString where = QString("%1 at %2,%3").arg(DescribeWidget(*widget)).arg(point.x()).arg(point.y());
    switch (m_dice.Weighted(std::array{65, 15, 15, 5})) {
    case 0:
        Say("click " + where);
        QTest::mouseClick(widget, Qt::LeftButton, {}, point);
        break;
    case 1:
        Say("right click " + where);
        QTest::mouseClick(widget, Qt::RightButton, {}, point);
        break;
    case 2: {
        Say("double click " + where);
        // The program may delete the widget while it handles the double click; the pointer then
        // turns null, and the release goes to the current window instead.
        const QPointer clicked(widget);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
        // The double click leaves the button down, where a person lets it go.
        if (QApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(clicked ? clicked.data() : &Window(), Qt::LeftButton, {}, point);
        break;
    }
    default:
        Say("shift click " + where);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::ShiftModifier, point);
        break;
    }
}

void RandomUser::Drag()
{
    const auto [widget, from] = PointInWindow();
    const QPointer window(widget->window());
    const QPoint start = widget->mapTo(window, from);
    const QPoint end(m_dice.Between(0, std::max(0, window->width() - 1)),
                     m_dice.Between(0, std::max(0, window->height() - 1)));
    const int steps = m_dice.Between(1, MostDragSteps);
    Say(QString("drag in %1 from %2,%3 to %4,%5 in %6 steps")
            .arg(DescribeWidget(*widget))
            .arg(start.x())
            .arg(start.y())
            .arg(end.x())
            .arg(end.y())
            .arg(steps));
    const QPointer pressed(widget);
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    // Evenly spaced points in the window's coordinates: from 10,10 to 110,60 in 4 steps, step 2 is
    // at 10 + 100 * 2 / 4 = 60 and 10 + 50 * 2 / 4 = 35, and the last step lands on the end. The
    // loop stops when a move has destroyed the window.
    for (int step = 1; step <= steps && window; ++step)
        QTest::mouseMove(window, start + (end - start) * step / steps);
    // The release goes to the widget that took the press, even when the drag ended outside it, as
    // with a real mouse. If it or its window is gone, the current window gets the release, so that
    // the button does not stay down for the next action.
    if (pressed && window)
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->mapFrom(window, end));
    else
        QTest::mouseRelease(&Window(), Qt::LeftButton, {}, QPoint(0, 0));
}

void RandomUser::TurnWheel()
{
    const auto [widget, point] = PointInWindow();
    const int notches = m_dice.Between(-5, 5);
    Say(QString("wheel %1 notches on %2").arg(notches).arg(DescribeWidget(*widget)));
    const QPoint angle(0, notches * QWheelEvent::DefaultDeltasPerStep);
    QWheelEvent wheel(point, widget->mapToGlobal(point), {}, angle, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

void RandomUser::SwitchWindow()
{
    QMainWindow* main = MainWindow();
    auto* area = main ? main->findChild<QMdiArea*>() : nullptr;
    const QList<QMdiSubWindow*> children = area ? area->subWindowList() : QList<QMdiSubWindow*>();
    QWidget& active = Window();
    // With a dialog active over a main window that has views, this closes the dialog in 50 of 100
    // cases, activates a view in 40 (80% of the rest) and the main window in 10.
    if (&active != main && m_dice.Percent(50)) {
        Say("closes the window " + DescribeWidget(active));
        active.close();
    } else if (!children.isEmpty() && m_dice.Percent(80)) {
        QMdiSubWindow* child = m_dice.Pick(children);
        Say("activates the view " + child->windowTitle());
        area->setActiveSubWindow(child);
    } else if (main) {
        Say("activates the main window");
        QApplication::setActiveWindow(main);
    } else {
        Say("finds no window");
    }
}

void RandomUser::PassTime()
{
    const int minutes = m_dice.Percent(70) ? m_dice.Between(1, 90) : m_dice.Between(1, LongestPassMinutes);
    Say(QString("%1 minutes pass").arg(minutes));
    // The clock moves first, so that the tick sees the new time. It comes once however long the
    // pass, so the program meets a jump of up to three days in a single turn of its timer.
    Clock::Advance(std::chrono::minutes(minutes));
    m_tick();
}

void RandomUser::Resize()
{
    QWidget* main = MainWindow();
    if (!main) {
        Say("finds no main window");
        return;
    }
    const QSize size(m_dice.Between(300, 1600), m_dice.Between(200, 1000));
    Say(QString("resizes the main window to %1x%2").arg(size.width()).arg(size.height()));
    main->resize(size);
}

// Falls back step by step, in the end to the first top-level widget, shown or not, so that callers
// get a reference and need no null check.
QWidget& RandomUser::Window() const
{
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return *active;
    if (QMainWindow* main = MainWindow())
        return *main;
    return *QApplication::topLevelWidgets().front();
}

std::pair<QWidget*, QPoint> RandomUser::PointInWindow()
{
    QWidget* area = &Window();
    if (auto* mdi = area->findChild<QMdiArea*>(); mdi && mdi->activeSubWindow() && m_dice.Percent(70))
        area = mdi->activeSubWindow()->widget();
    // The last pixel of a width of 200 is 199; an area without size gives 0 instead of a range
    // that ends below its start.
    const QPoint point(m_dice.Between(0, std::max(0, area->width() - 1)),
                       m_dice.Between(0, std::max(0, area->height() - 1)));
    // The event goes to the child itself, so the point has to be in its coordinates: 130,50 in the
    // area becomes 30,10 in a child whose corner is at 100,40.
    QWidget* under = area->childAt(point);
    if (!under)
        return {area, point};
    return {under, under->mapFrom(area, point)};
}

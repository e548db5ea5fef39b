/*
 * Drives the calendar window with keys and button clicks and watches through a mock view which
 * days come out of it. The calendar reaches its target through the shared view registry, so the
 * test registers a view, lets it go out of scope and then keeps using the calendar.
 */
#include "controls/calendar/FloatingCalendar.h"
#include "controls/calendar/OXCalControl.h"
#include "shell/Shell.h"
#include "support/MockView.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"

#include <QTest>

namespace {

TEST(FloatingCalendar, OpensOnceAndMovesTheLastActiveViewToChosenDays)
{
    TestDatabase database;
    Shell shell;
    shell.SetDatabase(&database);
    QWidget mainWindow;
    FloatingCalendar::Show(mainWindow);
    FloatingCalendar::Show(mainWindow);
    ASSERT_EQ(mainWindow.findChildren<FloatingCalendar*>().size(), 1);
    auto& calendar = Find<FloatingCalendar>(mainWindow);
    auto& month = Find<OXCalControl>(calendar);
    {
        testing::StrictMock<MockView> view;
        Views().Add(view);
        Views().SetActive(&view);
        // With no view active, chosen days must still go to the one that was active last.
        Views().SetActive(nullptr);
        // The strict mock fails on a ShowDate for another day, such as one in a month passed on
        // the way to May.
        EXPECT_CALL(view, ShowDate(PackedDateTime(2026, 5, 11)));
        EXPECT_CALL(view, ShowDate(PackedDateTime(2026, 5, 12)));

        QTest::keyClick(&month, Qt::Key_PageDown);
        Click(calendar, "nextMonth");
        QTest::keyClick(&month, Qt::Key_Right);
        QTest::keyClick(&month, Qt::Key_Return);
    }
    // The view has closed.
    Click(calendar, "today");
    EXPECT_TRUE(calendar.isVisible());

    QTest::keyClick(&month, Qt::Key_Escape);
    FloatingCalendar::Show(mainWindow);
    EXPECT_TRUE(Find<FloatingCalendar>(mainWindow).isVisible());
}

} // namespace

#include "controls/calendar/FloatingCalendar.h"
#include "controls/calendar/OXCalControl.h"
#include "shell/Shell.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"

#include <QTest>

namespace {

struct MockView : View {
    MOCK_METHOD(QWidget&, Window, (), (override));
    MOCK_METHOD(ViewType, GetViewType, (), (const, override));
    MOCK_METHOD(PackedDateTime, ViewDate, (), (const, override));
    MOCK_METHOD(void, ShowDate, (PackedDateTime), (override));
    MOCK_METHOD(void, OnEntryChanged, (const OXEntry*), (override));
    MOCK_METHOD(void, UpdateIfDirty, (bool), (override));
    MOCK_METHOD(void, ReloadFonts, (), (override));
    MOCK_METHOD(void, RunViewCommand, (Command), (override));
    MOCK_METHOD(Command, Mode, (), (const, override));
    MOCK_METHOD(void, CommitEditorText, (), (override));
    MOCK_METHOD(KVViewQuery&, Query, (), (override));
    MOCK_METHOD(bool, RunSearch, (SearchKind), (override));
    MOCK_METHOD(void, ShowSearchResult, (), (override));
    MOCK_METHOD(void, UpdateRibbonSearch, (bool), (override));
    MOCK_METHOD(bool, IsListView, (), (const, override));
    MOCK_METHOD(bool, HasDueDates, (), (const, override));
    MOCK_METHOD(bool, IsGroupedByCategory, (), (const, override));
    MOCK_METHOD(bool, IsGroupedByAssignee, (), (const, override));
    MOCK_METHOD(void, SetGroupByCategory, (bool), (override));
    MOCK_METHOD(void, SetGroupByAssignee, (bool), (override));
    MOCK_METHOD(Result, SaveViewSettings, (const QString&, bool), (override));
    MOCK_METHOD(Result, LoadViewSettings, (const QString&), (override));
};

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
        Views().SetActive(nullptr);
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

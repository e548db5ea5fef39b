/*
 * Drives the monthly planner through the real shell, with mouse and key events, and checks the
 * grid's layout, the selection and the stored entries. The fixture turns a date into a cell, a
 * line of that cell and a point on the screen, and the tests click or drag at these points. Most
 * tests put their entries into the database first and then call Open(), so that the first layout
 * already holds them. The grid is the part that Grid() reaches, and Zoom() finds the window that
 * lists a single day. A scripted message or dialog has to be announced before the action that
 * brings it up.
 */
#include "../entry/EntryScenario.h"
#include "controls/tabs/TabStrip.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/sql/SqlConnection.h"
#include "shell/Shell.h"
#include "ui/KVPreferences.h"
#include "viewkit/panes/OXScrollBar.h"
#include "views/monthly/OXMonthlyBrowseView.h"
#include "views/monthly/OXMonthlyPane.h"
#include "views/monthly/OXMonthlyView.h"

#include <QAction>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The date has no time of day, so an equality check against it also proves that the stored entry
// has none. March(23, 9) and Day(3, 23) are therefore different values.
constexpr PackedDateTime Day(int month, int day, int year = 2026)
{
    return {year, month, day, NoTime};
}

class MonthlyPlannerTest : public EntryScenario {
protected:
    // Call it after adding the entries. It also serves to reopen the view after a close, as the
    // five-column test does.
    void Open()
    {
        // The offscreen display is narrower, so drops only find the left of the grid.
        Frame().resize(1280, 720);
        // The keys of Press() go to the application's focus widget, and there is one only while a
        // window of the program is active.
        Activate(Frame());
        OpenView(ViewType::MonthlyPlanner).Window().showMaximized();
        Settle();
    }

    // The cast to a reference throws if another kind of view is active, so a test that opens
    // something else must come back to the planner first.
    static OXMonthlyView& Month() { return dynamic_cast<OXMonthlyView&>(*ActiveView()); }
    static OXMonthlyPane& Grid() { return Month().MonthPane(); }
    // The day must be one that the grid shows at the moment, because value() insists on a cell.
    static int Cell(PackedDateTime day) { return Month().Grid().CellOfDate(day).value(); }
    static const OXEntryLoc& Line(PackedDateTime day, int line = 0) { return *Grid().ItemAt({Cell(day), line}); }
    static QPoint At(PackedDateTime day, int line = 0) { return Line(day, line).rect.center(); }
    static QPoint StripOf(PackedDateTime day) { return At(day) - QPoint(0, Line(day).rect.height()); }
    // Null while no zoom window is open, so tests assert on it before they use it.
    static OXMonthlyBrowseView* Zoom() { return Month().findChild<OXMonthlyBrowseView*>(); }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        Settle();
    }

    static std::vector<EntryId> EntriesIn(const OXCellLoc& box)
    {
        std::vector<EntryId> ids;
        for (const OXEntryLoc& item : box.items) {
            // A cell can hold lines without an entry, for instance above a bar that keeps its line
            // from the day before. They are left out here, so the position in the result is not
            // the line number.
            if (item.HasEntry())
                ids.push_back(item.entry.id);
        }
        return ids;
    }
    static std::vector<EntryId> EntriesOn(PackedDateTime day) { return EntriesIn(Grid().Rows().at(Cell(day))); }
};

// March 13, 2026 is a Friday and the rows begin on Sunday, so the four days split into 13 to 14
// and 15 to 16.
TEST_F(MonthlyPlannerTest, AFourDayBarCrossesARowBreak)
{
    const EntryId lunch = AddSchedule(CurrentDatabase(), "Lunch", March(13, 12));
    const QString text = "Trade fair in Hanover, with the whole team";
    const EntryId fair = AddEntry(CurrentDatabase(), EntryType::Schedule, text,
                                  [](EntryRecord& record) { record.SetMultiDay(Day(3, 13), Day(3, 16)); });
    Open();

    EXPECT_THAT(EntriesOn(Day(3, 13)), ElementsAre(lunch, fair));
    EXPECT_EQ(Line(Day(3, 14), 1).entry.id, fair);
    EXPECT_THAT(EntriesOn(Day(3, 16)), ElementsAre(fair));
    EXPECT_THAT(EntriesOn(Day(3, 17)), IsEmpty());

    // The text is too long for one box, and stands once in each row.
    EXPECT_EQ(Line(Day(3, 13), 1).texts.ReadString(FieldCode::FirstLine), text);
    EXPECT_EQ(Line(Day(3, 14), 1).texts.ReadString(FieldCode::FirstLine), "");
    EXPECT_EQ(Line(Day(3, 15)).texts.ReadString(FieldCode::FirstLine), text);
    const std::vector<MonthBar>& bars = Grid().Layout().bars;
    ASSERT_EQ(bars.size(), 2u);
    // Each piece knows which end of the event it holds: the first has the 13th but not the last
    // day, the second has the 16th but not the first day.
    EXPECT_TRUE(bars[0].days == 2 && bars[0].hasFirstDay && !bars[0].hasLastDay);
    EXPECT_TRUE(bars[1].days == 2 && !bars[1].hasFirstDay && bars[1].hasLastDay);

    // The click falls on the 14th, where the bar carries no text of its own, and must still select
    // the event.
    QTest::mouseClick(&Grid(), Qt::LeftButton, {}, At(Day(3, 14), 1));
    EXPECT_THAT(Selection().Ids(), ElementsAre(fair));
    SavePicture(Frame(), "monthly-bar");
}

TEST_F(MonthlyPlannerTest, AFullDayIsMarkedAndItsZoomWindowListsAndTakesEntries)
{
    // Ten entries, at 8 to 17 o'clock, are more than the box has lines for. The zoom window must
    // list all ten.
    for (int hour = 8; hour < 18; ++hour)
        AddSchedule(CurrentDatabase(), QString("Interview at %1").arg(hour), March(28, hour));
    const EntryId other = AddSchedule(CurrentDatabase(), "Dentist", March(30, 7));
    Open();
    EXPECT_THAT(Grid().Layout().overflowing, ElementsAre(Cell(Day(3, 28))));

    QTest::mouseClick(&Grid(), Qt::LeftButton, {}, StripOf(Day(3, 28)));
    ASSERT_TRUE(Zoom());
    EXPECT_TRUE(Month().Page().rect().contains(Zoom()->geometry()));
    OXViewPane& list = Zoom()->Pane();
    EXPECT_EQ(list.Collector().Count(), 10);
    SavePicture(Frame(), "monthly-zoom");

    // Taken before the drag, because the first line of the list is another entry afterwards.
    const QPoint firstLine = list.ItemAt({})->rect.center();
    const EntryId first = list.ItemAt({})->entry.id;
    // DragMouse() takes both points in the coordinates of the widget where the drag begins, so the
    // grid's target goes through global coordinates into those of the list.
    DragMouse(list, firstLine, list.mapFromGlobal(Grid().mapToGlobal(At(Day(3, 2)))));
    EXPECT_THAT(EntriesOn(Day(3, 2)), ElementsAre(first));
    EXPECT_NE(list.ItemAt({})->entry.id, first);
    // A drop on the zoom window gives the entry the day of the window and leaves its time: the
    // dentist moves from March 30 at 7 to March 28 at 7.
    ASSERT_OK(Zoom()->DropEntry({.entry = Line(Day(3, 30)).entry}));
    EXPECT_EQ(Stored(other).entryDate, March(28, 7));

    Press(Qt::Key_Escape);
    EXPECT_FALSE(Zoom());
    // Control and Return open the window from the keyboard for the focused day, after Escape has
    // closed the one opened by mouse.
    Press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(Zoom());
    QTest::mouseClick(&Grid(), Qt::LeftButton, {}, At(Day(3, 3)));
    Settle();
    EXPECT_FALSE(Zoom());
}

// March 24 is a Tuesday, and its twelve calls fill the box before the tour gets a line. A bar
// needs its line from its first day in the row, so the tour is missing from the 25th to the 28th
// as well, although those days are empty. Each of them is marked instead.
TEST_F(MonthlyPlannerTest, ABarWithNoRoomOnItsFirstDayIsLeftOutOfThatRowAndItsDaysAreMarked)
{
    for (int number = 1; number <= 12; ++number)
        AddEntry(CurrentDatabase(), EntryType::Schedule, QString("Call %1").arg(number),
                 [](EntryRecord& record) { record.entryDate = Day(3, 24); });
    const EntryId tour = AddEntry(CurrentDatabase(), EntryType::Schedule, "Tour",
                                  [](EntryRecord& record) { record.SetMultiDay(Day(3, 24), Day(3, 29)); });
    Open();

    EXPECT_THAT(Grid().Layout().overflowing,
                ElementsAre(Cell(Day(3, 24)), Cell(Day(3, 25)), Cell(Day(3, 26)), Cell(Day(3, 27)), Cell(Day(3, 28))));
    for (int day = 25; day <= 28; ++day)
        EXPECT_THAT(EntriesOn(Day(3, day)), IsEmpty()) << day;
    EXPECT_THAT(EntriesOn(Day(3, 29)), ElementsAre(tour)) << "A new row gives it another chance";
    SavePicture(Frame(), "monthly-overflow");
}

// The series runs on March 16, 17 and 18. Dragging the 17th must take out that occurrence alone.
TEST_F(MonthlyPlannerTest, OneOccurrenceIsDraggedAndAFailedDropIsReported)
{
    const EntryId series = AddSeries(CurrentDatabase(), EntryType::Schedule, "Stand-up", {}, March(16, 9), Day(3, 18));
    const EntryId locked = AddSchedule(CurrentDatabase(), "Review", March(24, 10));
    Open();

    DragMouse(Grid(), At(Day(3, 17)), StripOf(Day(3, 23)));
    // Letting go of a drag on the strip is a drop, not the click that opens the zoom window.
    EXPECT_FALSE(Zoom());
    EXPECT_THAT(EntriesOn(Day(3, 17)), IsEmpty());
    EXPECT_THAT(EntriesOn(Day(3, 18)), ElementsAre(series));
    // The line on the 23rd belongs to an entry stored on March 23 at 9. The series itself still
    // begins on the 16th, so this shows that the moved occurrence has a record of its own.
    EXPECT_EQ(Stored(Line(Day(3, 23)).entry.id).entryDate, March(23, 9));

    // Reading for change keeps the entry in use for as long as this object lives, so it must stay
    // in scope until after the drag.
    const OXEntry holder = ReadEntry(CurrentDatabase(), locked, ReadMode::ForChange);
    script.ExpectMessage(DescribeResult(Result::EntryInUse));
    DragMouse(Grid(), At(Day(3, 24)), At(Day(3, 25)));
    EXPECT_THAT(EntriesOn(Day(3, 24)), ElementsAre(locked));
}

// The day of the drop becomes the first day, whichever day was taken hold of. The event of March
// 10 to 12 is held at the 11th and dropped on the 25th, and then runs from the 25th to the 27th,
// not from the 24th.
TEST_F(MonthlyPlannerTest, AMultiDayEventIsDraggedWholeFromAnyOfItsDays)
{
    const EntryId fair = AddEntry(CurrentDatabase(), EntryType::Schedule, "Fair",
                                  [](EntryRecord& record) { record.SetMultiDay(Day(3, 10), Day(3, 12)); });
    Open();

    DragMouse(Grid(), At(Day(3, 11)), At(Day(3, 25)));
    EXPECT_EQ(Stored(fair).entryDate, Day(3, 25));
    for (int day = 10; day <= 12; ++day)
        EXPECT_THAT(EntriesOn(Day(3, day)), IsEmpty()) << day;
    for (int day = 25; day <= 27; ++day)
        EXPECT_THAT(EntriesOn(Day(3, day)), ElementsAre(fair)) << day;
}

TEST_F(MonthlyPlannerTest, ADropWhoseWriteFailsIsReportedOnTheGridAndInTheZoomWindow)
{
    const EntryId dentist = AddSchedule(CurrentDatabase(), "Dentist", March(23, 10));
    Open();
    // The trigger makes SQLite abort each update of the table. It comes after the entry is added
    // and is temporary, so it lasts no longer than this connection.
    ASSERT_OK(CurrentDatabase().Sql().ExecuteScript(
        "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON entries BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    script.ExpectMessage(DescribeResult(Result::InvalidArgument));
    DragMouse(Grid(), At(Day(3, 23)), At(Day(3, 22)));
    EXPECT_THAT(EntriesOn(Day(3, 23)), ElementsAre(dentist));

    // The 25th has no entries, yet its strip opens the zoom window, which can then serve as a
    // target.
    QTest::mouseClick(&Grid(), Qt::LeftButton, {}, StripOf(Day(3, 25)));
    ASSERT_TRUE(Zoom());
    // Called directly, the drop hands its result back to the caller, whereas the drag on the grid
    // above ends in a message.
    EXPECT_EQ(Zoom()->DropEntry({.entry = Line(Day(3, 23)).entry}), Result::InvalidArgument);
    EXPECT_EQ(Stored(dentist).entryDate, March(23, 10));
}

TEST_F(MonthlyPlannerTest, ADoubleClickAddsAnEntryOnThatDayAndEnterOpensIt)
{
    Open();
    QTest::mouseDClick(&Grid(), Qt::LeftButton, {}, At(Day(3, 19)));
    Perform(TopDialog(), {"note:Spring clean"});
    const EntryId added = Save(TopDialog());
    EXPECT_EQ(Stored(added).entryDate, Day(3, 19));
    EXPECT_THAT(EntriesOn(Day(3, 19)), ElementsAre(added));

    // The dialog had the keyboard. The main window must be active again before Return can reach
    // the grid, where the new entry has the focus.
    Activate(Frame());
    Press(Qt::Key_Return);
    EXPECT_EQ(TopDialog().EditedEntry(), added);
    Save(TopDialog());
}

// The steps build on each other, since each key starts from the day where the one before it
// stopped.
TEST_F(MonthlyPlannerTest, KeysMoveTheDayAndScrollTheGrid)
{
    const EntryId early = AddSchedule(CurrentDatabase(), "Early", March(11, 8));
    const EntryId late = AddSchedule(CurrentDatabase(), "Late", March(11, 16));
    Open();

    const struct {
        Qt::Key key;
        // The day that has the focus after the key, and below it the date in the grid's first box.
        // A step without a fourth value expects that nothing is selected.
        PackedDateTime day;
        PackedDateTime firstBox;
        EntryId selected = NoEntry;
    } steps[] = {
        {Qt::Key_Space, Day(3, 11), Day(3, 1), early}, {Qt::Key_Down, Day(3, 11), Day(3, 1), late},
        {Qt::Key_Down, Day(3, 18), Day(3, 1)},         {Qt::Key_Up, Day(3, 11), Day(3, 1), late},
        {Qt::Key_PageDown, Day(4, 1), Day(3, 29)},     {Qt::Key_PageUp, Day(3, 1), Day(3, 1)},
        {Qt::Key_Left, Day(2, 28), Day(2, 22)},        {Qt::Key_Up, Day(2, 21), Day(2, 15)},
        {Qt::Key_End, Day(2, 28), Day(2, 15)},         {Qt::Key_Home, Day(3, 11), Day(2, 15), early},
    };
    // Down goes through the entries of March 11 before it leaves for the 18th, and Up comes back
    // to the last of them. The page keys go to the first of the month. Left from March 1 scrolls
    // by one row only, to February 22. Home goes to today, and the grid stays at February 15
    // because March 11 is already in its fourth row.
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        Press(step.key);
        EXPECT_EQ(Month().ViewDate(), step.day);
        EXPECT_EQ(Month().Grid().FirstDay(), step.firstBox);
        EXPECT_EQ(Selection().FirstEntryId(), step.selected);
        // The title follows the focused day, not the first box: for April 1 the grid begins on
        // March 29 and the title still names April.
        EXPECT_TRUE(Month().windowTitle().endsWith(ShortMonthName(step.day.Month()) + " 2026"));
    }
}

TEST_F(MonthlyPlannerTest, TabsButtonsAndScrollBarTurnTheMonth)
{
    Open();
    Month().ShowDate(Day(3, 31));
    auto& tabs = Find<TabStrip>(Month(), "monthTabs");
    // Tabs count from 0, so this one is February. The day was March 31, which February does not
    // have.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(1).center());
    EXPECT_EQ(Month().windowTitle(), "Monthly Planner - Feb 2026");
    // In this view the week command moves by a month and the month command by a year: February 28,
    // 2026 becomes March 28, 2026 and then March 28, 2027.
    Trigger(Command::WeekForward);
    Trigger(Command::MonthForward);
    EXPECT_EQ(Month().ViewDate(), Day(3, 28, 2027));

    OXScrollBar& bar = Grid().VerticalScrollBar();
    // March 2027 is 14 months after January 2026, so January 2026 stands at position 1.
    EXPECT_EQ(bar.value(), 15);
    // The bar's positions are months: they stand for no count of the month's rows.
    EXPECT_FALSE(bar.CountsRows());
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The first box is still in March while the chosen tab is number 3, April. The tab does not
    // follow the first box.
    EXPECT_EQ(Month().Grid().FirstDay(), Day(3, 7, 2027));
    EXPECT_EQ(tabs.GetSelection(), 3);

    // With the thumb held down only the tip shows the month that it points to. Letting go is what
    // moves the grid, to the first day of that month.
    bar.setSliderDown(true);
    bar.setSliderPosition(bar.maximum());
    EXPECT_EQ(TextOf(Grid(), "scrollTip"), "December 2031");
    EXPECT_EQ(Month().Grid().FirstDay(), Day(3, 7, 2027)) << "The grid waits for the thumb";
    bar.setSliderDown(false);
    EXPECT_EQ(Month().ViewDate(), Day(12, 1, 2031));

    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    Press(Qt::Key_Right);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // December 31, 2099 is where the dates end, and neither the key nor the step of the bar goes
    // past it.
    EXPECT_EQ(Month().ViewDate(), Day(12, 31, 2099));
    Trigger(Command::Today);
    EXPECT_EQ(Month().ViewDate(), Day(3, 11));
}

TEST_F(MonthlyPlannerTest, FiveColumnsSkipTheDaysOffAndAreSaved)
{
    Open();
    Month().ShowDate(Day(3, 14));
    Trigger(Command::MonthFiveColumns);
    // March 14 is a Saturday and has no column any more, so the focus goes on to Monday. Left from
    // there skips the weekend back to Friday the 13th.
    EXPECT_EQ(Month().ViewDate(), Day(3, 16));
    Press(Qt::Key_Left);
    EXPECT_EQ(Month().ViewDate(), Day(3, 13));
    Month().ShowDate(Day(3, 31));
    // A month back from March 31 would be February 28.
    Trigger(Command::WeekBack);
    EXPECT_EQ(Month().ViewDate(), Day(2, 27)) << "The 28th is a Saturday, and the Monday after it is in March";

    Preferences().SetFirstWorkDay(Weekday::Tuesday);
    RefreshViews(true);
    // February 1 and 2, 2026 are a Sunday and a Monday. With columns that start on Tuesday neither
    // has a box, so the 3rd comes first.
    EXPECT_EQ(Month().Grid().FirstDay(), Day(2, 3));
    SavePicture(Frame(), "monthly-five-columns");

    ASSERT_OK(Month().SaveViewSettings("Monthly Planner", false));
    Month().close();
    Settle();
    Open();
    // Six rows of five columns. Open() does not choose the columns, so they come from the settings
    // saved above.
    EXPECT_EQ(Grid().Rows().size(), 30u);
    EXPECT_TRUE(Commands().Action(Command::MonthFiveColumns)->isChecked());
}

TEST_F(MonthlyPlannerTest, SelectAllTakesTheWholeMonthAndNoMore)
{
    // The entries lie at the edges of the month: midnight on April 1 is the first minute outside
    // it, midnight on March 1 the first inside, and the one on March 31 has no time at all.
    AddSchedule(CurrentDatabase(), "April", Day(4, 1).WithMinute(0));
    const EntryId first = AddSchedule(CurrentDatabase(), "First", March(1, 0));
    const EntryId twice = AddSeries(CurrentDatabase(), EntryType::Schedule, "Twice", {}, March(16, 9), Day(3, 17));
    const EntryId last = AddSchedule(CurrentDatabase(), "Last", Day(3, 31));
    Open();
    // Scrolling first makes sure that the selection is taken from the month and not from where the
    // grid happens to stand.
    Grid().Scroll(ScrollStep::LineDown);
    Trigger(Command::SelectAll);
    // The series occurs on the 16th and the 17th but is in the selection once.
    EXPECT_THAT(Selection().Ids(), ElementsAre(first, twice, last));
    RefreshViews(true);
    EXPECT_EQ(EntriesOn(Day(4, 1)).size(), 1u);
}

} // namespace

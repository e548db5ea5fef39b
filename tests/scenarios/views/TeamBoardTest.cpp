/*
 * Tests the TeamBoard, which shows when people are busy, and the search for a time when they are
 * all free. Its week pane has a column for each day, its day pane one for each attendee, and both
 * divide the day into slices that CellRect() turns into points. Invite() chooses the attendees
 * through the board's query, Book() makes them busy, and the tests then click, drag, drop or run
 * the search dialog. Results are read from the colour of drawn pixels, from the board's schedule
 * or from the stored entry. Days are counted from the test's today, which is 0.
 */
#include "engine/format/Formatting.h"
#include "os/ProfileFile.h"
#include "shell/Shell.h"
#include "support/ListClicks.h"
#include "support/TestUsers.h"
#include "support/app/AppTest.h"
#include "ui/KVPreferences.h"
#include "ui/Theme.h"
#include "viewkit/page/CaptionBar.h"
#include "viewkit/panes/OXScrollBar.h"
#include "views/teamboard/OXAutoFindDlg.h"
#include "views/teamboard/OXOTDayPane.h"
#include "views/teamboard/OXOTWeekPane.h"
#include "views/teamboard/OXOpentimeBrowseView.h"
#include "views/teamboard/OXOpentimeView.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char FindTitle[] = "Find Available Time";

/// The test's day is a Wednesday.
PackedDateTime At(int days, int hour, int minute = 0)
{
    return TestNow.AddDays(days).WithMinute(hour * MinutesPerHour + minute);
}

// A slice is a quarter of an hour: Slice(10, 45) is 43. Minutes within a slice round down to its
// beginning.
int Slice(int hour, int minute = 0)
{
    return hour * SlicesPerHour + minute / MinutesPerSlice;
}

class TeamBoardTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Frame().resize(1280, 720);
        // A business day of nine hours, from 8 to 17. The lengths expected from the searches
        // follow from it.
        Preferences().SetBusinessDayStart(8 * MinutesPerHour);
        Preferences().SetBusinessDayEnd(17 * MinutesPerHour);
        ann = AddWhoCat(CurrentDatabase(), {.kind = {}, .name = "Ann"}).AsSet();
        ben = AddWhoCat(CurrentDatabase(), {.kind = {}, .name = "Ben"}).AsSet();
        const OXWhoCatItem group =
            AddWhoCat(CurrentDatabase(), {.kind = {.part = WhoCatPart::PersonalGroups}, .name = "Sales"});
        ASSERT_OK(CurrentDatabase().WhoCat().SetMembers(group, ann | ben));
        // The set holds the group itself and not its two members. The tests rely on the board to
        // turn it into Ann and Ben.
        sales = group.AsSet();
        OpenView(ViewType::TeamBoard).Window().showMaximized();
        Settle();
    }

    static OXOpentimeView& Board() { return dynamic_cast<OXOpentimeView&>(*ActiveView()); }
    static OXOTWeekPane& Week() { return Board().WeekPane(); }
    static OXOTDayPane& Day() { return Board().DayPane(); }

    // Changing the query shows nothing yet; ShowSearchResult() builds the columns anew. It also
    // closes the zoom window and brings back attendees that were switched off.
    static void Invite(const WhoCatBitSet& people, BooleanOperator match = BooleanOperator::Or)
    {
        Board().Query().Search().assignees = {people, match};
        Board().ShowSearchResult();
    }

    // Two writes, first the appointment and then its people. Settle() lets the open board take up
    // both before the caller looks at it.
    static EntryId Book(const WhoCatBitSet& people, PackedDateTime begin, int minutes)
    {
        const EntryId id = AddSchedule(CurrentDatabase(), "Appointment", begin, minutes);
        EditEntry(CurrentDatabase(), id, [&](EntryRecord& record) { record.assignees = people; });
        Settle();
        return id;
    }

    static QStringList Names()
    {
        QStringList names;
        for (const OXAttendee& attendee : Board().Schedule().Attendees())
            names << attendee.name;
        return names;
    }

    static void ClickAt(QWidget& pane, QPoint point) { QTest::mouseClick(&pane, Qt::LeftButton, {}, point); }

    // The slice where the drag ends is not part of the range. From 15:00 to 16:00 gives an hour
    // from 15:00. Dragged upwards from 10:00 to 9:00, the range is 9:15 to 10:15, because then the
    // slice at 9:00 is the end.
    static void DragOver(OXOpentimePane& pane, int box, int from, int to)
    {
        DragMouse(pane, pane.CellRect(box, from).center(), pane.CellRect(box, to).center());
        Settle();
    }

    // The date is set to today whatever the entry's own is. A test that drops a single occurrence
    // has to replace it.
    static EntryDrag DragTo(OXOpentimePane& pane, int box, int slice, EntryId id)
    {
        return {pane.mapToGlobal(pane.CellRect(box, slice).center()),
                {id, ReadEntry(CurrentDatabase(), id).Type(), TestNow}};
    }

    // Draws the pane afresh and reads one pixel, so the point must lie on the bar or the paper
    // itself and not on a line or text.
    static QColor ColourAt(QWidget& pane, QPoint point) { return pane.grab().toImage().pixelColor(point); }

    /// Saves what the open entry dialog proposes, and gives the stored record.
    static EntryRecord SaveNewEntry()
    {
        QWidget& dialog = EntryDialogs().All().at(0)->Window();
        Click(dialog, "ok");
        Settle();
        const OXEntryCollector all(CollectorKind::AllByModification, Board().EntryQuery());
        // The entry just saved is recognised by the highest id, so no other entry may be added
        // between the click and this line.
        return ReadEntry(CurrentDatabase(), std::ranges::max(all.AllRows(), {}, &OXKey::id).id).Record();
    }

    static void ExpectItem(const EntryRecord& item, PackedDateTime begin, int minutes, const WhoCatBitSet& people)
    {
        EXPECT_EQ(item.entryDate, begin);
        EXPECT_EQ(item.duration.Minutes(), minutes);
        EXPECT_EQ(item.assignees, people);
    }

    // The search goes on while events are processed, so the result is read only when it has ended.
    // The dialog must be the one of the search, as the cast is not checked.
    static QString Found(QDialog& dialog)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !static_cast<OXAutoFindDlg&>(dialog).IsSearching(); }, 60'000));
        return TextOf(dialog, "result");
    }

    static QString FindNext(QDialog& dialog, const QString& duration = {})
    {
        // Without a duration the field keeps what the last call typed.
        if (!duration.isEmpty())
            Type(dialog, "duration", duration);
        Click(dialog, "findNext");
        return Found(dialog);
    }

    static QString FoundText(const QString& length, PackedDateTime begin)
    {
        return QString("%1 found on %2 at %3")
            .arg(length, FormatDate(begin, DateStyle::WeekdayNoYear), FormatTimeOfDay(begin.Minute()));
    }

    static void BookWholeDays(const WhoCatBitSet& people, int days)
    {
        // The first and last day both count: 24 days run from day 0 to day 23, and day 24 is the
        // first free one.
        EditEntry(CurrentDatabase(), Book(people, TestNow, 0),
                  [=](EntryRecord& record) { record.SetMultiDay(TestNow, TestNow.AddDays(days - 1)); });
        Settle();
    }

    WhoCatBitSet ann;
    WhoCatBitSet ben;
    WhoCatBitSet sales;
};

// Ann is busy from 9 to 13 and Ben from 12 to 16, which leaves 8 to 9 and 16 to 17 on the first
// day. Two hours fit only on the next day, where the booking of the group ends at 10 and seven
// hours remain.
TEST_F(TeamBoardTest, ASlotFoundForAGroupMakesEveryMemberBusy)
{
    Book(ann, At(0, 9), 240);
    Book(ben, At(0, 12), 240);
    Book(sales, At(1, 8), 120);
    // The dialog for the group opens from the click on its line, so it is announced inside the
    // handler before that click.
    script.ExpectDialog("Search By Assignee", [this](QDialog& dialog) {
        script.ExpectDialog("Select Group", [](QDialog& members) {
            Click(members, "group");
            Click(members, "ok");
        });
        ClickLine(dialog, "personal", "Sales");
        Click(dialog, "ok");
    });
    Trigger(Command::SearchByAssignee);
    ASSERT_THAT(Names(), ElementsAre("Ann", "Ben"));

    script.ExpectDialog(FindTitle, [](QDialog& dialog) {
        EXPECT_EQ(Found(dialog), FoundText("1 Hour", At(0, 8)));
        EXPECT_EQ(FindNext(dialog), FoundText("1 Hour", At(0, 16)));
        EXPECT_EQ(FindNext(dialog, "2 Hrs"), FoundText("7 Hours", At(1, 10)));
        SavePicture(dialog, "find-available-time");
        SavePicture(*MainWindow(), "teamboard-found");
        Click(dialog, "add");
    });
    Trigger(Command::FreeTime);
    // The entry takes the two hours asked for and not the seven that were found. Both members are
    // on it, though the search named the group.
    ExpectItem(SaveNewEntry(), At(1, 10), 120, ann | ben);
    for (const int attendee : {0, 1})
        EXPECT_TRUE(Board().Schedule().DayOf(attendee, At(1, 0)).busy[Slice(11, 45)]);
    EXPECT_FALSE(Board().SelectedTime());
}

// With everybody chosen the user is listed too. An empty search shows no names, so the two must
// not be treated alike.
TEST_F(TeamBoardTest, ChoosingEverybodyIsNotTakenForTheDefaultSearch)
{
    script.ExpectDialog("Search By Assignee", [](QDialog& dialog) {
        Click(dialog, "all");
        Click(dialog, "ok");
    });
    Trigger(Command::SearchByAssignee);
    EXPECT_THAT(Names(), ElementsAre("Ann", "Ben", "Myself"));
    Trigger(Command::ClearSearch);
    EXPECT_THAT(Names(), IsEmpty());
}

// Days 0 to 23 are booked. Days 24 and 25 are a weekend, so Monday, day 26, is the first to be
// searched.
TEST_F(TeamBoardTest, TheSearchKeepsToBusinessHoursAndBooksAllThatWasAskedFor)
{
    Preferences().SetBusinessDayStart(8 * MinutesPerHour + 10);
    Invite(ann);
    BookWholeDays(ann, 24);
    Book(ann, At(26, 8, 45), 60);
    script.ExpectDialog(FindTitle, [this](QDialog& dialog) {
        // The business day begins at 8:10 and slices on the quarter hour, so the search starts at
        // 8:15. The booking at 8:45 leaves 30 minutes.
        EXPECT_EQ(Found(dialog), FoundText("30 Minutes", At(26, 8, 15)));
        // The grid has scrolled until the found day is in one of its whole columns.
        EXPECT_LT(DaysBetween(Board().GridStart(), At(26, 0)), Week().WholeBoxCount());

        script.ExpectMessage("Unable to understand");
        FindNext(dialog, "soon");
        script.ExpectMessage("exceeds the maximum business hour range");
        // From 8:10 to 17:00 there are only 8 hours and 50 minutes, so nine hours can never fit.
        FindNext(dialog, "9 h");

        Type(dialog, "duration", "40 Mins");
        // The slot found last is 30 minutes long and 40 are asked for now. Add therefore searches
        // on instead of booking, and finds 9:45 to 17:00.
        Click(dialog, "add");
        EXPECT_EQ(Found(dialog), FoundText("7 Hours 15 Minutes", At(26, 9, 45)));

        // With weekends included, Saturday, day 24, comes before the Monday, and its 8:15 to 17:00
        // is free.
        Click(dialog, "includeWeekends");
        EXPECT_EQ(FindNext(dialog, "50 Mins"), FoundText("8 Hours 45 Minutes", At(24, 8, 15)));
        Click(dialog, "add");
    });
    Trigger(Command::FreeTime);
    // 50 minutes are booked as 60, because an entry fills whole slices and three of them are only
    // 45.
    ExpectItem(SaveNewEntry(), At(24, 8, 15), 60, ann);
}

TEST_F(TeamBoardTest, AShortDurationTakesAWholeQuarterHourAndNoneAddsNothing)
{
    Invite(ann);
    Book(ann, At(0, 0), MinutesPerDay);
    // Leaves exactly one slice free on day 1, from 8:00 to 8:15, as the booking runs until 17:00.
    // The first search passes it over as too short and finds day 2.
    Book(ann, At(1, 8, 15), 8 * MinutesPerHour + 45);
    script.ExpectDialog(FindTitle, [](QDialog& dialog) {
        EXPECT_EQ(Found(dialog), FoundText("9 Hours", At(2, 8)));
        EXPECT_EQ(FindNext(dialog, "10 Mins"), FoundText("15 Minutes", At(1, 8)));
        Type(dialog, "duration", "0 Mins");
        Click(dialog, "add");
        // A duration of nothing adds no entry and keeps the dialog open for another try.
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, "duration", "10 Mins");
        Click(dialog, "add");
    });
    Trigger(Command::FreeTime);
    ExpectItem(SaveNewEntry(), At(1, 8), MinutesPerSlice, ann);
}

// Ann is booked for 300 days from today, which keeps a search running long enough to be stopped.
TEST_F(TeamBoardTest, ASearchThatIsStoppedLeavesNothingToAdd)
{
    Invite(ann);
    BookWholeDays(ann, 300);
    Board().ShowDate(At(-1, 0));
    script.ExpectDialog(FindTitle, [this](QDialog& dialog) {
        EXPECT_EQ(Found(dialog), FoundText("9 Hours", At(-1, 8)));
        Click(dialog, "findNext");
        // Escape ends the search that is running and not the dialog, which is used further below.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(Found(dialog), "No available times found.");
        EXPECT_FALSE(Find(dialog, "add").isEnabled());
        // The stopped search has not taken the grid along into the distant days.
        EXPECT_LT(Board().GridStart(), At(30, 0));

        // No free day lies within the first six months, so the dialog asks whether to go on.
        script.ExpectMessage("another six months", Answer::No);
        EXPECT_EQ(FindNext(dialog), "No available times found.");
        EXPECT_FALSE(Board().SelectedTime());
        // The next search goes on from there. Day 300 lies within the second six months, so no
        // further question is expected.
        EXPECT_EQ(FindNext(dialog), FoundText("9 Hours", At(300, 8)));
        Click(dialog, "cancel");
    });
    Trigger(Command::FreeTime);
    EXPECT_THAT(EntryDialogs().All(), IsEmpty());

    // At the latest date there is nothing left to search, and the message is expected before the
    // dialog is handled.
    Board().ShowDate(PackedDateTime::Latest());
    script.ExpectMessage("No available times found.");
    script.ExpectDialog(FindTitle, [](QDialog& dialog) { Click(dialog, "cancel"); });
    Trigger(Command::FreeTime);
}

// Ann is booked from 9:00 to 10:00 and the group from 9:30 to 10:30. In Ann's column 9:30 is a
// conflict, in Ben's it is a single bar.
TEST_F(TeamBoardTest, BarsShowConflictsAndFollowTheAttendeeToggles)
{
    Book(ann, At(0, 9), 60);
    Book(sales, At(0, 9, 30), 60);
    Invite(sales);
    EXPECT_EQ(ColourAt(Day(), Day().CellRect(0, Slice(9)).center()), Theme::Cover);
    EXPECT_EQ(ColourAt(Day(), Day().CellRect(0, Slice(9, 30)).center()), Theme::Red);
    EXPECT_EQ(ColourAt(Day(), Day().CellRect(1, Slice(9, 30)).center()), Theme::Cover);
    // A quarter of the width to the right of the middle. In a column 100 wide this is x = 75, the
    // middle of its right half.
    const QPoint rightHalf = Week().CellRect(0, Slice(10)).center() + QPoint(Week().CellRect(0, 0).width() / 4, 0);
    EXPECT_EQ(ColourAt(Week(), rightHalf), Theme::Cover);

    // A click on the heading switches Ann off. The slice at 9:00 was hers alone, so it is no
    // longer used time.
    ClickAt(Day(), Day().HeaderRect(0).center());
    EXPECT_EQ(ColourAt(Week(), rightHalf), Theme::Paper());
    EXPECT_FALSE(Board().Schedule().UsedTime(TestNow)[Slice(9)]);

    Invite(ben, BooleanOperator::Not);
    EXPECT_TRUE(Names().contains("Ann") && !Names().contains("Ben") && !Names().contains("Sales"));
    // Ann is busy at 10:00 only through the booking of the group, which must count for her even
    // though the group is not listed.
    EXPECT_TRUE(Board().Schedule().UsedTime(TestNow)[Slice(10)]);
}

TEST_F(TeamBoardTest, ADraggedRangeIsAddedForThePeopleOfItsColumn)
{
    DragOver(Week(), 0, Slice(15), Slice(16));
    // Without a search the new entry is for the user.
    ExpectItem(SaveNewEntry(), At(0, 15), 60, CurrentDatabase().Users().Record().OwnAssignee());

    Invite(sales);
    // Dragged upwards, which gives 9:15 and not 9:00 as the beginning.
    DragOver(Day(), 1, Slice(10), Slice(9));
    ExpectItem(SaveNewEntry(), At(0, 9, 15), 60, ben);

    // With Ben switched off, a drag in his column adds nothing. In the week pane the entry is then
    // for Ann alone.
    ClickAt(Day(), Day().HeaderRect(1).center());
    DragOver(Day(), 1, Slice(13), Slice(14));
    // Begins and ends in the same slice, so the range is empty and no dialog opens.
    DragOver(Week(), 2, Slice(9), Slice(9));
    EXPECT_THAT(EntryDialogs().All(), IsEmpty());
    DragOver(Week(), 2, Slice(9), Slice(9, 45));
    ExpectItem(SaveNewEntry(), At(2, 9), 45, ann);

    // Everybody but Ben, which the group of both does not bring back.
    Invite(ben, BooleanOperator::Not);
    DragOver(Week(), 0, Slice(11), Slice(12));
    ExpectItem(SaveNewEntry(), At(0, 11), 60, ann | CurrentDatabase().Users().Record().OwnAssignee());
}

// Ann's hour begins at 10:00 and Ben's at 10:30, so 10:45 lies behind both. The week pane lists
// the two, Ben's column only his.
TEST_F(TeamBoardTest, TheZoomWindowListsWhatIsBehindABar)
{
    const EntryId anns = Book(ann, At(0, 10), 60);
    const EntryId bens = Book(ben, At(0, 10, 30), 60);
    Invite(sales);
    const auto listed = [] {
        std::vector<EntryId> ids;
        for (const OXEntryLoc& item : Board().BrowseView()->Pane().Rows().front().items) {
            if (item.HasEntry())
                ids.push_back(item.entry.id);
        }
        return ids;
    };

    ClickAt(Week(), Week().CellRect(0, Slice(10, 45)).center());
    ASSERT_TRUE(Board().BrowseView());
    EXPECT_THAT(listed(), ElementsAre(anns, bens));
    SavePicture(Frame(), "teamboard-zoom");
    ClickAt(Week(), Week().HeaderRect(0).center());
    EXPECT_FALSE(Board().BrowseView());

    ClickAt(Day(), Day().CellRect(1, Slice(10, 45)).center());
    ASSERT_TRUE(Board().BrowseView());
    EXPECT_THAT(listed(), ElementsAre(bens));
    EXPECT_EQ(Find<CaptionBar>(*Board().BrowseView()).Title(), FormatDate(TestNow) + " - Ben");
    QTest::keyClick(&Board().BrowseView()->Pane(), Qt::Key_Return);
    // The click was at 10:45, yet the new entry begins at 10:00. It does not take the slice that
    // was clicked.
    ExpectItem(SaveNewEntry(), At(0, 10), 30, ben);

    OXViewPane& pane = Board().BrowseView()->Pane();
    DragMouse(pane, pane.ItemAt({0, 1})->rect.center(),
              pane.mapFromGlobal(Day().mapToGlobal(Day().CellRect(0, Slice(8)).center())));
    ExpectItem(ReadEntry(CurrentDatabase(), bens).Record(), At(0, 8), 60, ann);

    Invite(ann);
    EXPECT_FALSE(Board().BrowseView());
}

TEST_F(TeamBoardTest, ADropReassignsUnlessThereAreNoAttendeesAndLinksAMovedOccurrence)
{
    const EntryId item = Book(ann, At(0, 9), 45);
    ASSERT_OK(Board().DropEntry(DragTo(Week(), 1, Slice(11), item)));
    // Nobody is invited, so the drop changes only the time and Ann stays on the entry.
    ExpectItem(ReadEntry(CurrentDatabase(), item).Record(), At(1, 11), 45, ann);

    Invite(sales);
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Plan the fair");
    // A task is not moved. The drop leaves it and makes a linked appointment of 30 minutes for the
    // people on the board.
    EXPECT_EQ(Board().CanDrop(DragTo(Week(), 2, Slice(14), task)), DropEffect::Copy);
    ASSERT_OK(Board().DropEntry(DragTo(Week(), 2, Slice(14), task)));
    ExpectItem(ReadEntry(CurrentDatabase(), CurrentDatabase().LinkedEntries(task).at(0)).Record(), At(2, 14), 30,
               ann | ben);

    const RecurrencePattern everyDay{.weekdaySet = RecurrencePattern::AllWeekdays};
    const EntryId series = AddSeries(CurrentDatabase(), EntryType::Schedule, "Stand-up", everyDay, At(0, 8));
    EntryDrag occurrence = DragTo(Week(), 2, Slice(15), series);
    // Names the occurrence that is dragged, since DragTo() filled in today. Afterwards the series
    // skips this day, and the moved appointment is a separate entry linked to it.
    occurrence.entry.date = At(1, 8);
    occurrence.entry.generatedOccurrence = true;
    ASSERT_OK(Board().DropEntry(occurrence));
    EXPECT_FALSE(ReadEntry(CurrentDatabase(), series).IsOccurrence(At(1, 8)));
    ASSERT_THAT(CurrentDatabase().LinkedEntries(series), testing::SizeIs(1));
    const EntryRecord moved = ReadEntry(CurrentDatabase(), CurrentDatabase().LinkedEntries(series).at(0)).Record();
    ExpectItem(moved, At(2, 15), ReadEntry(CurrentDatabase(), series).Record().duration.Minutes(), ann | ben);

    // An event of several days has no time to move: it keeps its days, all of them.
    const EntryId fair = AddEntry(CurrentDatabase(), EntryType::Schedule, "Fair",
                                  [](EntryRecord& record) { record.SetMultiDay(At(0, 0), At(2, 0)); });
    EntryDrag fairDay = DragTo(Week(), 3, Slice(10), fair);
    fairDay.entry = {
        .id = fair, .type = EntryType::Schedule, .date = At(1, 0), .generatedOccurrence = true, .multiDay = true};
    ASSERT_OK(Board().DropEntry(fairDay));
    const EntryRecord fairMoved = ReadEntry(CurrentDatabase(), fair).Record();
    EXPECT_TRUE(fairMoved.IsMultiDay());
    // Dragged by its middle day, the event begins on the day of the drop. The slice at 10:00 is
    // ignored, and its two extra days remain.
    EXPECT_EQ(fairMoved.entryDate, At(3, 0).WithMinute(NoTime));
    EXPECT_EQ(fairMoved.duration.ExtraDays(), 2);
    EXPECT_EQ(fairMoved.assignees, ann | ben);

    const EntryId expense = AddEntry(CurrentDatabase(), EntryType::Expense, "Lunch");
    EXPECT_EQ(Board().CanDrop(DragTo(Week(), 2, Slice(14), expense)), DropEffect::Refused);
    // The day pane has the columns 0 and 1 for Ann and Ben, so nobody stands behind column 2.
    EXPECT_EQ(Board().CanDrop(DragTo(Day(), 2, Slice(14), item)), DropEffect::Refused);
    Board().SetTopHour(23);
    // The last slice of a day is SlicesPerDay - 1. With 23 as the top hour the pane reaches below
    // midnight, where a drop has no time to give.
    EXPECT_EQ(Board().CanDrop(DragTo(Week(), 0, SlicesPerDay, item)), DropEffect::Refused);
}

TEST_F(TeamBoardTest, TheDayHeadingFollowsTheUsersDateOrder)
{
    ASSERT_OK(ProfileFile::System().WriteString("Intl", "iDate", "1"));
    // The date order in the profile has no effect until the preferences are read again.
    ReloadPreferences();
    ClickAt(Week(), Week().HeaderRect(2).center());
    EXPECT_EQ(Find<CaptionBar>(Board(), "dayCaption").Title(), "Friday, 13 March 2026");
}

TEST_F(TeamBoardTest, ScrollingKeepsThePanesTogether)
{
    ClickAt(Week(), Week().HeaderRect(2).center());
    EXPECT_EQ(Find<CaptionBar>(Board(), "dayCaption").Title(), "Friday, March 13, 2026");
    QTest::keyClick(&Week(), Qt::Key_Right);
    EXPECT_EQ(Board().GridStart(), At(1, 0));
    // The arrow key moves the grid by a day while the day shown beside it stays the same.
    EXPECT_TRUE(IsSameDay(Board().ViewDate(), At(2, 0)));
    Week().HorizontalScrollBar().triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(Board().GridStart(), At(1 - Week().WholeBoxCount(), 0));
    QTest::keyClick(&Week(), Qt::Key_Home);
    QTest::keyClick(&Week(), Qt::Key_Home);
    EXPECT_EQ(Board().GridStart(), At(0, 0));

    QTest::keyClick(&Day(), Qt::Key_Up);
    // One pixel below the heading is the first slice in sight. After Up the top hour is 7 in the
    // day pane, and the week pane must begin at Slice(7), which is 28.
    EXPECT_EQ(Week().SliceAtPoint(Week().HeaderRect(0).bottomLeft() + QPoint(1, 1)), Slice(Board().TopHour()));
    EXPECT_EQ(Find<QScrollBar>(Week(), "verticalScrollBar").value(), Board().TopHour());
    EXPECT_EQ(Board().TopHour(), 7);
    // The bars' positions are hours: nothing counts the panes' lists for them.
    EXPECT_FALSE(Week().VerticalScrollBar().CountsRows());
    EXPECT_FALSE(Day().VerticalScrollBar().CountsRows());
}

TEST_F(TeamBoardTest, TheColumnsWidenWithALargerListFont)
{
    const int daysBefore = Week().BoxCount();
    const int columnBefore = Week().HeaderRect(0).width();
    QFont larger = Preferences().GetDailyWeeklyFont();
    larger.setPixelSize(2 * QFontInfo(larger).pixelSize());
    Preferences().SetDailyWeeklyFont(larger);
    // Sent after the font is set, so that the panes answering it measure with the larger one.
    // Fewer columns then fit into the same width.
    emit Shell::Instance().DatabaseChanged();
    Settle();
    EXPECT_GT(Week().HeaderRect(0).width(), columnBefore);
    EXPECT_LT(Week().BoxCount(), daysBefore);
}

TEST_F(TeamBoardTest, EveryDayInSightShowsItsOwnBusyTimeAfterAStep)
{
    // Each day is busy at another hour, so a column that kept a neighbour's time shows its bar in the wrong place.
    constexpr int Days = 40;
    // Day 0 is busy at 12, day 1 at 13, and after 16 comes 8 again, so neighbouring days always
    // differ. Adding Days keeps the remainder from being negative for past days.
    const auto busyHour = [](int day) { return 8 + (day + Days) % 9; };
    for (int day = -Days; day < Days; ++day)
        Book(ann, At(day, busyHour(day)), 60);
    Invite(ann);

    QScrollBar& days = Week().HorizontalScrollBar();
    // Steps and pages in both directions, ending a page before the start. The days in sight have
    // to stay within the 40 booked on either side.
    for (const auto action : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderPageStepAdd,
                              QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderPageStepSub,
                              QAbstractSlider::SliderPageStepSub}) {
        days.triggerAction(action);
        const QImage picture = Week().grab().toImage();
        for (int box = 0; box < Week().WholeBoxCount(); ++box) {
            const int day = DaysBetween(TestNow, Board().GridStart()) + box;
            // Looks at the day's own hour, where a bar must be, and at the hour of the next day,
            // where there must be none.
            for (const int hour : {busyHour(day), busyHour(day + 1)}) {
                const bool busy = hour == busyHour(day);
                EXPECT_EQ(picture.pixelColor(Week().CellRect(box, Slice(hour)).center()) == Theme::Cover, busy)
                    << "day " << day << " at " << hour;
            }
        }
        const int shown = DaysBetween(TestNow, Board().ViewDate());
        EXPECT_EQ(ColourAt(Day(), Day().CellRect(0, Slice(busyHour(shown))).center()), Theme::Cover);
    }
}

// While the week pane is expanded the day pane is hidden, but it must still follow the day that is
// clicked, as the restored pane shows.
TEST_F(TeamBoardTest, AnExpandedPaneKeepsItsDayAndIsKeptWithTheSettings)
{
    Click(Find(Board(), "weekCaption"), "expand-pane");
    EXPECT_TRUE(Day().isHidden());
    const int last = Week().WholeBoxCount() - 1;
    Book(ann, At(last, 9), 60);
    Invite(ann);
    ClickAt(Week(), Week().HeaderRect(last).center());
    Click(Find(Board(), "weekCaption"), "restore-pane");
    EXPECT_EQ(ColourAt(Day(), Day().CellRect(0, Slice(9)).center()), Theme::Cover);

    Click(Find(Board(), "dayCaption"), "expand-pane");
    Trigger(Command::ToggleCalendarPane);
    SavePicture(Frame(), "teamboard-day");
    // Saved while the day pane is expanded. The view opened below gets this state, the calendar
    // and the focus from the settings.
    ASSERT_OK(Board().SaveViewSettings("TeamBoard", false));
    Board().close();
    Settle();
    // The command for the search belongs to the board and is hidden once the board is closed.
    EXPECT_FALSE(Commands().Action(Command::FreeTime)->isVisible());

    OpenView(ViewType::TeamBoard);
    EXPECT_TRUE(Week().isHidden() && Board().IsCalendarShown());
    EXPECT_EQ(Board().ActivePane(), &Day());
    EXPECT_EQ(Frame().focusWidget(), &Day());
    EXPECT_TRUE(Commands().Action(Command::FreeTime)->isVisible());
}

/// Ann's TeamBoard on a database that she shares with Bob.
class SharedTeamBoard : public AppTest {
protected:
    // The users must exist before the program starts, because the login dialog lets the test
    // choose Ann by name. It appears during Start() and is announced before it.
    void SetUp() override
    {
        TestDatabase team(DatabaseKind::Network, "team");
        AddUser(team, "Ann");
        bob = OXWhoCatItem::OfUser(AddUser(team, "Bob")).AsSet();
        script.ExpectDialog("Database Login", [](QDialog& login) {
            Choose(login, "userName", "Ann");
            Click(login, "ok");
        });
        ASSERT_TRUE(Start({"-x" + team.Path()}));
        // A second connection beside Ann's, through which the test writes as Bob while her board
        // is open.
        bobsLogin = std::make_unique<TestDatabase>(team.Path(), "Bob");
        Frame().resize(1280, 720);
        OpenView(ViewType::TeamBoard).Window().showMaximized();
        Settle();
    }

    WhoCatBitSet bob;
    std::unique_ptr<TestDatabase> bobsLogin;
};

TEST_F(SharedTeamBoard, AnItemThatTheUserMayNotViewIsBusyTimeWithoutText)
{
    AddEntry(*bobsLogin, EntryType::Schedule, "Salary talk", [&](EntryRecord& item) {
        item.entryDate = At(0, 10);
        item.duration = DurationWord::OfMinutes(60);
        item.assignees = bob;
        // Neither viewing nor changing is allowed to others, yet Bob's hour must still count as
        // busy on Ann's board.
        item.rights.view = item.rights.modify = Sharing::Private;
    });
    Settle();
    auto& board = dynamic_cast<OXOpentimeView&>(*ActiveView());
    board.Query().Search().assignees = {bob};
    board.ShowSearchResult();
    OXOTDayPane& day = board.DayPane();
    ASSERT_EQ(day.grab().toImage().pixelColor(day.CellRect(0, Slice(10, 30)).center()), Theme::Cover);

    // The zoom window lists the item as one line, so its time can be seen, but the line is marked
    // as not viewable and its text gives nothing of the entry away.
    QTest::mouseClick(&day, Qt::LeftButton, {}, day.CellRect(0, Slice(10, 30)).center());
    ASSERT_TRUE(board.BrowseView());
    std::vector<OXEntryLoc> listed;
    for (const OXEntryLoc& item : board.BrowseView()->Pane().Rows().front().items) {
        if (item.HasEntry())
            listed.push_back(item);
    }
    ASSERT_EQ(listed.size(), 1U);
    SavePicture(Frame(), "teamboard-hidden");
    EXPECT_FALSE(listed[0].mayView);
    EXPECT_FALSE(listed[0].texts.ReadString(FieldCode::FirstLine).contains("Salary"));
}

} // namespace

/*
 * Works the two time pickers, one for a single time and one for a range, with simulated mouse,
 * keys and typing. Times are minutes of the day, and the helpers turn them into points on the
 * ruler, so the tests can speak of times instead of pixels. A change made on the ruler or in a
 * text field is then checked through the dialog's result. Dialogs that PickTime opens itself are
 * answered by a script that must be set up before the call.
 */
#include "controls/Placement.h"
#include "controls/time/OXTimeControl.h"
#include "controls/time/OXTimeControlDlg.h"
#include "controls/time/TimeControl.h"
#include "controls/time/TimeEdit.h"
#include "controls/time/TimeRangeDialog.h"
#include "support/DialogScript.h"
#include "support/Widgets.h"

#include <QTest>

namespace {

constexpr int At(int hour, int minute = 0)
{
    return hour * MinutesPerHour + minute;
}

QPoint PointOf(const TimeRuler& ruler, int minute)
{
    return {ruler.XOfTime(minute), ruler.height() / 2};
}

// The list must not be empty, since its first time is where the button goes down. The release
// names no point, so Qt sends it at the middle of the ruler; the result therefore has to come from
// the last move, not from the release.
void Drag(TimeRuler& ruler, std::initializer_list<int> minutes, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(&ruler, Qt::LeftButton, modifiers, PointOf(ruler, *minutes.begin()));
    for (const int minute : minutes)
        QTest::mouseMove(&ruler, PointOf(ruler, minute));
    QTest::mouseRelease(&ruler, Qt::LeftButton, modifiers);
}

TEST(TimeInput, ClicksSnapToQuartersAndDragsAndKeysToFiveMinutes)
{
    OXTimeControlDlg dialog(nullptr, At(9, 3), "Alarm Time");
    Activate(dialog);
    SavePicture(dialog, "time-input");
    auto& ruler = Find<OXTimeControl>(dialog);

    // A key moves to the next multiple of five minutes rather than by five: 9:03 goes to 9:00, not
    // 8:58.
    QTest::keyClick(&ruler, Qt::Key_Left);
    EXPECT_EQ(ruler.Time(), At(9));
    QTest::mouseClick(&ruler, Qt::LeftButton, {}, PointOf(ruler, At(10, 2)));
    EXPECT_EQ(ruler.Time(), At(10));
    QTest::mouseClick(&ruler, Qt::LeftButton, {}, PointOf(ruler, At(10, 7)));
    EXPECT_EQ(ruler.Time(), At(10, 15));
    // A drag uses the finer step, so 14:21 becomes 14:20, where a click would have gone to a
    // quarter hour.
    Drag(ruler, {At(11), At(14, 21)});
    Click(dialog, "ok");
    EXPECT_EQ(dialog.Time(), At(14, 20));

    // The view starts on whole hours. 20:30 is shown with a start of 9:00, but 6:10 lies before
    // that, so the start drops to 6:00.
    ruler.SetTime(At(20, 30));
    EXPECT_EQ(ruler.ViewStart(), At(9));
    ruler.SetTime(At(6, 10));
    EXPECT_EQ(ruler.ViewStart(), At(6));
}

TEST(TimeInput, AnswersWithWhatWasTyped)
{
    // An amount counts from the time passed in, so "30 min" on 9:00 gives 9:30. Unreadable text
    // keeps 9:00, "No" answers NoTime, and Cancel gives no value at all, which callers must tell
    // apart from NoTime.
    const std::tuple<const char*, const char*, std::optional<int>> cases[] = {
        {"30 min", "ok", At(9, 30)}, {"junk", "ok", At(9)}, {"No", "ok", NoTime}, {"10", "cancel", std::nullopt}};
    DialogScript script;
    for (const auto& row : cases) {
        script.ExpectDialog("Begin Time", [&](QDialog& dialog) {
            // Nothing is selected or cleared first, so the dialog has to open with the focus in
            // its field and let typing replace the time shown.
            QTest::keyClicks(dialog.focusWidget(), std::get<0>(row));
            Click(dialog, std::get<1>(row));
        });
        EXPECT_EQ(PickTime(nullptr, At(9), "Begin Time"), std::get<2>(row)) << std::get<0>(row);
    }
}

TEST(TimeInput, OpensBesideItsFieldWithinTheScreen)
{
    const QRect screen(0, 0, 1000, 700);
    const QSize size(300, 200);
    // The normal place is 5 to the right of the field's left edge and just below it: 100 + 5 and
    // 100 + 20. In the second case the right edge limits x to 1000 - 300 - 5 = 695, and lack of
    // room below puts the dialog above the field, at 650 - 200 = 450.
    EXPECT_EQ(PositionAtAnchor(size, {100, 100, 80, 20}, screen), QPoint(105, 120));
    EXPECT_EQ(PositionAtAnchor(size, {900, 650, 80, 20}, screen), QPoint(695, 450));
    EXPECT_EQ(PositionAtAnchor(size, {-40, 100, 80, 20}, screen), QPoint(5, 120));
}

class TimeRangeInput : public testing::Test {
protected:
    TimeRangeInput() { Activate(dialog); }

    /// Keys held with Clear or Ctrl must not bring up any box.
    DialogScript noMessages;
    TimeRangeDialog dialog{nullptr, {At(14), At(15)}};
    // Must be declared after the dialog, because it is looked up inside it during construction.
    TimeControl& ruler = Find<TimeControl>(dialog);
};

TEST_F(TimeRangeInput, MarksFollowTheMouseWithoutCrossing)
{
    SavePicture(dialog, "time-range");
    // A press beyond the range pulls the nearer mark there, so the end goes from 15:00 to 16:00.
    Drag(ruler, {At(16)});
    // The press on 14:00 takes hold of the start. It follows to 15:30, but the move to 17:00 would
    // carry it past the end at 16:00 and leaves it where it was.
    Drag(ruler, {At(14), At(15, 30), At(17)});
    EXPECT_EQ(dialog.Range(), (TimeRange{At(15, 30), At(16)}));

    // Shift moves both marks and keeps their distance. The range is 30 minutes long, so pushing it
    // to the end of the day stops at 23:30 to 24:00.
    Drag(ruler, {At(15), At(24)}, Qt::ShiftModifier);
    EXPECT_EQ(dialog.Range(), (TimeRange{At(23, 30), At(24)}));
    Click(dialog, "clear");
    EXPECT_EQ(TextOf(dialog, "start") + TextOf(dialog, "end"), "02:00 PM03:00 PM");
}

TEST_F(TimeRangeInput, KeysMoveTheMarksWithoutCrossingOrScrollTheRuler)
{
    QTest::keyClick(&ruler, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&ruler, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(&ruler, Qt::Key_Left);
    QTest::keyClick(&ruler, Qt::Key_Right);
    EXPECT_EQ(dialog.Range(), (TimeRange{At(14, 5), At(14, 10)}));

    QTest::keyClick(&ruler, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(&ruler, Qt::Key_End);
    // Clear is pressed and not released, so the Home that follows scrolls the view to midnight and
    // leaves the start mark at 14:00.
    QTest::keyPress(&ruler, Qt::Key_Clear);
    QTest::keyClick(&ruler, Qt::Key_Home);
    EXPECT_EQ(dialog.Range(), (TimeRange{At(14), At(24)}));
    EXPECT_EQ(ruler.ViewStart(), 0);
    // The end of the day is written apart from its start, so that it reads back as the end.
    EXPECT_EQ(TextOf(dialog, "end"), "24:00");
}

TEST_F(TimeRangeInput, TypedTimesMoveTheMarks)
{
    // A time typed past the other mark pushes the result 15 minutes apart: a start of 21:30 moves
    // the end to 21:45, and an end of 10:00 becomes 14:15. Midnight means 0 as a start but 24:00
    // as an end.
    const std::tuple<const char*, const char*, TimeRange> cases[] = {
        {"start", "9:30p", {At(21, 30), At(21, 45)}},
        {"start", "9:30 p.m.", {At(21, 30), At(21, 45)}},
        {"start", "12:00 AM", {0, At(15)}},
        {"start", "+1", {At(10), At(15)}},
        {"start", "11", {At(14), At(15)}},
        {"end", "12:00 AM", {At(14), At(24)}},
        {"end", "24:00", {At(14), At(24)}},
        {"end", "10:00", {At(14), At(14, 15)}},
    };
    for (const auto& [field, text, expected] : cases) {
        Click(dialog, "clear");
        auto& edit = Find<TimeEdit>(dialog, field);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        // A typed time is taken over when the field loses the focus, so this has to come before
        // the range is read.
        ruler.setFocus();
        EXPECT_EQ(dialog.Range(), expected) << text;
    }
}

TEST_F(TimeRangeInput, EnterTakesAHalfFinishedFieldAndBadDigitsAreDropped)
{
    auto& edit = Find<TimeEdit>(dialog, "end");
    edit.clear();
    // Characters that cannot fit are skipped one by one: x, then 5 because there is no hour 25,
    // then 7 because minutes cannot begin with it. What remains is 20:37, and Return accepts the
    // dialog while the field still has the focus.
    QTest::keyClicks(&edit, "x250:737\r");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Range().end, At(20, 37));
}

} // namespace

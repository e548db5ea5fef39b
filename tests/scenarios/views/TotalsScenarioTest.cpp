/*
 * Scenarios for the totals of time and expenses, from the choice dialog through the totals to the
 * detail lists. The fixture stores a small set of entries around a fixed today, and the expected
 * figures are worked out from them. Dialogs nest, so each step is a lambda that checks its dialog,
 * opens the next one and closes its own, unless a deeper step closes them all. A step must be
 * registered with the script before the click or command that opens its dialog.
 */
#include "../entry/EntryScenario.h"
#include "engine/format/Formatting.h"
#include "engine/query/KVViewQuery.h"
#include "os/Clock.h"
#include "shell/Shell.h"

#include <QTableView>

namespace {

using testing::ElementsAre;

class TotalsScenarioTest : public EntryScenario {
protected:
    void SetUp() override
    {
        EntryScenario::SetUp();
        OXDatabase& db = CurrentDatabase();
        // Lies before the default date range, so its 45 minutes show up once the dates no longer
        // limit the totals.
        AddSchedule(db, "Last month", PackedDateTime(2026, 2, 28, Noon), 45);
        // Daily from March 9 with no end; up to today, March 11, that makes three times 15
        // minutes.
        standUp = AddSeries(db, EntryType::Schedule, "Stand-up", {}, March(9, 9));
        EditEntry(db, standUp, [](EntryRecord& record) { record.duration = DurationWord::OfMinutes(15); });
        // Later than the current time but still today, so it counts: the range takes in the whole
        // last day.
        AddSchedule(db, "Late review", March(11, 22), 60);
        AddEntry(db, EntryType::Schedule, "Fair",
                 [](EntryRecord& record) { record.SetMultiDay(March(2, 0), March(4, 0)); });
        AddEntry(db, EntryType::Task, "Draft the offer", [](EntryRecord& record) {
            record.entryDate = TestNow.WithMinute(NoTime);
            // Still running since 8:30, which makes 30 minutes at the time the totals are taken.
            record.timing.SetRunning(true, March(11, 8, 30));
        });
        // The text is empty, so the detail line is made up of the name and the phone number.
        AddEntry(db, EntryType::PhoneCall, "", [](EntryRecord& record) {
            record.call.name = "Ada Lindqvist";
            record.call.phone.SetNumber("555-0142", "206");
            record.callMinutes = 15;
        });
        lunch = AddExpense("Lunch", 2, 1850);
        AddExpense("Hotel", 3, 12000);
    }

    // The amount is in hundredths: 1850 is 18.50. No date is set here, and the entry falls on
    // today.
    static EntryId AddExpense(const QString& text, int type, qint64 amount)
    {
        return AddEntry(CurrentDatabase(), EntryType::Expense, text, [&](EntryRecord& record) {
            record.expenseType = type;
            record.amount = amount;
        });
    }

    /// Clicks the button, and does the step in the dialog that this opens.
    void Open(QDialog& from, const QString& button, const QString& title, const DialogScript::Step& step)
    {
        script.ExpectDialog(title, step);
        Click(from, button);
    }

    void RunTotals(const DialogScript::Step& step)
    {
        script.ExpectDialog("Total Time & Expenses", step);
        Trigger(Command::Totals);
    }

    // Relies on the object names: the button is called like the figure plus "Details". The total
    // in the list must equal the figure in the dialog behind it, and the mark for changes must be
    // hidden. The rows are joined so that a failure shows the whole list.
    void ExpectDetails(QDialog& from, const QString& figure, const QStringList& lines)
    {
        Open(from, figure + "Details", "Detailed List of Entries", [&](QDialog& detail) {
            const QAbstractItemModel& list = *Find<QTableView>(detail, "entries").model();
            QStringList shown;
            for (int row = 0; row < list.rowCount(); ++row)
                shown << list.index(row, 0).data().toString() + " = " + list.index(row, 1).data().toString();
            EXPECT_EQ(shown.join('\n'), lines.join('\n'));
            EXPECT_EQ(TextOf(detail, "total"), TextOf(from, figure));
            EXPECT_FALSE(Find(detail, "changed").isVisible());
            Click(detail, "close");
        });
    }

    EntryId standUp = NoEntry;
    EntryId lunch = NoEntry;
};

TEST_F(TotalsScenarioTest, TheTotalsAreTheSumsOfTheirDetails)
{
    RunTotals([&](QDialog& dialog) {
        // Nothing is selected in the view, so this choice is not on offer.
        EXPECT_FALSE(Find(dialog, "selected").isEnabled());
        Type(dialog, "rate", "80");
        SavePicture(dialog, "totals-choice");
        Open(dialog, "ok", "Totals", [&](QDialog& totals) {
            SavePicture(totals, "totals");
            // Each day of a series counts, and a range of days does not.
            EXPECT_EQ(TextOf(totals, "scheduleCount"), "4 Schedule Entries totalling:");
            EXPECT_EQ(TextOf(totals, "tasksCount"), "1 Task Entries totalling:");
            EXPECT_EQ(TextOf(totals, "callsCount"), "1 Phone Calls totalling:");
            EXPECT_EQ(TextOf(totals, "expensesCount"), "2 Expense Entries totalling:");
            // 105 minutes of schedule, 30 of the task and 15 of the call make 150. At a rate of 80
            // that is 200.00, and with expenses of 138.50 the grand total is 338.50.
            EXPECT_EQ(TextOf(totals, "totalTime"), "2:30 Hr");
            EXPECT_EQ(TextOf(totals, "timeValue"), FormatMoney(20000));
            EXPECT_EQ(TextOf(totals, "grandTotal"), FormatMoney(33850));

            ExpectDetails(totals, "schedule",
                          {"3/9/2026 - Stand-up = 15 Min", "3/10/2026 - Stand-up = 15 Min",
                           "3/11/2026 - Stand-up = 15 Min", "3/11/2026 - Late review = 1 Hr"});
            ExpectDetails(totals, "calls", {"3/11/2026 - Ada Lindqvist - (206) 555-0142 = 15 Min"});
            // The task runs on, yet its details must still say 30 minutes, not 40, to agree with
            // the totals already shown.
            Clock::Advance(std::chrono::minutes(10));
            ExpectDetails(totals, "tasks", {"3/11/2026 - Draft the offer = 30 Min"});
            Open(totals, "expensesDetails", "Detailed List of Expenses", [&](QDialog& expenses) {
                SavePicture(expenses, "totals-expenses");
                // No expense has type 0, so there is nothing to list.
                EXPECT_FALSE(Find(expenses, "type0Details").isEnabled());
                ExpectDetails(expenses, "type3", {"3/11/2026 - Hotel = " + FormatMoney(12000)});
                Click(expenses, "close");
            });
            Click(totals, "close");
        });
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "close");
    });

    // The rate typed in the first run is offered again in the next.
    RunTotals([](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "rate"), FormatMoney(8000));
        Click(dialog, "close");
    });
}

TEST_F(TotalsScenarioTest, AChangedTotalIsMarkedAndCloseAllClosesAll)
{
    RunTotals([&](QDialog& dialog) {
        Open(dialog, "ok", "Totals", [&](QDialog& totals) {
            // Without a rate the time has no value, and the grand total is left out.
            EXPECT_FALSE(totals.findChild<QWidget*>("grandTotal"));
            // Lunch goes from 18.50 to 20.00 while the totals are open. The details read the new
            // amount and mark it with an asterisk.
            EditEntry(CurrentDatabase(), lunch, [](EntryRecord& record) { record.amount = 2000; });
            Open(totals, "expensesDetails", "Detailed List of Expenses", [&](QDialog& expenses) {
                Open(expenses, "type2Details", "Detailed List of Entries", [](QDialog& detail) {
                    SavePicture(detail, "totals-entries");
                    EXPECT_EQ(TextOf(detail, "total"), FormatMoney(2000) + "*");
                    EXPECT_TRUE(Find(detail, "changed").isVisible());
                    // Ends all four dialogs, which is why the outer steps have no close click of
                    // their own.
                    Click(detail, "closeAll");
                });
            });
        });
        EXPECT_FALSE(dialog.isVisible());
    });
}

TEST_F(TotalsScenarioTest, ATotalTooLargeIsReportedAndTheDialogStays)
{
    // Lunch and Hotel take the sum 13850 beyond the largest 32-bit value.
    AddExpense("Fleet", 4, std::numeric_limits<qint32>::max());
    RunTotals([&](QDialog& dialog) {
        Type(dialog, "rate", "25");
        script.ExpectMessage("The total is too large.");
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(TextOf(dialog, "rate"), FormatMoney(2500));

        // The expenses are dated March 11, so ending the range a day earlier drops them and the
        // totals open.
        Perform(dialog, {"to:3/10/2026"});
        Open(dialog, "ok", "Totals", [&](QDialog& totals) {
            EXPECT_EQ(TextOf(totals, "expensesCount"), "0 Expense Entries totalling:");
            Click(totals, "close");
        });
        Click(dialog, "close");
    });
}

TEST_F(TotalsScenarioTest, TheSelectionTheSearchAndTheDatesLimitTheTotals)
{
    View& view = OpenView(ViewType::GlobalList);
    ASSERT_TRUE(view.Query().Search().words.SetText("last", false));
    Select({standUp});

    QStringList times;
    RunTotals([&](QDialog& dialog) {
        // The steps add up, as all runs use the same dialog and "datedBetween" switches back and
        // forth.
        const auto totalAfter = [&](const QStringList& steps) {
            Perform(dialog, steps);
            Open(dialog, "ok", "Totals", [&](QDialog& totals) {
                times << TextOf(totals, "schedule");
                Click(totals, "close");
            });
        };
        totalAfter({"to:3/10/2026"});
        totalAfter({"allInSearch"});
        totalAfter({"datedBetween"});
        totalAfter({"datedBetween", "searchClear"});
        Click(dialog, "close");
    });
    // In turn: the stand-ups of March 9 and 10; the search for "last", whose match lies before the
    // range; the same search without dates, 45 minutes; dates again and no search, the two
    // stand-ups.
    EXPECT_THAT(times, ElementsAre("30 Min", FormatDuration(0), "45 Min", "30 Min"));
    // Clearing the search in the dialog must leave the view's own search alone.
    EXPECT_FALSE(view.Query().Search().IsEmpty());
}

} // namespace

/*
 * Runs the search commands through their dialogs and checks which entries the active view still
 * finds. A test queues its answers in the dialog script before it triggers a command, because the
 * dialog is handled while the command runs. Found() then reads the result from the view's query,
 * and the checked and enabled states of the commands tell whether a search is in force. Searches
 * of different kinds add up, each narrowing what the others left, until they are cleared.
 */
#include "engine/query/KVViewQuery.h"
#include "engine/sql/SqlConnection.h"
#include "support/ListClicks.h"
#include "support/TestUsers.h"
#include "support/app/AppTest.h"
#include "ui/KVPreferences.h"

namespace {

class SearchScenarioTest : public AppTest {
protected:
    // Needs an active view. A query that fails gives the empty set, so a test that expects no
    // entries could not tell failure from an empty result.
    static OXEntrySet Found() { return ActiveView()->Query().CollectSearchIds().ValueOr({}); }

    static EntryId AddTask(const QString& text, int priority, const WhoCatBitSet& categories = {})
    {
        return AddEntry(CurrentDatabase(), EntryType::Task, text, [&](EntryRecord& task) {
            task.priority = priority;
            task.categories = categories;
        });
    }

    /// Ticks only the given choice of a choice search.
    static DialogScript::Step Only(int choice)
    {
        // The choice is captured by value, because the step is run after this function has
        // returned. Unticking everything first makes the result independent of what the dialog had
        // ticked.
        return [choice](QDialog& dialog) {
            Click(dialog, "none");
            Click(dialog, QString("choice%1").arg(choice));
        };
    }

    void Search(Command command, const QString& title, const DialogScript::Step& fill)
    {
        // The step holds `fill` by reference, so the dialog has to be over before Search()
        // returns. A step must not click "ok" itself, as that is done here after it.
        script.ExpectDialog(title, [&](QDialog& dialog) {
            fill(dialog);
            Click(dialog, "ok");
        });
        Trigger(command);
    }
};

TEST_F(SearchScenarioTest, CombinedSearchesAreSavedWithTheViewAndCleared)
{
    const OXWhoCatItem home = AddWhoCat(CurrentDatabase(), {PersonalCategories, "Home"});
    const EntryId wanted = AddTask("Budget review", 12);
    AddTask("Budget for the garden", 12, home.AsSet());
    AddTask("Budget archive", 50);
    AddTask("Call the printer", 12);
    OpenView(ViewType::GlobalList);

    // "budg" matches the start of "Budget" in any case and finds three tasks; the printer task
    // drops out.
    Search(Command::SearchByWord, "Word", [](QDialog& dialog) { Type(dialog, "words", "budg"); });
    EXPECT_EQ(Found().Count(), 3);
    Search(Command::SearchByCategory, "Category", [&](QDialog& dialog) {
        ClickLine(dialog, "personal", "Home");
        SavePicture(dialog, "single-user-search");
        // The inner dialog opens from the "boolean" button while the outer step is still running,
        // so its answer has to be queued before that click. "Not" turns the search round: the
        // garden task, which has Home, is dropped.
        script.ExpectDialog("Boolean", [](QDialog& match) {
            Click(match, "not");
            SavePicture(match, "boolean-operator");
            Click(match, "ok");
        });
        Click(dialog, "boolean");
    });
    // An upper limit of A lets priority 12 through and stops 50, which removes the archive task
    // and leaves one.
    Search(Command::SearchByPriority, "Priority", [](QDialog& dialog) { Type(dialog, "to", "A"); });
    EXPECT_EQ(Found(), OXEntrySet{wanted});

    // Has to be set before the views are saved, since it decides whether their searches are saved
    // with them.
    Preferences().SetIncludeSearchWhenSaving(true);
    ASSERT_OK(ViewHost::Require().SaveStartupViews());
    Restart();
    // Found() goes through the active view, so the test must stop here if the restart brought none
    // back.
    ASSERT_TRUE(ActiveView());
    EXPECT_EQ(Found(), OXEntrySet{wanted});
    EXPECT_TRUE(Commands().IsChecked(Command::SearchByCategory));

    Trigger(Command::ClearSearch);
    EXPECT_EQ(Found().Count(), 4);
}

TEST_F(SearchScenarioTest, TheChoiceSearchesNarrowOnlyTheTypesTheyNameAndAreClearedTogether)
{
    AddTask("Plan the week", 12);
    const EntryId answered =
        AddEntry(CurrentDatabase(), EntryType::PhoneCall, "Answered", [](EntryRecord& call) { call.callStatus = 3; });
    AddEntry(CurrentDatabase(), EntryType::PhoneCall, "Unanswered");
    AddEntry(CurrentDatabase(), EntryType::Expense, "Taxi", [](EntryRecord& cost) { cost.expenseType = 2; });
    const EntryId hotel =
        AddEntry(CurrentDatabase(), EntryType::Expense, "Hotel", [](EntryRecord& cost) { cost.expenseType = 5; });
    OpenView(ViewType::GlobalList);

    // The choices start ticked, so this one click takes Task away and leaves the two calls and the
    // two expenses. Only() would do the reverse.
    Search(Command::SearchByEntryType, "Entry Type",
           [](QDialog& dialog) { Click(dialog, QString("choice%1").arg(static_cast<int>(EntryType::Task))); });
    EXPECT_EQ(Found().Count(), 4);
    // Status 3 drops the unanswered call but leaves both expenses alone; type 5 then drops the
    // taxi and leaves the call alone.
    Search(Command::SearchByCallStatus, "Call Status", Only(3));
    Search(Command::SearchByExpenseType, "Expense Type", Only(5));
    EXPECT_EQ(Found(), (OXEntrySet{answered, hotel}));
    for (const Command command :
         {Command::SearchByEntryType, Command::SearchByCallStatus, Command::SearchByExpenseType})
        EXPECT_TRUE(Commands().IsChecked(command));

    // "Clear" closes the dialog by itself, so Search(), which would go on to click "ok", does not
    // fit here. Clearing from this one dialog takes the other two searches away as well.
    script.ExpectDialog("Entry Type", [](QDialog& dialog) { Click(dialog, "clear"); });
    Trigger(Command::SearchByEntryType);
    EXPECT_EQ(Found().Count(), 5);
    EXPECT_FALSE(Commands().IsEnabled(Command::ClearSearch));
}

TEST_F(SearchScenarioTest, ACustomSearchNarrowsTheAddressListUntilItIsCleared)
{
    const EntryId sandberg = AddAddress(CurrentDatabase(), "Jo", "Sandberg", "Bakery");
    AddAddress(CurrentDatabase(), "Sam", "Sand", "Vineyard");
    AddAddress(CurrentDatabase(), "Tom", "Young", "Bakers");
    OpenView(ViewType::GlobalList);
    EXPECT_FALSE(Commands().IsEnabled(Command::CustomSearch));
    OpenView(ViewType::AddressList);
    ASSERT_TRUE(Commands().IsEnabled(Command::CustomSearch));

    Search(Command::CustomSearch, "Custom Search", [](QDialog& dialog) {
        Type(dialog, "lastName", "SAND????");
        Type(dialog, "company", "bak*");
    });
    EXPECT_EQ(Found(), OXEntrySet{sandberg});
    EXPECT_TRUE(Commands().IsChecked(Command::CustomSearch));

    script.ExpectDialog("Custom Search", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "lastName"), "SAND????");
        Click(dialog, "clear");
    });
    Trigger(Command::CustomSearch);
    EXPECT_EQ(Found().Count(), 3);
    EXPECT_FALSE(Commands().IsChecked(Command::CustomSearch));
}

TEST_F(SearchScenarioTest, ACustomSearchGoesOnPastAnAddressThatCannotBeReadAndOffersTheRebuild)
{
    const EntryId sandberg = AddAddress(CurrentDatabase(), "Jo", "Sandberg");
    const EntryId damaged = AddAddress(CurrentDatabase(), "Sam", "Sand");
    // The added characters spoil the stored fields of the second address. Its last name would
    // match "sand*", so its absence from the result shows that it was passed over.
    ASSERT_OK(
        CurrentDatabase().Sql().Execute("UPDATE entry_bodies SET fields = fields || '}x' WHERE entry = ?", damaged));
    OpenView(ViewType::AddressList);
    Search(Command::CustomSearch, "Custom Search", [this](QDialog& dialog) {
        Type(dialog, "lastName", "sand*");
        // Both messages come once "ok" is clicked, which Search() does after this step, so they
        // are queued here in the order in which they appear.
        script.ExpectMessage("The search passed over an address that cannot be read.");
        script.ExpectMessage("Would you like to rebuild it now?", Answer::No);
    });
    EXPECT_EQ(Found(), OXEntrySet{sandberg});
    EXPECT_TRUE(Commands().IsChecked(Command::CustomSearch));
}

TEST_F(SearchScenarioTest, TimeScanStepsThePlannerFromDayToDayWithEntries)
{
    const PackedDateTime dentist = TestNow.AddDays(10).StartOfDay();
    const PackedDateTime review = TestNow.AddDays(30).StartOfDay();
    AddSchedule(CurrentDatabase(), "Dentist", dentist.WithMinute(9 * MinutesPerHour));
    AddSchedule(CurrentDatabase(), "Review", review.WithMinute(14 * MinutesPerHour));
    OpenView(ViewType::AddressList);
    EXPECT_FALSE(Commands().IsEnabled(Command::TimeScan));
    View& planner = OpenView(ViewType::DailyPlanner);

    script.ExpectDialog("Scan Time", [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "status"), "Choose Search Direction");
        // The rows depend on each other, as each scan starts from the day the last one reached.
        // The third finds nothing after the review and must leave the date there; the fourth goes
        // back from it to the dentist.
        const std::tuple<const char*, const char*, PackedDateTime> steps[] = {
            {"forward", "Entries found.", dentist},
            {"forward", "Entries found.", review},
            {"forward", "No entries found.", review},
            {"back", "Entries found.", dentist},
        };
        for (const auto& [button, status, date] : steps) {
            Click(dialog, button);
            EXPECT_EQ(TextOf(dialog, "status"), status) << button;
            EXPECT_EQ(planner.ViewDate().StartOfDay(), date) << button;
        }
        SavePicture(dialog, "scan-time");
        Click(dialog, "cancel");
    });
    Trigger(Command::TimeScan);
    // Cancel ends the scan without taking the planner back to the day it started from.
    EXPECT_EQ(planner.ViewDate().StartOfDay(), dentist);
}

TEST_F(SearchScenarioTest, ADeletedCategoryLeavesTheOpenAndTheLastSearch)
{
    AddWhoCat(CurrentDatabase(), {PersonalCategories, "Home"});
    AddWhoCat(CurrentDatabase(), {PersonalCategories, "Work"});
    OpenView(ViewType::GlobalList);
    Search(Command::SearchByCategory, "Category", [](QDialog& dialog) { ClickLine(dialog, "personal", "Home"); });
    ASSERT_TRUE(Commands().IsChecked(Command::SearchByCategory));

    script.ExpectDialog("Category - Setup", [&](QDialog& dialog) {
        ClickLine(dialog, "personal", "Home");
        script.ExpectMessage("Delete Home?", Answer::Yes);
        Click(dialog, "delete");
        Click(dialog, "close");
    });
    Trigger(Command::SetupCategories);
    EXPECT_FALSE(Commands().IsChecked(Command::SearchByCategory));
    // The last search held nothing but the deleted category, so there is nothing left to apply
    // again.
    EXPECT_FALSE(Commands().IsEnabled(Command::ApplyLastSearch));
}

} // namespace

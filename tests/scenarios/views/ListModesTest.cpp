// Every mode of every list: its entries and their order, its caption and columns, and its stored settings.
#include "engine/settings/OXInitFile.h"
#include "os/Clock.h"
#include "shell/Shell.h"
#include "support/TestUsers.h"
#include "support/app/ListTest.h"

namespace {

using enum Command;

// One mode and what the list must show in it. A column named in neither shown nor hidden is not
// checked, so leaving both empty claims nothing about columns.
struct ModeCase {
    Command mode;
    // The number expected under "Sort" in the settings. It need not follow the order of the modes:
    // the tasks store 0, 2 and 1.
    int storedSort;
    QString caption;
    /// The texts of the entries listed, one letter each.
    QString entries;
    std::vector<FieldCode> shown = {};
    std::vector<FieldCode> hidden = {};
    bool canFind = true;
};

struct ViewCase {
    const char* name;
    ViewType type;
    /// It opens in the first.
    std::vector<ModeCase> modes;
};

// GoogleTest finds this overload when it prints a parameter, and PrintToStringParamName makes the
// test name from the result. The name may therefore hold only letters, digits and underscores, and
// must differ from view to view.
void PrintTo(const ViewCase& view, std::ostream* out)
{
    *out << view.name;
}

// The letters are the texts of the entries added in SetUp, in the expected row order. For
// addresses by name, "bca" stands for adams, Bakery, Young: case is ignored, and c, which has no
// last name, is placed by its company.
const ViewCase AllLists[] = {
    {"Addresses",
     ViewType::AddressList,
     {{SortAddressByName, 0, "Address List - by Name", "bca", {}, {FieldCode::Date}},
      {SortAddressByOrganization, 1, "Address List - by Organization", "cab", {}, {FieldCode::Date}},
      {SortAddressByZip, 2, "Address List - by Zip Code", "cba", {}, {FieldCode::Date}},
      {SortAddressByFollowUp, 3, "Address List - by Follow Up Date", "acb", {FieldCode::Date}}}},
    {"Tasks",
     ViewType::TaskList,
     {{ShowTasksByDate,
       0,
       "Unfinished Task List - (Sorted by Date)",
       "ed",
       {FieldCode::Date},
       {FieldCode::DateFinished}},
      {ShowTasksByPriority,
       2,
       "Unfinished Task List - (Sorted by Priority)",
       "de",
       {},
       {FieldCode::DateFinished},
       false},
      {ShowFinishedTasks,
       1,
       "Finished Task List - (Sorted by Date)",
       "gf",
       {FieldCode::DateFinished},
       {FieldCode::Date}}}},
    {"Notes",
     ViewType::Notebook,
     {{SortNotesByTitle, 2, "Notebook - by Title", "jhi", {}, {}, false},
      {SortNotesByPosition, 0, "Notebook - by Position", "hij", {}, {}, false},
      {SortNotesByDueDate, 1, "Notebook - by Follow Up Date", "ijh"}}},
    {"Calls",
     ViewType::PhoneLog,
     {{ShowAllCalls, 2, "Phone Log - All Calls", "mlk", {FieldCode::CallOrExpenseType}},
      {ShowIncomingCalls, 0, "Phone Log - Incoming Calls", "mk", {}, {FieldCode::CallOrExpenseType}},
      {ShowOutgoingCalls, 1, "Phone Log - Outgoing Calls", "l", {}, {FieldCode::CallOrExpenseType}}}},
    {"Expenses",
     ViewType::ExpenseBoard,
     {{ShowUnsubmittedExpenses, 1, "ExpenseBoard - Unsubmitted", "pn"},
      {ShowSubmittedExpenses, 0, "ExpenseBoard - Submitted", "o"},
      {ShowAllExpenses, 2, "ExpenseBoard - All", "pon"}}},
    {"Messages",
     ViewType::Messages,
     {{ShowIncomingMessages, 0, "Incoming Messages", "rq", {FieldCode::Owner}, {FieldCode::MailTo}},
      {ShowOutgoingMessages, 1, "Outgoing Messages", "vu", {FieldCode::MailTo}, {FieldCode::Owner}},
      {ShowSavedMessages, 2, "Incoming Messages History", "ts", {FieldCode::Owner}, {FieldCode::MailTo}}}},
};

// The entry date is set to the given number of days from TestNow before edit runs, so edit has the
// last word on every field.
EntryId Add(EntryType type, const QString& text, int day, const RecordEdit& edit)
{
    return ::AddEntry(CurrentDatabase(), type, text, [&](EntryRecord& record) {
        record.entryDate = TestNow.AddDays(day);
        edit(record);
    });
}

void AddAddresses()
{
    // The values are chosen so that each key gives another order. Bakery, Mills, Zenith gives
    // "cab", the zip codes 10001, 60601, 90210 give "cba", and days 1, 2, 3 give "acb". Sorting by
    // the wrong key therefore shows up in the letters.
    for (const auto& [text, day, name, company, zip] : {std::tuple("a", 1, "Young", "Mills", "90210"),
                                                        {"b", 3, "adams", "Zenith", "60601"},
                                                        {"c", 2, "", "Bakery", "10001"}}) {
        AddressFields address{.lastName = name, .company = company, .work = {.zip = zip}};
        Add(EntryType::Address, text, day, [&](EntryRecord& record) { record.address = address; });
    }
}

void AddTasksAndNotes()
{
    Add(EntryType::Task, "d", 2, [](EntryRecord& record) { record.priority = 1; });
    Add(EntryType::Task, "e", 1, [](EntryRecord& record) { record.priority = 50; });
    for (const auto& [text, day] : {std::pair("f", -2), {"g", -1}}) {
        // The entry date is the finish date mirrored around TestNow: f is dated two days ahead and
        // finished two days ago, g one day each. Latest first, the finish dates give "gf" but the
        // entry dates would give "fg".
        Add(EntryType::Task, text, -day, [on = TestNow.AddDays(day)](EntryRecord& record) {
            record.finished = true;
            record.finishedOn = on;
        });
    }
    for (const auto& [text, day, title] : {std::tuple("h", 3, "beans"), {"i", 1, "Corn"}, {"j", 2, "Apples"}}) {
        const EntryId id = Add(EntryType::Note, text, day, [t = title](EntryRecord& record) { record.title = t; });
        // Sending each note to the bottom in turn fixes the positions as h, i, j. The titles
        // Apples, beans, Corn give "jhi" instead, and the dates give "ijh".
        ASSERT_OK(CurrentDatabase().MoveNote(id, OXDatabase::BottomOfNotes));
    }
}

void AddCallsAndExpenses()
{
    // Days 0, 1 and 2 become k, l, m for calls and n, o, p for expenses. Only day 1 is outgoing or
    // submitted, so with the newest first the filters leave "mk" and "l", "pn" and "o".
    for (int day = 0; day < 3; ++day) {
        Add(EntryType::PhoneCall, QChar('k' + day), day, [&](EntryRecord& record) { record.incoming = day != 1; });
        Add(EntryType::Expense, QChar('n' + day), day, [&](EntryRecord& record) { record.submitted = day == 1; });
    }
}

void AddMessages()
{
    const int annsSlot = AddUser(CurrentDatabase(), "Ann");
    // Ann gets a database object of her own on the same path, so that what is added through it
    // comes from her and not from the supervisor.
    TestDatabase ann(CurrentDatabase().Path(), "Ann");
    const auto send = [](OXDatabase& from, int to, const QString& text) {
        // A minute between messages gives each its own time, which settles the order: r is sent
        // after q and listed before it.
        Clock::Advance(std::chrono::minutes(1));
        return ::AddEntry(from, EntryType::Message, text, [to](EntryRecord& record) { record.recipients.SetUser(to); });
    };
    for (const char* text : {"q", "r"})
        send(ann, SupervisorUser, text);
    // Once removed from the in basket, s and t must appear among the saved messages and no longer
    // among the incoming ones.
    for (const char* text : {"s", "t"})
        ASSERT_OK(ReadEntry(CurrentDatabase(), send(ann, SupervisorUser, text)).RemoveFromInBasket(true));
    for (const char* text : {"u", "v"})
        send(CurrentDatabase(), annsSlot, text);
}

class ListModesTest : public ListTest, public testing::WithParamInterface<ViewCase> {
protected:
    void SetUp() override
    {
        StartShared();
        AddAddresses();
        AddTasksAndNotes();
        AddCallsAndExpenses();
        AddMessages();
    }

    // Compares the open list with one mode. The entry texts are joined in row order, so a single
    // string comparison covers both which entries are listed and how they are sorted.
    static void ExpectMode(const ModeCase& expected)
    {
        QString texts;
        for (const EntryId id : Listed())
            texts += ReadEntry(CurrentDatabase(), id).Record().text;
        EXPECT_EQ(texts, expected.entries);
        EXPECT_EQ(List().windowTitle(), expected.caption);
        EXPECT_EQ(Commands().IsEnabled(Command::Find), expected.canFind);
        EXPECT_THAT(expected.shown, testing::Each(testing::Truly(Shows)));
        EXPECT_THAT(expected.hidden, testing::Each(testing::Not(testing::Truly(Shows))));
        // Goes through all modes of the view, so that a command left checked beside the current
        // one also fails.
        for (const ModeCase& other : GetParam().modes)
            EXPECT_EQ(Commands().IsChecked(other.mode), other.mode == expected.mode);
    }
};

TEST_P(ListModesTest, EachModeListsItsEntriesAndComesBackAfterARestart)
{
    const ViewCase& view = GetParam();
    const QString section = ViewTypeName(view.type);
    OpenView(view.type);
    ExpectMode(view.modes.front());

    // Each pass leaves the view reopened in the mode it has just saved, and the next pass switches
    // away from there. In the first pass the mode is already on, and triggering it must not change
    // anything.
    for (const ModeCase& mode : view.modes) {
        SCOPED_TRACE(mode.caption.toStdString());
        Trigger(mode.mode);
        ExpectMode(mode);

        script.ExpectDialog("Save Settings", [](QDialog& dialog) { Click(dialog, "yes"); });
        Trigger(SaveViewSettings);
        List().close();
        // The login has to be scripted before Restart(), which is what brings it up.
        ExpectLogin();
        Restart();
        OpenView(view.type);
        ExpectMode(mode);

        OXInitFile settings;
        ASSERT_TRUE(settings.SelectSection(section));
        EXPECT_EQ(settings.ReadShort("Sort"), mode.storedSort);
    }
}

// With the empty prefix a test is named after the suite, the test and the view, ending for example
// in "/Addresses".
INSTANTIATE_TEST_SUITE_P(, ListModesTest, testing::ValuesIn(AllLists), testing::PrintToStringParamName());

struct OptionsCase {
    const char* name;
    ViewType type;
    /// They are all on when the view opens.
    std::vector<Command> switches;
    Command grouping;
    /// The option word once the switches are off and the list is grouped, in the view's first mode.
    std::uint32_t savedWord;
};

void PrintTo(const OptionsCase& view, std::ostream* out)
{
    *out << view.name;
}

// The two groupings are separate bits, so one can be joined to the other option bits of a view:
// for the tasks, 0x08 and 0x200000 make 0x200008.
constexpr std::uint32_t ByCategory = 0x100000;
constexpr std::uint32_t ByAssignee = 0x200000;

const OptionsCase ListsWithOptions[] = {
    {"Addresses", ViewType::AddressList, {ToggleTimeOnList, ToggleAddresses}, GroupByCategory, 0x040 | ByCategory},
    {"Tasks", ViewType::TaskList, {ToggleTimeOnList, ToggleTimingInfo}, GroupByAssignee, 0x08 | ByAssignee},
    {"Notes", ViewType::Notebook, {ToggleTimeOnList}, GroupByCategory, 0x80000 | ByCategory},
    {"Calls", ViewType::PhoneLog, {}, GroupByAssignee, 0x11000 | ByAssignee},
    {"Expenses", ViewType::ExpenseBoard, {}, GroupByCategory, 0x40000 | ByCategory},
    {"Messages", ViewType::Messages, {ToggleTimeOnList}, GroupByCategory, 0x0800 | ByCategory},
    {"Global", ViewType::GlobalList, {}, GroupByCategory, ByCategory},
};

class ListOptionsTest : public ListTest, public testing::WithParamInterface<OptionsCase> {
protected:
    void SetUp() override { StartShared(); }

    // Checks one of two states: unchanged, with the switches on and no grouping, or changed, with
    // the switches off and the list grouped. The grouping that was not asked for must be off in
    // both. A view without switches is tested on its grouping alone.
    static void ExpectOptions(bool changed)
    {
        for (const Command option : GetParam().switches)
            EXPECT_EQ(List().IsSwitchedOn(option), !changed) << "command " << static_cast<int>(option);
        EXPECT_EQ(Commands().IsChecked(GetParam().grouping), changed);
        const bool byCategory = GetParam().grouping == GroupByCategory;
        EXPECT_EQ(List().IsGroupedByCategory(), changed && byCategory);
        EXPECT_EQ(List().IsGroupedByAssignee(), changed && !byCategory);
    }

    // Leaves the view open again with what it read from the settings. The order matters: the view
    // must be saved and closed before the restart, and both the question and the login are
    // scripted ahead of what raises them.
    void SaveAndReopen()
    {
        script.ExpectDialog("Save Settings", [](QDialog& dialog) { Click(dialog, "yes"); });
        Trigger(SaveViewSettings);
        List().close();
        ExpectLogin();
        Restart();
        OpenView(GetParam().type);
    }
};

TEST_P(ListOptionsTest, SwitchesAndGroupingComeBackAfterARestart)
{
    const OptionsCase& view = GetParam();
    OpenView(view.type);
    ExpectOptions(false);
    for (const Command option : view.switches)
        Trigger(option);
    Trigger(view.grouping);
    ExpectOptions(true);

    SaveAndReopen();
    ExpectOptions(true);
    OXInitFile settings;
    ASSERT_TRUE(settings.SelectSection(ViewTypeName(view.type)));
    EXPECT_EQ(settings.ReadLong("Options"), view.savedWord);
    EXPECT_TRUE(settings.ReadLong("Style").has_value()); // The window's own state stays beside it.

    // Settings saved before the option word was kept open with the view's own choices.
    settings.DeleteKey("Options");
    // These keys go together with the option word, so that no saved switch is left to be read when
    // the view opens again.
    for (const char* key : {"ShowTimeOnList", "ShowTimer"})
        settings.DeleteKey(key);
    ASSERT_OK(settings.Commit());
    List().close();
    // The view is opened anew because the settings were changed behind the open one. It must now
    // show its defaults again, ungrouped and with the switches on.
    OpenView(view.type);
    ExpectOptions(false);
}

INSTANTIATE_TEST_SUITE_P(, ListOptionsTest, testing::ValuesIn(ListsWithOptions), testing::PrintToStringParamName());

} // namespace

/*
 * Checks what a pane puts into its fields and icons for entries of different types, and what it
 * withholds from a user without viewing rights. Tests add entries, lay out columns on a
 * PaneFixture and read the texts back from the items in sight; one test also fills an item through
 * OXOutputEntry without a pane. A change to the columns or the mode shows in the texts only after
 * the pane has been reloaded or refreshed, so this step comes before the reading.
 */
#include "PaneFixture.h"
#include "engine/format/Formatting.h"
#include "viewkit/render/Fonts.h"
#include "viewkit/render/OXOutputEntry.h"

namespace {

using testing::ElementsAre;

// The last blank is trimmed so that the text can be compared with one put together again from its
// lines.
const QString LongText = QString("Check the figures for the third quarter with the auditors. ").repeated(4).trimmed();

// The phone numbers and the mail address are put in slots with empty ones before them, so a
// renderer has to pass over gaps to find them.
void AddCard(OXDatabase& database)
{
    AddEntry(database, EntryType::Address, "Met at the fair", [](EntryRecord& record) {
        AddressFields& address = record.address;
        address.firstName = "Ann";
        address.lastName = "Lee";
        address.company = "Harbor Freight Lines";
        address.work = {.lines = {"12 Pier Road"}, .city = "Seattle", .state = "WA", .zip = "98101", .country = {}};
        address.phones[1].SetNumber("206 555 0142", {});
        address.phones[4].SetNumber("206 555 0177", {});
        address.emails[2] = {.label = "Work", .address = "ann@example.org"};
    });
}

TEST(Renderers, EachTypeFillsItsOwnColumns)
{
    struct Case {
        EntryType type;
        RecordEdit edit;
        FieldCode column;
        QString text;
    };
    // Each case sets one property and names the column it must appear in. In the first, the tab
    // becomes a blank, the control character goes, and the text ends at the line break. Custom
    // fields count from zero, so index 11 is Custom12. The star behind an elapsed time belongs to
    // a task that is not finished, and goes when it is; the one before an amount marks a submitted
    // expense.
    const Case cases[] = {
        {EntryType::Note, [](auto& note) { note.text = "a\tb\x7f\nc"; }, FieldCode::Text, "(Untitled): a b"},
        {EntryType::Note, [](auto& note) { note.title = "Title"; }, FieldCode::Text, "Title"},
        {EntryType::Note, [](auto& note) { note.customFields[11] = "Last"; }, FieldCode::Custom12, "Last"},
        {EntryType::Task, [](auto& task) { task.priority = 0; }, FieldCode::Priority, "High"},
        {EntryType::Task, [](auto& task) { task.timing.elapsedBase = 450; }, FieldCode::ElapsedTime, "45 Min*"},
        {EntryType::Task,
         [](auto& task) {
             task.timing.elapsedBase = 450;
             task.finished = true;
             task.finishedOn = TestNow;
         },
         FieldCode::ElapsedTime, "45 Min"},
        {EntryType::PhoneCall, [](auto& call) { call.call.name = "Bo"; }, FieldCode::Text, "Bo: Words"},
        {EntryType::PhoneCall, [](auto& call) { call.callMinutes = 12; }, FieldCode::Duration, "12 Min"},
        {EntryType::PhoneCall, [](auto& call) { call.incoming = true; }, FieldCode::CallOrExpenseType, "Incoming"},
        {EntryType::Expense, [](auto& bill) { bill.submitted = true; }, FieldCode::Amount, "*" + FormatMoney(0)},
        {EntryType::Expense, [](auto& bill) { bill.expenseType = 1; }, FieldCode::CallOrExpenseType, "Mileage"},
    };

    TestDatabase database;
    PaneFixture view(database, ViewType::Notebook, CollectorKind::AllByModification);
    for (const Case& each : cases) {
        const EntryId id = AddEntry(database, each.type, "Words", each.edit);
        view.pane->ClearColumns();
        // Text is not added as a column of its own: for those cases the pane gets a Date column,
        // and the text is read from the item all the same.
        view.pane->AddPaneColumn({.key = each.column == FieldCode::Text ? FieldCode::Date : each.column, .width = 200});
        // Brings the new entry to the top, so that item 0 is the entry of this case and not one
        // left by an earlier case.
        view.pane->ReloadAtItem(*view.pane->Collector().KeyOfEntry(id));
        EXPECT_EQ(view.Text(0, each.column), each.text);
    }
}

TEST(Renderers, AMessageNamesItsRecipientsToItsSenderAndItsSenderToTheRest)
{
    TestDatabase database(DatabaseKind::Network);
    const int bo = AddUser(database, "Bo");
    TestDatabase asBo(database.Path(), "Bo");
    // One message goes to Bo and the other comes from him. Seen by the first user both must read
    // "Bo", once as the recipient and once as the sender; a renderer that named the sender in both
    // cases would fail on the first.
    const EntryId sent = AddEntry(database, EntryType::Message, "Lunch?",
                                  [&](EntryRecord& message) { message.recipients = WhoCatBitSet::OfUser(bo); });
    const EntryId received = AddEntry(asBo, EntryType::Message, "At noon", [&](EntryRecord& message) {
        message.recipients = WhoCatBitSet::OfUser(SupervisorUser);
    });

    PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification);
    view.pane->AddPaneColumn({.key = FieldCode::Who, .width = 200});
    for (const auto& [id, who] : {std::pair(sent, QString("Bo")), std::pair(received, QString("Bo"))}) {
        view.pane->ReloadAtItem(*view.pane->Collector().KeyOfEntry(id));
        EXPECT_EQ(view.Text(0, FieldCode::Who), who) << id;
    }
}

TEST(Renderers, ASubmittedExpenseIsCheckedOnlyInAColouredBar)
{
    TestDatabase database;
    AddEntry(database, EntryType::Expense, "Taxi", [](EntryRecord& expense) { expense.submitted = true; });
    PaneFixture view(database, ViewType::ExpenseBoard, CollectorKind::Expenses);
    // The same entry is drawn twice with different columns: the check mark must come with the
    // priority bar and stay away with a plain Priority column.
    for (const bool coloured : {true, false}) {
        view.pane->ClearColumns();
        if (coloured)
            view.pane->AddPriorityBar();
        else
            view.pane->AddPaneColumn({.key = FieldCode::Priority, .width = 40});
        view.pane->RefreshWindow();
        EXPECT_EQ(view.Item(0).texts.IconNames().contains("status-check"), coloured) << coloured;
    }
}

TEST(Renderers, PlannerLineRunsOnAndLosesNoWord)
{
    TestDatabase database;
    AddSchedule(database, LongText, DateToday().WithMinute(9 * MinutesPerHour), 90);
    AddSchedule(database, "Lunch", DateToday().WithMinute(Noon), 0);
    PaneFixture view(database, ViewType::DailyPlanner, CollectorKind::Schedule);
    // Inline columns have no width of their own here, and the first line of the text follows them.
    for (const FieldCode key : {FieldCode::Date, FieldCode::BeginTime, FieldCode::EndTime, FieldCode::Who})
        view.pane->AddPaneColumn({.key = key, .isInline = true});
    view.pane->AddPaneColumn({.key = FieldCode::FirstLine});
    view.pane->SetHeaderShown(false);
    view.pane->SetScrollBarAtLeft(true);
    view.pane->RefreshWindow();
    SavePicture(*view.pane, "pane-planner");

    EXPECT_EQ(view.Text(0, FieldCode::Date), "");
    // Nine o'clock is minute 540, and 90 minutes more give 630. Lunch lasts no time, so it shows
    // neither a dash nor an end.
    EXPECT_EQ(view.Text(0, FieldCode::TimeDash) + view.Text(0, FieldCode::EndTime), "-" + FormatTimeOfDay(630));
    EXPECT_EQ(view.Text(1, FieldCode::TimeDash) + view.Text(1, FieldCode::EndTime), "");
    EXPECT_LT(view.Text(0, FieldCode::FirstLine).size(), LongText.size());
    // The text is broken between the first line and the rest. Joining the two with a blank and
    // evening out the white space must give back the whole text, with no word lost or doubled at
    // the break.
    EXPECT_EQ((view.Text(0, FieldCode::FirstLine) + ' ' + view.Text(0, FieldCode::MoreLines)).simplified(), LongText);
}

TEST(Renderers, AddressCardShowsAsManyLinesAsFit)
{
    TestDatabase database;
    AddCard(database);
    AddAddress(database, "Bo", "Ray");
    PaneFixture view(database, ViewType::AddressList, CollectorKind::AddressesByName);
    view.mode = Command::SortAddressByName;
    view.columns.AppendColumn(FieldCode::EmailAddress);
    // The column was added to the fixture's own set; this hands the set to the pane.
    view.PositionPanes();
    view.pane->RefreshWindow();
    view.ClickItem(1);
    SavePicture(*view.pane, "pane-cards");

    // Three lines fit, so the card ends with the street and leaves out the city.
    EXPECT_EQ(view.Text(0, FieldCode::NameAndAddress), "Lee, Ann\nHarbor Freight Lines\n12 Pier Road");
    EXPECT_EQ(view.Text(0, FieldCode::Phone).count("555"), 2);
    EXPECT_EQ(view.Text(0, FieldCode::EmailAddress), "ann@example.org - Work");

    view.mode = Command::SortAddressByOrganization;
    view.pane->RefreshWindow();
    EXPECT_EQ(view.Text(0, FieldCode::NameAndAddress), "Harbor Freight Lines\nLee, Ann\n12 Pier Road");
    // Without a company the name is still shown; trimming ignores blank space around it.
    EXPECT_EQ(view.Text(1, FieldCode::NameAndAddress).trimmed(), "Ray, Bo");

    view.mode = Command::SortAddressByName;
    // With a single line per entry only the name is left of the card.
    view.pane->SetLinesPerEntry(1);
    view.pane->RefreshWindow();
    EXPECT_EQ(view.Text(0, FieldCode::NameAndAddress), "Lee, Ann");
}

TEST(Renderers, StatusIconsFollowTheEntry)
{
    TestDatabase database;
    AddEntry(database, EntryType::Task, LongText, [](EntryRecord& task) {
        task.entryDate = DateToday();
        task.priority = EntryHeader::HighPriority;
        task.alarmMinute = Noon;
        task.advanceNotice.count = 2;
    });
    AddEntry(database, EntryType::Schedule, "Trade fair",
             [](EntryRecord& event) { event.SetMultiDay(DateToday(), DateToday().AddDays(2)); });
    AddEntry(database, EntryType::Task, "Order paper", [](EntryRecord& task) {
        task.finished = true;
        task.finishedOn = DateToday();
    });
    AddCard(database);
    PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification);
    view.ClickItem(1);
    SavePicture(*view.pane, "pane-list");

    // The items stand in the order in which the entries were added, so item 0 is the dated task,
    // item 1 the fair and item 2 the finished task. The order of the icons is checked as well.
    EXPECT_THAT(view.Item(0).texts.IconNames(),
                ElementsAre("status-dated", "status-alarm", "status-advance-notice", "status-note"));
    EXPECT_THAT(view.Item(1).texts.IconNames(), ElementsAre("status-multi-day", "status-note"));
    EXPECT_THAT(view.Item(2).texts.IconNames(), ElementsAre("status-check", "status-note"));
}

/// Everything that the item shows, column by column.
QString AllTexts(const OXEntryLoc& item)
{
    QStringList texts;
    for (const OXFieldLoc& box : item.boxes)
        texts << item.texts.ReadString(box.key);
    // The bar keeps the texts of neighbouring columns apart, so that two of them cannot run
    // together into a match.
    return texts.join('|');
}

TEST(Renderers, WhatTheUserMayNotViewStaysHidden)
{
    struct Case {
        ViewType view;
        CollectorKind kind;
        EntryType type;
        RecordEdit edit;
        std::vector<FieldCode> columns;
    };
    const Case cases[] = {
        {ViewType::Timeline,
         CollectorKind::Dated,
         EntryType::Schedule,
         [](EntryRecord& record) { record.entryDate = DateToday().WithMinute(Noon); },
         {FieldCode::Custom1}},
        {ViewType::AddressList,
         CollectorKind::AddressesByName,
         EntryType::Address,
         [](EntryRecord& record) {
             record.address.lastName = "Secret";
             record.address.company = "Secret Shipping";
             record.address.work.city = "Secret City";
             record.address.phones[1].SetNumber("206 555 0142", {});
             record.address.emails[0] = {.label = "Secret", .address = "secret@example.org"};
         },
         {FieldCode::EmailAddress, FieldCode::Custom1}},
        {ViewType::GlobalList,
         CollectorKind::AllByModification,
         EntryType::Message,
         [](EntryRecord& record) { record.title = "Secret subject"; },
         {FieldCode::Custom1}},
    };

    // Every column that could tell something, as in the address list, which shows the most.
    std::vector<OXPaneColumn> columns;
    // These columns are used for each type of entry, also where the type's own list would not show
    // them, so that a field filled by mistake has a place to appear.
    for (const FieldCode code : {FieldCode::NameAndAddress, FieldCode::Phone, FieldCode::EmailAddress})
        columns.push_back({.key = code, .width = 200, .multiLine = true});
    for (const FieldCode code : {FieldCode::Custom1, FieldCode::Category})
        columns.push_back({.key = code, .width = 100});
    columns.push_back({.key = FieldCode::FirstLine, .width = OXPaneColumn::Fill});

    for (const Case& each : cases) {
        // Each case has a database of its own, so the entry under test is the only one that its
        // list could show.
        TestDatabase database(DatabaseKind::Network, EntryTypeName(each.type));
        AddUser(database, "Bo");
        const EntryId id = AddEntry(database, each.type, "Secret", [&](EntryRecord& record) {
            each.edit(record);
            record.customFields[0] = "Secret";
            // Set after the case's own edit, so that no case can widen the rights by accident.
            record.rights = {};
        });
        TestDatabase other(database.Path(), "Bo");

        // Lists show only the time that another user's appointment takes.
        const PaneFixture view(other, each.view, each.kind);
        EXPECT_EQ(view.Item(0).HasEntry(), each.type == EntryType::Schedule) << EntryTypeName(each.type).toStdString();

        // Entries of the other two types are not listed for Bo, so their item in the pane would
        // prove nothing. The entry is therefore loaded by its id and drawn into an item made by
        // hand.
        OXOutputEntry output(other, {.viewType = each.view});
        ASSERT_EQ(output.Load({.id = id}), Result::Ok);
        OXEntryLoc item;
        item.rect = {0, 0, 1200, 100};
        item.boxes = LayoutPaneColumns(columns, item.rect, TextLineHeight({}), 2);
        // Drawing also fills in the item's texts and its mayView, which are what is checked below.
        output.DrawLine(item);

        EXPECT_FALSE(item.mayView);
        const std::string texts = AllTexts(item).toStdString();
        EXPECT_THAT(texts, testing::HasSubstr("No Viewing Rights.")) << EntryTypeName(each.type).toStdString();
        // The search minds upper and lower case, so the mail address needs the word in small
        // letters, and the phone number is found by its digits.
        for (const char* hidden : {"Secret", "secret", "555"})
            EXPECT_THAT(texts, testing::Not(testing::HasSubstr(hidden))) << EntryTypeName(each.type).toStdString();
    }
}

TEST(Renderers, AnotherUsersAppointmentShowsOnlyAsBusyTime)
{
    TestDatabase database(DatabaseKind::Network);
    AddUser(database, "Bo");
    AddEntry(database, EntryType::Schedule, "Secret", [](EntryRecord& record) {
        record.entryDate = DateToday().WithMinute(Noon);
        record.customFields[0] = "Secret";
        record.rights = {};
    });
    TestDatabase other(database.Path(), "Bo");
    PaneFixture view(other, ViewType::Timeline, CollectorKind::Dated);
    view.columns.AppendColumn(FieldCode::Custom1);
    view.PositionPanes();
    // Needed after the column is added, since the texts in sight were read without it.
    view.pane->RefreshWindow();

    EXPECT_EQ(view.Text(0, FieldCode::BeginTime), FormatTimeOfDay(Noon));
    EXPECT_EQ(view.Text(0, FieldCode::Text), "No Viewing Rights.");
    EXPECT_EQ(view.Text(0, FieldCode::Custom1), "");
    // A row that shows only busy time is passed over, so selecting everything selects nothing.
    view.pane->SelectAll();
    EXPECT_EQ(Selection().Count(), 0);
}

} // namespace

// For CreateFontFromDC the second argument forces bold when true and otherwise leaves the chosen
// weight alone. CreateItalicFontFromDC is given true as well, yet its weight must follow the
// chosen font.
TEST(Renderers, AFontChosenBoldStaysBoldInThePlainLines)
{
    QFont chosen("DejaVu Sans", 10);
    // The same font object is reused, so bold is set again in both rounds.
    for (const bool bold : {false, true}) {
        chosen.setBold(bold);
        EXPECT_EQ(CreateFontFromDC(chosen, false).bold(), bold);
        EXPECT_TRUE(CreateFontFromDC(chosen, true).bold());
        const QFont italic = CreateItalicFontFromDC(chosen, true);
        EXPECT_TRUE(italic.italic());
        EXPECT_EQ(italic.bold(), bold);
    }
}

/*
 * Prints list reports from a small test database to PDF and checks which entries come back, in
 * what order and how often. Tests add entries to db, change params and print; params keep their
 * values between prints, so a later check in the same test starts from what the earlier one left.
 * WordsIn then cuts the text down to the words in question, in the order of their first
 * appearance.
 */
#include "print/reports/ReportFixture.h"
#include "support/TestUsers.h"

namespace {

constexpr PackedDateTime Today = TestNow.StartOfDay();

class ListReports : public ReportFixture {
protected:
    explicit ListReports(DatabaseKind kind = DatabaseKind::SingleUser)
        : ReportFixture(kind)
    {
        params.columns = {FieldKind::Date};
    }
};

class SharedListReports : public ListReports {
protected:
    SharedListReports()
        : ListReports(DatabaseKind::Network)
    {
    }
};

} // namespace

// Only Second and First lie within the seven days. Late has priority 1 but is 30 days out, so a
// filter that stopped at the first date past the end would lose both; priority 2 before 4 then
// gives "Second First", against the order of dates.
TEST_F(ListReports, ARangeFiltersAListThatIsNotSortedByDate)
{
    const auto addTask = [this](const QString& text, int days, int priority) {
        AddDated(EntryType::Task, text, Today.AddDays(days), [=](EntryRecord& task) { task.priority = priority; });
    };
    addTask("Late", 30, 1);
    addTask("Second", 2, 2);
    addTask("Early", -5, 3);
    addTask("First", 1, 4);
    SetRange(Today, Today.AddDays(7));
    params.include = IncludeChoice::UnfinishedByPriority;
    EXPECT_EQ(WordsIn(Print(PrintStyle::TaskList), "Late Early First Second"), "Second First");
}

TEST_F(ListReports, OneEntryForEachPageEndsWithoutAnEmptyOne)
{
    AddEntry(db, EntryType::Note, "One", [](EntryRecord& note) { note.title = "Heading"; });
    AddEntry(db, EntryType::Note, "Two");
    params.title.text = "Title";
    params.header.text = "[Date] sheet #";
    params.listText = ListText::TextOnly;
    // ElementsAre fixes the number of pages as well, so a blank third one fails.
    EXPECT_THAT(
        PrintPages(PrintStyle::NotesList),
        testing::ElementsAre("Title Wed 3/11/2026 sheet 1 Page 1 Heading One", "Wed 3/11/2026 sheet 2 Page 2 Two"));
}

TEST_F(ListReports, ExpensesAndCallsFollowTheIncludeChoiceAndAmountsAddUp)
{
    // Amounts count hundredths: 1250 prints as 12.50. Only 5000 is submitted, so the total is 1250
    // + 399 = 1649, or 16.49.
    for (const qint64 amount : {1250, 399, 5000}) {
        AddDated(EntryType::Expense, "Taxi", Today, [=](EntryRecord& expense) {
            expense.amount = amount;
            expense.submitted = amount == 5000;
        });
    }
    params.columns = {FieldKind::Date, FieldKind::Amount};
    params.include = IncludeChoice::Unsubmitted;
    EXPECT_EQ(WordsIn(Print(PrintStyle::Expenses), "12.50 3.99 50.00 16.49"), "12.50 3.99 16.49");

    AddDated(EntryType::PhoneCall, "Answered", Today, [](EntryRecord& call) { call.incoming = true; });
    AddDated(EntryType::PhoneCall, "Dialled", Today);
    params.columns = {FieldKind::Date};
    params.include = IncludeChoice::Outgoing;
    EXPECT_EQ(WordsIn(Print(PrintStyle::PhoneLog), "Answered Dialled"), "Dialled");
    params.include = IncludeChoice::Incoming;
    EXPECT_EQ(WordsIn(Print(PrintStyle::PhoneLog), "Answered Dialled"), "Answered");
}

TEST_F(ListReports, AnEndlessSeriesDoesNotMakeAnEndlessList)
{
    AddSeries(db, EntryType::Schedule, "Standup", {.weekdaySet = RecurrencePattern::AllWeekdays}, TestNow);
    const EntryId distant = AddSchedule(db, "Distant", TestNow.AddMonths(30));
    // One Standup a day from 11 March through 11 April, both included, makes 32. The timeline
    // takes a year of them, yet still shows Distant 30 months ahead: the limit cuts repeats, not
    // single entries.
    EXPECT_EQ(Print(PrintStyle::ScheduleList).count("Standup"), 32);
    const QString timeline = Print(PrintStyle::Timeline);
    EXPECT_EQ(timeline.count("Standup"), 365);
    EXPECT_EQ(timeline.count("Distant"), 1);
    EXPECT_EQ(Print(PrintStyle::GlobalList).count("Standup"), 1);

    params.rangeKind = RangeKind::Selected;
    params.query.SelectOnly({distant});
    EXPECT_EQ(WordsIn(Print(PrintStyle::ScheduleList), "Standup Distant"), "Distant");
}

TEST_F(ListReports, ColumnsThatDoNotFitAreAskedAbout)
{
    using enum FieldKind;
    AddAddress(db, "Ann", "Lee");
    // Yes goes back to the dialog; Cancel counts as Finished but leaves no file; No prints without
    // the columns that do not fit, here Custom. Print expects Finished and reads the file, so the
    // first two runs call RunReport and need the style set by hand.
    params.style = PrintStyle::AddressList;
    params.columns = {NameCompany, WorkAddress, Phone, HomeAddress, EmailAddress, CustomField};
    script.ExpectMessage("will not fit", Answer::Yes);
    EXPECT_EQ(RunReport(params, ReportOutput::Print), ReportOutcome::BackToDialog);
    script.ExpectMessage("will not fit", Answer::Cancel);
    EXPECT_EQ(RunReport(params, ReportOutput::Print), ReportOutcome::Finished);
    EXPECT_FALSE(QFile::exists(params.printer.outputFile));

    script.ExpectMessage("will not fit", Answer::No);
    EXPECT_EQ(WordsIn(Print(PrintStyle::AddressList), "Name/Address Phone Custom Lee"), "Name/Address Phone Lee");
}

TEST_F(ListReports, AssigneesAreListedWithTheirGroupsAndWithoutEmptySections)
{
    const WhoCatKind names{WhoCatFamily::Assignees, WhoCatPart::PersonalNames};
    const OXWhoCatItem ann = AddWhoCat(db, {names, "Ann", "Sister"});
    AddWhoCat(db, {.kind = names.Partner(), .name = "Family", .membership = ann.AsSet()});
    const QString text = Print(PrintStyle::AssigneeList);
    EXPECT_TRUE(text.contains("Personal Assignee Groups Description Names in Group Family Ann")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Ann Sister Family"));
    // Only a personal name and a personal group exist, so these words could come only from the
    // heading of an empty section.
    EXPECT_EQ(WordsIn(text, "Shared Guest"), "");
}

TEST_F(SharedListReports, WhatTheUserMayNotViewIsNotPrinted)
{
    AddUser(db, "Bob");
    const auto addMeeting = [this](const QString& text, Sharing view) {
        AddEntry(db, EntryType::Schedule, text, [=](EntryRecord& record) {
            record.entryDate = TestNow;
            record.rights.view = view;
        });
    };
    addMeeting("Secret", Sharing::Private);
    addMeeting("Public", Sharing::Everyone);
    TestDatabase bob(db.Path(), "Bob");
    // The query on Bob's connection makes his rights decide, and the meetings were added through
    // db, not by him, so Secret must stay out.
    params.query = KVViewQuery(bob);
    params.query.SelectAll();
    for (const PrintStyle style : {PrintStyle::Daily, PrintStyle::ScheduleList, PrintStyle::GlobalList})
        EXPECT_EQ(WordsIn(Print(style), "Secret Public Rights"), "Public");
}

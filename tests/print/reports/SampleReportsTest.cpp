// Every style on a busy database: what its collector lists must be found in the printed file.
#include "engine/query/OXEntryCollector.h"
#include "engine/record/EntrySummary.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "print/reports/ReportFixture.h"
#include "sample/SampleDatabase.h"

namespace {

constexpr int SampleSize = 700;

// Each TEST_F gets a fresh object, and so a newly filled database and its own params. Within a
// test, params carries over from one ExpectAll to the next: a setting stays in force for the later
// reports until a line replaces it.
class SampleReports : public ReportFixture {
protected:
    SampleReports()
        : ReportFixture(DatabaseKind::Network)
    {
        // EXPECT_OK rather than an assertion that returns, since the ASSERT macros of GoogleTest
        // cannot be used in a constructor.
        EXPECT_OK(FillSampleDatabase(db, SampleSize));
    }

    // Prints the report, runs a collector of the given kind over the same query and dates, and
    // looks for the name of each collected entry in the printed text. The kind must match what the
    // style prints: a broader one would demand entries that the report rightly leaves out.
    void ExpectAll(PrintStyle style, const QString& name, CollectorKind kind)
    {
        SCOPED_TRACE(qPrintable(name));
        // A line may break inside a word.
        const QString text = Print(style, name).remove(u' ');
        OXEntryCollector collector(kind, params.query);
        // The collector is given dates only for a from-to range. Otherwise it runs on the query
        // alone.
        if (params.rangeKind == RangeKind::FromTo)
            collector.SetRange(params.fromDate, params.toDate);
        const std::vector<OXKey> keys = collector.AllRows();
        // Without this an empty collection would pass, because the loop below would have nothing
        // to check.
        EXPECT_FALSE(keys.empty());
        for (const OXKey& key : keys) {
            // Spaces are removed here as they were from the printed text, so a name still matches
            // where the line broke inside it.
            const QString expected = Name(ReadEntry(db, key.id).Record()).remove(u' ');
            EXPECT_TRUE(text.contains(expected)) << qPrintable(expected);
        }
    }

    // The piece of an entry that is looked for on paper: a last name, the name on a call, the
    // purpose of an expense, or the start of the summary for other types. The cut to 20 characters
    // comes before the caller removes the spaces, so fewer may be compared.
    static QString Name(const EntryRecord& record)
    {
        if (record.type == EntryType::Address)
            return record.address.lastName;
        if (record.type == EntryType::PhoneCall)
            return record.call.name;
        if (record.type == EntryType::Expense)
            return record.expense.purpose;
        return FormatEntrySummary(record).left(20);
    }
};

} // namespace

TEST_F(SampleReports, OrganizerPagesHoldTheSchedule)
{
    // Both days hold for all six reports of this test.
    SetRange(TestNow, TestNow.AddDays(1));
    ExpectAll(PrintStyle::Daily, "daily", CollectorKind::Dated);
    // The 6 point size stays for the reports that follow, not just for the weekly one.
    params.font.setPointSize(6);
    ExpectAll(PrintStyle::Weekly, "weekly", CollectorKind::Dated);
    // The monthly style is checked against timed schedule entries only, where the daily and weekly
    // styles must show what the Dated collector lists.
    ExpectAll(PrintStyle::Monthly, "monthly", CollectorKind::TimedSchedule);

    params.printOverdueSection = false;
    params.shadeType = ShadeType::Lines;
    params.pageFormat = PageFormat::Pocket;
    ExpectAll(PrintStyle::Daily, "daily-pocket", CollectorKind::Dated);
    // Two pages also apply to the weekly spread below, as only the page format changes between
    // them.
    params.pages = 2;
    params.pageFormat = PageFormat::HalfLetter;
    ExpectAll(PrintStyle::Monthly, "monthly-spread", CollectorKind::TimedSchedule);
    params.pageFormat = PageFormat::Personal;
    ExpectAll(PrintStyle::Weekly, "weekly-spread", CollectorKind::Dated);
}

TEST_F(SampleReports, AddressStylesHoldEveryAddress)
{
    ExpectAll(PrintStyle::AddressBook, "address-book", CollectorKind::AddressesByName);
    ExpectAll(PrintStyle::PhoneBook, "phone-book", CollectorKind::AddressesByName);
    params.postnet = true;
    params.omitReturnAddress = false;
    params.returnAddress = "Ann Lee\n12 Elm Lane\nSeattle, WA 98101";
    ExpectAll(PrintStyle::Envelopes, "envelopes", CollectorKind::AddressesByName);
    params.margins = {250, 250, 0, 0};
    params.labelForm = SuppliedLabelForms().front();
    ExpectAll(PrintStyle::Labels, "labels", CollectorKind::AddressesByName);
    // Labels and rotary cards read their layout from the same field, so the rotary form has to
    // replace the label form before the cards are printed.
    params.labelForm = SuppliedRotaryForms().front();
    ExpectAll(PrintStyle::RotaryCards, "rotary-cards", CollectorKind::AddressesByName);
    // The letter is itself a note in the database. The expected keys are addresses, so adding it
    // does not change what is looked for.
    params.mergeNote = AddEntry(db, EntryType::Note, "Letter\nDear [First Name] [Last Name],\nWe have moved.");
    params.header = params.footer = {};
    ExpectAll(PrintStyle::MailMerge, "mail-merge", CollectorKind::AddressesByName);
}

TEST_F(SampleReports, ListsHoldTheirEntries)
{
    using enum FieldKind;
    params.columns = {Assignee, Priority, Date, Category};
    ExpectAll(PrintStyle::TaskList, "task-list", CollectorKind::TasksByDate);
    params.columns = {Assignee, NameCompany, WorkAddress, Date, Phone, Text};
    ExpectAll(PrintStyle::AddressList, "address-list", CollectorKind::AddressesByName);
    params.columns = {Assignee, Date, StartTime, ElapsedTime, Status, Category};
    // The choice has to agree with the collector: all calls here, and outgoing messages further
    // down.
    params.include = IncludeChoice::AllCalls;
    ExpectAll(PrintStyle::PhoneLog, "phone-log", CollectorKind::PhoneCalls);
    params.columns = {Date, Amount, Assignee, Category};
    ExpectAll(PrintStyle::Expenses, "expenses", CollectorKind::UnsubmittedExpenses);
    params.columns = {FromTo, Date, Category};
    params.include = IncludeChoice::Outgoing;
    ExpectAll(PrintStyle::MessagesList, "messages", CollectorKind::OutgoingMessages);
    params.columns = {Assignee, Date, Category};
    ExpectAll(PrintStyle::GlobalList, "global-list", CollectorKind::AllByModification);
    params.listText = ListText::Full;
    ExpectAll(PrintStyle::NotesList, "notes-list", CollectorKind::NotesByPosition);
    // Set this late so that the lists above are not limited to these days. The timeline and the
    // schedule list share the range.
    SetRange(TestNow, TestNow.AddDays(6));
    ExpectAll(PrintStyle::Timeline, "timeline", CollectorKind::Dated);
    params.columns = {Assignee, Date, BeginTime, EndTime, Category};
    ExpectAll(PrintStyle::ScheduleList, "schedule-list", CollectorKind::Schedule);

    // Assignees and categories are not entries, so ExpectAll does not fit. The names in use are
    // looked up in the database instead, and spaces are kept on both sides, so a name must be
    // printed unbroken.
    const QString assignees = Print(PrintStyle::AssigneeList, "assignees");
    for (const OXWhoCatItem& item :
         db.WhoCat().ItemsOf(WhoCatFamily::Assignees, db.WhoCat().InUse(WhoCatFamily::Assignees)))
        EXPECT_TRUE(assignees.contains(db.WhoCat().GetName(item)));

    const QString categories = Print(PrintStyle::CategoryList, "categories");
    for (const OXWhoCatItem& item :
         db.WhoCat().ItemsOf(WhoCatFamily::Categories, db.WhoCat().InUse(WhoCatFamily::Categories)))
        EXPECT_TRUE(categories.contains(db.WhoCat().GetName(item)));
}

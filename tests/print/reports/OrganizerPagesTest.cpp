/*
 * Prints daily, weekly and monthly calendar pages and checks that entries land on the right page,
 * in the right panel and the right number of times; cancelling and the preview are run as well.
 * Entries go into db and options into params, whose changes last until the end of the test. Where
 * a test sets no range, it relies on the default one covering Today.
 */
#include "print/reports/OXReport.h"
#include "print/reports/ReportFixture.h"
#include "support/Widgets.h"
#include "ui/KVPreferences.h"

#include <QSpinBox>

namespace {

constexpr PackedDateTime Today = TestNow.StartOfDay();

class OrganizerPages : public ReportFixture {
protected:
    void AddEvent(const QString& text, PackedDateTime first, PackedDateTime last)
    {
        AddEntry(db, EntryType::Schedule, text, [&](EntryRecord& record) { record.SetMultiDay(first, last); });
    }
};

} // namespace

TEST_F(OrganizerPages, ACrowdedDayLosesNothingInAnyFormat)
{
    constexpr int Count = 70;
    for (int index = 0; index < Count; ++index) {
        // The closing x keeps m1x from being found inside m10x, which the counts of exactly one
        // depend on. The last meeting starts at minute 69 * 20 = 1380, or 23:00, so all stay
        // within the day.
        AddSchedule(db, QString("m%1x").arg(index), Today.WithMinute(index * 20));
        AddDated(EntryType::Task, QString("t%1x").arg(index), Today);
    }
    for (int index = 0; index < 9; ++index)
        AddEvent(QString("e%1x").arg(index), Today.AddDays(-1), Today.AddDays(2));

    for (const PageFormatInfo& format : PageFormats()) {
        for (const PrintStyle style : {PrintStyle::Daily, PrintStyle::Weekly, PrintStyle::Monthly}) {
            params.pageFormat = format.format;
            // Switches between one and two pages, as 3 - 1 = 2 and 3 - 2 = 1. With three styles to
            // a format, a style gets the other value in the next format.
            params.pages = 3 - params.pages;
            params.font.setPointSize(format.pageSize.width() < 5000 ? 6 : 8);
            const QString text = Print(style);
            SCOPED_TRACE(qPrintable(QString("%1, style %2").arg(format.name).arg(static_cast<int>(style))));
            for (int index = 0; index < Count; ++index) {
                ASSERT_EQ(text.count(QString("m%1x").arg(index)), 1) << index;
                ASSERT_EQ(text.count(QString("t%1x").arg(index)), 1) << index;
                // An event covers four days and may be printed on each, so only its presence is
                // asked for.
                ASSERT_TRUE(text.contains(QString("e%1x").arg(index % 9))) << index;
            }
        }
    }
}

TEST_F(OrganizerPages, EachPanelGetsItsEntriesInTheChosenOrder)
{
    AddSchedule(db, "Dentist\nBring the card", Today.WithMinute(600));
    AddDated(EntryType::Task, "Carried", Today.AddDays(-3));
    AddDated(EntryType::Task, "Tomorrows", Today.AddDays(1));
    AddDated(EntryType::Task, "Announced", Today.AddDays(4), [](EntryRecord& task) { task.advanceNotice = {7}; });
    AddDated(EntryType::PhoneCall, "Called", Today);
    AddDated(EntryType::Expense, "Taxi", Today, [](EntryRecord& expense) { expense.amount = 1250; });
    const QString words = "Dentist Bring Carried Tomorrows Announced Called Taxi 12.50";

    const QStringList pages = PrintPages(PrintStyle::Daily);
    // Carried is three days late and fills the overdue page, then shows again on the day itself.
    // Announced is 4 days off with 7 days' notice and appears already; Tomorrows has no notice and
    // does not.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(WordsIn(pages[0], "Overdue " + words), "Overdue Carried");
    EXPECT_EQ(WordsIn(pages[1], words), "Dentist Carried Announced Called Taxi 12.50");
    // A range of one day still carries the open task over and announces what is coming.
    SetRange(Today, Today);
    EXPECT_EQ(WordsIn(PrintPages(PrintStyle::Daily).back(), words), "Dentist Carried Announced Called Taxi 12.50");

    params.printOverdueSection = false;
    params.amountOfText = 2;
    params.useCustomSections = true;
    params.sections = {Section::Expense, Section::Upcoming, Section::Appointment};
    // The chosen sections set both content and order: Called and Carried vanish because their
    // panels are not among them. The larger amount of text lets in Bring, from the second line.
    EXPECT_EQ(WordsIn(Print(PrintStyle::Daily), words), "Taxi 12.50 Announced Dentist Bring");
}

TEST_F(OrganizerPages, ASundayBelongsToTheWeekThatThePreferencesGiveIt)
{
    const PackedDateTime sunday(2026, 3, 15, 600);
    AddSchedule(db, "Before", sunday.AddDays(-6));
    AddSchedule(db, "Brunch", sunday);
    AddSchedule(db, "After", sunday.AddDays(1));
    SetRange(sunday, sunday);
    // The 15th opens the Sunday week of 15 to 21 March, with After on the 16th, and closes the
    // Monday week of 9 to 15 March, with Before on the 9th.
    EXPECT_EQ(WordsIn(Print(PrintStyle::Weekly), "Before Brunch After"), "Brunch After");
    Preferences().SetFirstDayOfWeek(Weekday::Monday);
    EXPECT_EQ(WordsIn(Print(PrintStyle::Weekly), "Before Brunch After"), "Before Brunch");
    // Puts back the first day that the opening check relied on, since the preferences are not part
    // of the fixture.
    Preferences().SetFirstDayOfWeek(Weekday::Sunday);
}

TEST_F(OrganizerPages, MonthsHaveBannersAndTheChosenKinds)
{
    AddSchedule(db, "Lunch", Today.WithMinute(Noon));
    AddEvent("Fair", Today, Today.AddDays(2));
    AddDated(EntryType::Task, "Taxes", {2026, 4, 20});
    SetRange({2026, 3, 15}, {2026, 4, 10});
    const QStringList pages = PrintPages(PrintStyle::Monthly, "monthly-banners");
    // Whole months are printed: Fair (11 to 13 March) and Taxes (20 April) lie outside the range
    // and still appear. As a banner Fair is written once; without banners, once for each of its
    // three days.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].count("Fair"), 1);
    EXPECT_TRUE(pages[1].contains("Taxes"));

    SetRange(Today, Today);
    EXPECT_EQ(Print(PrintStyle::Weekly, "weekly-banners").count("Fair"), 1);

    SetRange(Today, {2026, 4, 10});
    params.bannerMultiDayEvents = false;
    params.taskTypes = TaskTypes::Schedule;
    const QString schedule = Print(PrintStyle::Monthly);
    EXPECT_EQ(schedule.count("Fair"), 3);
    EXPECT_EQ(WordsIn(schedule, "Lunch Fair Taxes"), "Fair Lunch");
    params.taskTypes = TaskTypes::ToDo;
    EXPECT_EQ(WordsIn(Print(PrintStyle::Monthly), "Lunch Fair Taxes"), "Taxes");
}

TEST_F(OrganizerPages, ASpreadOpensOnALeftHandPage)
{
    params.pages = 2;
    params.doubleSided = true;
    const QStringList pages = PrintPages(PrintStyle::Daily);
    // The extra page in front puts Appointments on page 2, the back of the first sheet, facing To
    // Do on page 3.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[1].contains("Appointments"));
    EXPECT_TRUE(pages[2].contains("To Do"));
}

TEST_F(OrganizerPages, CancellingStopsTheFormatting)
{
    struct : KVTaskFeedbackProtocol {
        // Returning false asks the report to stop; the range of six days gives it enough work to
        // reach a count of 2.
        bool Step(qint64 done, qint64) override { return done < 2; }
    } cancelling;
    SetRange(Today, Today.AddDays(5));
    EXPECT_EQ(OXReport::Create(params, cancelling)->Print().Status(), Result::Cancelled);
}

TEST_F(OrganizerPages, ThePreviewReturnsToTheDialogUnlessItPrints)
{
    AddSchedule(db, "Dentist", Today.WithMinute(600));
    SetRange(Today, Today.AddDays(1));
    // Without a file name, printing from the preview has to ask for one, which the scripted file
    // dialog answers.
    params.printer.outputFile.clear();
    script.ExpectDialog("Print Preview", [](QDialog& preview) {
        SavePicture(preview, "print-preview");
        Click(preview, "next");
        EXPECT_EQ(Find<QSpinBox>(preview, "page").value(), 2);
        EXPECT_FALSE(Find(preview, "next").isEnabled());
        Click(preview, "zoom-in");
        EXPECT_NE(TextOf(preview, "zoom"), "Whole Page");
        Click(preview, "close");
    });
    EXPECT_EQ(RunReport(params, ReportOutput::Preview), ReportOutcome::BackToDialog);

    script.ExpectDialog("Print Preview", [](QDialog& preview) { Click(preview, "ok"); });
    script.ExpectFileDialog(TestPath("previewed.pdf"));
    EXPECT_EQ(RunReport(params, ReportOutput::Preview), ReportOutcome::Finished);
    EXPECT_EQ(PdfPages(TestPath("previewed.pdf")).size(), 2);
}

/*
 * Checks the way from finished pages to paper: the order of pages on each side of a sheet, the two
 * passes of manual double-sided printing, PDF files with their copies, and the layout of labels
 * and postal bar codes. The page order tests print numbered pages and read the numbers back as a
 * short string, one character per slot. The dialog tests queue their answers in a DialogScript
 * first and then make the call that opens the dialog. Files are written below the test's own path
 * and read back as text per page.
 */
#include "os/Paths.h"
#include "report/mailing/LabelSheets.h"
#include "report/mailing/MailingItem.h"
#include "report/mailing/Postnet.h"
#include "report/output/PaperHandling.h"
#include "report/output/PrintJob.h"
#include "report/output/PrintOutput.h"
#include "report/page/ReportDocument.h"
#include "support/DialogScript.h"
#include "support/PdfText.h"
#include "support/Widgets.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

using testing::ElementsAre;

namespace {

// Keeps the text items of a page in their order and skips the other kinds that the variant may
// hold.
std::vector<ReportPage::Text> TextsOf(const ReportPage& page)
{
    std::vector<ReportPage::Text> texts;
    for (const ReportPage::Item& item : page.Items()) {
        if (const auto* text = std::get_if<ReportPage::Text>(&item))
            texts.push_back(*text);
    }
    return texts;
}

// Builds a document whose pages bear just their own number, then arranges it for the format. Keep
// count below 10, because Arrangement reads only the first character of each number.
PrintJob NumberedPages(PageFormat format, bool doubleSided, int count)
{
    const ReportOptions options{.printer = {PdfPrinterName}, .pageFormat = format, .doubleSided = doubleSided};
    ReportDocument document(options, PaperPlan::ForPages(options));
    for (int page = 1; page <= count; ++page)
        document.StartAPage().AddTextAt({500, 500}, QString::number(page), document.Fonts().body);
    return RearrangePages(document, "Numbers");
}

/// The page in each slot, and a bar between the sides.
QString Arrangement(const PrintJob& job)
{
    QStringList sides;
    for (const ReportPage& side : job.sides) {
        // Each slot starts as a dash, so one that no page falls into stays a dash in the result.
        QString pages(job.plan.PagesPerSide(), u'-');
        for (const ReportPage::Text& text : TextsOf(side)) {
            for (int slot = 0; slot < pages.size(); ++slot) {
                // A number belongs to the slot whose rectangle contains its baseline, which tests
                // where the page was really placed rather than the order of the items.
                if (job.plan.SlotRect(slot).contains(text.baseline))
                    pages[slot] = text.text.front();
            }
        }
        sides << pages;
    }
    return sides.join(u'|');
}

// Lets the step with nothing done pass and answers false from the first finished unit on, which
// cancels the work midway.
struct CancellingFeedback : KVTaskFeedbackProtocol {
    bool Step(qint64 done, qint64) override { return done < 1; }
};

} // namespace

TEST(Paper, PagesAreInOrderOnceTheSheetsAreCutOrFolded)
{
    // A full-size page takes a whole side, so the sides simply follow the page order.
    EXPECT_EQ(Arrangement(NumberedPages(PageFormat::Letter, true, 3)), "1|2|3");
    EXPECT_EQ(Arrangement(NumberedPages(PageFormat::HalfLetter, false, 3)), "12|3-");
    // Slots are swapped on the back: 1 and 3 in front have 4 and 2 behind, so 2 lies behind 1 once
    // the sheet is cut. Page 5 needs a second sheet, whose back stays empty.
    EXPECT_EQ(Arrangement(NumberedPages(PageFormat::HalfLetter, true, 5)), "13|42|5-|--");
    // With four slots the back swaps within each pair. Behind 1, 3, 5 and 7 come 2, 4, 6 and the
    // missing 8, which reads 42-6.
    EXPECT_EQ(Arrangement(NumberedPages(PageFormat::Pocket, true, 7)), "1357|42-6");
    // This one is folded into a booklet. Seven pages are filled up to eight, and the two numbers
    // on a side add up to 9: the blank 8 with 1, 2 with 7, 6 with 3, 4 with 5.
    EXPECT_EQ(Arrangement(NumberedPages(PageFormat::TwoA5OnA4, true, 7)), "-1|27|63|45");
}

TEST(Paper, BacksMeetTheirFrontsOnAPrinterThatPrintsOneSide)
{
    // Sides are counted from 0, so for three sides the index 3 is one past the last and stands for
    // an empty back.
    const int blank = 3;
    const ManualPasses straight = PlanManualPasses(3, 2, {});
    EXPECT_THAT(straight.fronts, ElementsAre(0, 2, 0, 2));
    EXPECT_THAT(straight.backs, ElementsAre(1, blank, 1, blank));
    // On a printer that prints on the upper side the backs go in reverse order: the blank one for
    // side 2 first, then side 1.
    EXPECT_THAT(PlanManualPasses(3, 1, {.printsOnUpperSide = true}).backs, ElementsAre(blank, 1));
}

TEST(Paper, EachCopyOfADoubleSidedFileStartsOnAFreshSheet)
{
    const QString path = TestPath("copies.pdf");
    ASSERT_OK(WritePdf(NumberedPages(PageFormat::Letter, true, 3), path, 2));
    // An empty page fills the back of page 3, so the second copy begins on a front. None follows
    // the last copy, which gives 3 + 1 + 3 = 7 pages.
    EXPECT_THAT(PdfPages(path), ElementsAre("1", "2", "3", "", "1", "2", "3"));

    CancellingFeedback cancelling;
    EXPECT_EQ(WritePdf(NumberedPages(PageFormat::Letter, false, 2), path, 1, cancelling), Result::Cancelled);
    // The cancelled job had two pages, so a count of 7 shows that the file from the first part was
    // not replaced.
    EXPECT_EQ(PdfPages(path).size(), 7) << "the older file stays";
    EXPECT_NE(WritePdf(NumberedPages(PageFormat::Letter, false, 2), TestPath("missing/copies.pdf")), Result::Ok);
}

TEST(Paper, PrintToFileStartsWhereTheDatabasesAreAndThenWhereTheLastFileWent)
{
    const QString elsewhere = TestPath("printed");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    DialogScript script;
    std::vector<QString> startedIn;
    // Runs one print to file and notes the directory that the dialog opened in. The handler runs
    // inside GetPrintToFile, so it copies the path but refers to startedIn.
    const auto choose = [&](const QString& path) {
        script.ExpectDialog("Print to File", [&startedIn, path](QDialog& dialog) {
            startedIn.push_back(static_cast<QFileDialog&>(dialog).directory().absolutePath());
            // The name of the line edit in Qt's own file dialog.
            Find<QLineEdit>(dialog, "fileNameEdit").setText(path);
            dialog.accept();
        });
        PrinterChoice printer{.name = PdfPrinterName};
        EXPECT_TRUE(GetPrintToFile(nullptr, printer, "Daily"));
        EXPECT_EQ(printer.outputFile, path);
    };
    choose(elsewhere + "/first.pdf");
    choose(elsewhere + "/second.pdf");
    // The first dialog opens in the files directory, the second where first.pdf was sent. Neither
    // file is written here, as choosing the name is enough.
    EXPECT_THAT(startedIn, ElementsAre(QDir(Paths::FilesDirectory()).absolutePath(), QDir(elsewhere).absolutePath()));
}

TEST(Paper, AFileThatCannotBeWrittenIsReported)
{
    DialogScript script;
    script.ExpectMessage("could not be printed");
    DoPrintJob(nullptr, NumberedPages(PageFormat::Letter, false, 1),
               {.name = PdfPrinterName, .outputFile = TestPath("missing/out.pdf")});
}

TEST(Paper, TheOrientationTestPrintsASheetAndKeepsTheAnswers)
{
    const PrinterChoice printer{PdfPrinterName};
    DialogScript script;
    script.ExpectDialog("Paper Handling", [&](QDialog& dialog) {
        // Queued before the click, because the file dialog opens while printTest is being handled.
        script.ExpectFileDialog(TestPath("test.pdf"));
        Click(dialog, "printTest");
        Click(dialog, "markedSide");
        SavePicture(dialog, "orientation-test");
        Click(dialog, "ok");
    });
    RunOrientationTest(nullptr, printer);
    EXPECT_TRUE(PdfPages(TestPath("test.pdf")).join("").contains("pencil mark"));
    // Read back by printer: the answer given with markedSide was stored, and the one that was not
    // chosen stays false.
    EXPECT_TRUE(ReadPaperHandlingSettings(printer).printsOnUpperSide);
    EXPECT_FALSE(ReadPaperHandlingSettings(printer).deliversFaceUp);
}

TEST(Paper, TheHelpFollowsTheFormatAndCanBePrinted)
{
    DialogScript script;
    script.ExpectDialog("Instructions", [&](QDialog& dialog) {
        EXPECT_TRUE(TextOf(dialog, "steps").contains("flipping on the short edge"));
        SavePicture(dialog, "paper-help");
        // As in the orientation test, the answer must be waiting before print is clicked.
        script.ExpectFileDialog(TestPath("help.pdf"));
        Click(dialog, "print");
        Click(dialog, "close");
    });
    DoPaperHelpDialog(nullptr,
                      {.printer = {PdfPrinterName}, .pageFormat = PageFormat::HalfLetter, .doubleSided = true});
    EXPECT_TRUE(PdfPages(TestPath("help.pdf")).join("").contains("Cut each sheet into its 2 pages"));
}

TEST(Postnet, EncodesTheDigitsAndTheirCheckDigitBetweenFrameBars)
{
    const auto pattern = [](const QString& zip) {
        QString bars;
        for (const bool tall : PostnetBars(zip))
            bars += tall ? u'|' : u'.';
        return bars;
    };
    // Five bars per digit inside two frame bars. The check digit brings the sum to a multiple of
    // 10: 1+2+3+4+5 is 15, so the last group is another 5. The spaces only part the groups for the
    // reader.
    EXPECT_EQ(pattern("12345"), QString("| ...|| ..|.| ..||. .|..| .|.|. .|.|. |").remove(u' '));
    // The digits add up to 30, which is a multiple of 10 already, so the check digit is 0.
    EXPECT_EQ(pattern("67890"), QString("| .||.. |...| |..|. |.|.. ||... ||... |").remove(u' '));
    // The nine digits add up to 38, so the check digit is 2, followed by the closing frame bar.
    EXPECT_EQ(pattern("55555-1237").right(6), "..|.||");
    // Nine digits and the check digit make 10 × 5 bars, plus 2 for the frame.
    EXPECT_EQ(pattern("55555-1237").size(), 52);
    // Anything but five or nine digits gives no bars at all, not even the frame.
    for (const char* noZip : {"", "1234", "123456", "SW1A 1AA"})
        EXPECT_EQ(pattern(noZip), "") << noZip;
}

TEST(Postnet, ALabelTooNarrowForTheWholeZipCodeHasTheCodeOfItsFiveDigits)
{
    const ReportFont font(QFont("Serif"), 8);
    const auto barsIn = [&](qreal width) {
        ReportPage page;
        PrintMailingItem(page, {0, 0, width, 2000}, {.lines = {"Ann Lee"}, .zip = "62704-1234"}, font);
        // Bars are drawn as fills, so the number of fills tells which code was chosen.
        return std::ranges::count_if(
            page.Items(), [](const ReportPage::Item& item) { return std::holds_alternative<ReportPage::Fill>(item); });
    };
    EXPECT_EQ(barsIn(3000), 52);
    // Too narrow for 52 bars, it falls back to five digits and their check digit: 6 × 5 + 2 = 32.
    // At 1000 even that does not fit, and the code is left out.
    EXPECT_EQ(barsIn(2000), 32);
    EXPECT_EQ(barsIn(1000), 0);
}

TEST(Labels, StartAtTheFirstPositionThatIsLeft)
{
    const ReportOptions options{
        .printer = {PdfPrinterName}, .labelForm = SuppliedLabelForms().front(), .firstAcross = 2, .firstDown = 3};
    ReportDocument document(options, LabelSheets::PlanOf(options));
    LabelSheets sheets(document);
    // One label more than the positions left on the first sheet, so that the last has to open a
    // second one.
    for (int label = 0; label < 24; ++label)
        sheets.Add({{"Ann Lee"}});
    const std::deque<ReportPage> pages = document.TakePages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(TextsOf(pages[0]).size(), 23u);
    // Second across and third down, counted from 1: one column of 2750 and two rows of 1000 beyond
    // the first position at 187, 500. The second sheet starts at that first position again.
    EXPECT_TRUE(QRectF(2937, 2500, 2625, 1000).contains(TextsOf(pages[0]).front().baseline));
    EXPECT_TRUE(QRectF(187, 500, 2625, 1000).contains(TextsOf(pages[1]).front().baseline));
}

TEST(Labels, EveryFormFillsOneSheetAndStaysOnIt)
{
    std::vector<LabelForm> forms = SuppliedLabelForms();
    std::ranges::copy(SuppliedRotaryForms(), std::back_inserter(forms));
    // A default form joins the supplied ones, to cover the custom case as well.
    forms.emplace_back();
    for (const LabelForm& form : forms) {
        for (const bool landscape : {false, true}) {
            const ReportOptions options{.printer = {PdfPrinterName, landscape}, .margins = {}, .labelForm = form};
            ReportDocument document(options, LabelSheets::PlanOf(options));
            LabelSheets sheets(document);
            // Exactly as many labels as the form has positions, so a supplied form must not have
            // begun a second page.
            for (int label = 0; label < form.across * form.down; ++label)
                sheets.Add({{"Ann Lee"}});
            // The standard custom form is larger than its paper.
            EXPECT_EQ(document.PageNumber() == 1, !form.custom) << qPrintable(form.name);
            for (const ReportPage::Text& text : TextsOf(document.Page()))
                EXPECT_TRUE(QRectF({}, document.Plan().pageSize).contains(text.baseline)) << qPrintable(form.name);
        }
    }
}

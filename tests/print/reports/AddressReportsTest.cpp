/*
 * Prints a small set of known addresses in the various address styles and checks which names,
 * streets and numbers come out, and in what order. The fixture adds five entries whose zip codes
 * and missing addresses differ; a test then sets limits in params, prints, and filters the text
 * down to the words it cares about. The later tests follow the word processor merge through its
 * files: the records, the command file that names them, and the finished letters. The last ones
 * cover opening a letter and building the command line.
 */
#include "os/Files.h"
#include "print/reports/ReportFixture.h"
#include "print/reports/WordProcessorMerge.h"
#include "print/reports/WordProcessors.h"
#include "support/RecordingProgram.h"

#include <QTest>

namespace {

// The words that WordsIn looks for. It gives back those it finds in the order of the printed text,
// so one comparison checks both choice and order. "mott" is in lower case to show whether case
// matters.
constexpr char Names[] = "Lang Marsh mott Pyle Quinn";

class AddressReports : public ReportFixture {
protected:
    // Work zip first, then home zip. mott has only a home address and Pyle only a work address,
    // which shows what a style does when the address asked for is missing.
    AddressReports()
    {
        Add("Lang", "30000", "10000");
        Add("Marsh", "20000-1234", "50000");
        Add("mott", "", "20000");
        Add("Pyle", "10000", "");
        Add("Quinn", "40000", "30000");
    }

    void Add(const QString& name, const QString& workZip, const QString& homeZip)
    {
        // Each value can be told apart in the output: Dock Road is work, Elm Lane is home, 0111
        // and 0122 are two phones, and "tea" and "cake" stand on separate lines of the entry's
        // text.
        AddEntry(db, EntryType::Address, "Likes tea\nand cake", [&](EntryRecord& record) {
            AddressFields& address = record.address;
            address.firstName = "Ann";
            address.lastName = name;
            address.company = "Firm";
            // Without a zip the whole address is left out, its street included.
            if (!workZip.isEmpty())
                address.work = {.lines = {"Dock Road"}, .zip = workZip};
            if (!homeZip.isEmpty())
                address.home = {.lines = {"Elm Lane"}, .zip = homeZip};
            address.phones[1].SetNumber("206 555 0111", {});
            address.phones[3].SetNumber("206 555 0122", {});
        });
    }

    // Sets only the sort and the range. Whatever else a test has put in params stays in force for
    // its later prints.
    void SetLimits(SortChoice sortBy, RangeLimits limits, const QString& from, const QString& to)
    {
        params.sortBy = sortBy;
        params.rangeKind = RangeKind::FromTo;
        params.rangeLimits = limits;
        params.fromText = from;
        params.toText = to;
    }
};

} // namespace

// The limit "p" takes in Pyle, although "Pyle" comes after "p" as plain text, and "m" takes in
// mott as well as Marsh. Marsh and mott share a letter and so a page; Pyle starts the second.
TEST_F(AddressReports, ANameRangeOfLettersTakesWholeLettersInAnyCase)
{
    SetLimits(SortChoice::Name, RangeLimits::Names, "m", "p");
    params.pageBreakByLetter = true;
    const QStringList pages = PrintPages(PrintStyle::AddressBook);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(WordsIn(pages[0], Names), "Marsh mott");
    EXPECT_EQ(WordsIn(pages[1], Names), "Pyle");
}

// With the same limits the two styles pick different people. The book goes by work zip: Pyle
// 10000, Marsh 20000-1234, Lang 30000. Envelopes go by the home zip asked for: Lang 10000, mott
// 20000, Quinn 30000. Both ends of the range belong to it, and an entry without the zip in
// question is left out.
TEST_F(AddressReports, TheZipRangeAndOrderFollowTheAddressThatIsPrinted)
{
    SetLimits(SortChoice::ZipCode, RangeLimits::ZipCodes, "10000", "30000");
    params.address = PrintedAddress::Home;
    EXPECT_EQ(WordsIn(Print(PrintStyle::AddressBook), Names), "Pyle Marsh Lang");
    EXPECT_EQ(WordsIn(Print(PrintStyle::Envelopes), Names), "Lang mott Quinn");
}

TEST_F(AddressReports, TheBooksPrintAsMuchAsIsAskedFor)
{
    const QString words = "Firm Dock Elm 0111 0122 tea cake";
    // The same name at both ends picks one entry, so every word found comes from Lang.
    SetLimits(SortChoice::Name, RangeLimits::Names, "Lang", "Lang");
    params.amountOfText = AmountOfText::All;
    EXPECT_EQ(WordsIn(Print(PrintStyle::AddressBook), words), words);
    // Dropping the entry's text takes away "tea" and "cake", and a single address with home first
    // takes away Dock Road.
    params.amountOfText = AmountOfText::None;
    params.printBothAddresses = false;
    params.workAddressFirst = false;
    EXPECT_EQ(WordsIn(Print(PrintStyle::AddressBook), words), "Firm Elm 0111 0122");

    // One number leaves 0111 and drops 0122. The comma after "Lang" shows that the last name is
    // printed first.
    params.phoneNumbers = 1;
    params.lastNameFirst = true;
    EXPECT_EQ(WordsIn(Print(PrintStyle::PhoneBook), "Lang, " + words), "Lang, 0111");
    params.address = PrintedAddress::Both;
    // Asking for both addresses adds the company to the phone book, but still no street.
    EXPECT_EQ(WordsIn(Print(PrintStyle::PhoneBook), words), "0111 Firm");
}

TEST_F(AddressReports, EnvelopesLabelsAndCardsChooseTheirAddress)
{
    SetLimits(SortChoice::Name, RangeLimits::Names, "mott", "mott");
    params.omitReturnAddress = false;
    // The "x" closes each number, so that "r1x" is not found within "r16x". Of the 20 lines the
    // envelope must print the 16th and not the 17th.
    for (int line = 1; line <= 20; ++line)
        params.returnAddress += QString("r%1x\r\n").arg(line);
    EXPECT_EQ(WordsIn(Print(PrintStyle::Envelopes), "r1x r16x r17x Elm"), "r1x r16x Elm");

    params.labelCopies = 3;
    EXPECT_EQ(Print(PrintStyle::Labels).count("Elm Lane"), 3);
    // A card, too, takes the address that the entry has.
    EXPECT_TRUE(Print(PrintStyle::RotaryCards).contains("Elm Lane"));
    // The reverse of mott: the home address is asked for, and Pyle has only the one at work, so
    // that is printed.
    SetLimits(SortChoice::Name, RangeLimits::Names, "Pyle", "Pyle");
    params.address = PrintedAddress::Home;
    EXPECT_TRUE(Print(PrintStyle::RotaryCards).contains("Dock Road"));

    SetLimits(SortChoice::Name, RangeLimits::Names, "Lang", "Lang");
    params.address = PrintedAddress::Both;
    const QString card = Print(PrintStyle::RotaryCards);
    EXPECT_EQ(WordsIn(card, "Lang Dock Elm 0122"), "Lang Dock Elm 0122");
    // Two addresses on one card must not repeat the name.
    EXPECT_EQ(card.count("Lang"), 1);

    // No name lies between x and z. The user is told so and gets back to the dialog, where the
    // range can be changed.
    SetLimits(SortChoice::Name, RangeLimits::Names, "x", "z");
    script.ExpectMessage("nothing to print");
    EXPECT_EQ(RunReport(params, ReportOutput::Preview), ReportOutcome::BackToDialog);
}

TEST_F(AddressReports, AFormLetterTakesOnePageForEachAddress)
{
    SetLimits(SortChoice::Name, RangeLimits::Names, "m", "p");
    // Emptied so that a page holds nothing but the letter and can be compared whole.
    params.header = params.footer = {};
    params.style = PrintStyle::MailMerge;
    // No note has been chosen yet. This run ends as Finished, unlike an empty range, which goes
    // back to the dialog.
    script.ExpectMessage("No note is selected");
    EXPECT_EQ(RunReport(params, ReportOutput::Print), ReportOutcome::Finished);

    // The first line, "Spring letter", is not printed. Field names match in any case, and "[sic]",
    // which is no field, stays as it is. [Address1] falls back to Elm Lane for mott, who has no
    // work address.
    params.mergeNote = AddEntry(db, EntryType::Note, "Spring letter\nDear [last name] of [Address1], [sic]\n\n");
    EXPECT_THAT(PrintPages(PrintStyle::MailMerge),
                testing::ElementsAre("Dear Marsh of Dock Road, [sic]", "Dear mott of Elm Lane, [sic]",
                                     "Dear Pyle of Dock Road, [sic]"));
    // Here the first line holds a field and is printed as part of the letter.
    params.mergeNote = AddEntry(db, EntryType::Note, "Dear [Last Name],\nThanks");
    EXPECT_EQ(PrintPages(PrintStyle::MailMerge).front(), "Dear Marsh, Thanks");
}

TEST_F(AddressReports, TheWordProcessorMergeFillsOneLetterForEachAddressInTheRange)
{
    // Nash has no address at all, and a company with quotes and a comma, the characters that a
    // quoted, comma-separated file has to treat with care.
    AddEntry(db, EntryType::Address, "", [](EntryRecord& record) {
        record.address.lastName = "Nash";
        record.address.company = R"(Say "hi", Co)";
    });
    SetLimits(SortChoice::Name, RangeLimits::Names, "m", "p");
    params.style = PrintStyle::WordProcessorMerge;
    // A program that starts and ends at once stands in for the word processor.
    params.wordProcessor = {.name = "OpenDocument Text", .path = "true", .throughDriver = true};
    EXPECT_EQ(RunReport(params, ReportOutput::Print), ReportOutcome::Finished);

    const QStringList data = QString::fromUtf8(*ReadFile(MergeDataFile())).split("\r\n", Qt::SkipEmptyParts);
    // One line of field names and four records, in the order Marsh, mott, Nash, Pyle. So Nash is
    // data[3]. Nash is not among Names, hence the three names in the comparison below.
    ASSERT_EQ(data.size(), 5);
    EXPECT_TRUE(data[0].startsWith(R"("MrMrs","FirstName","Initial","LastName")")) << qPrintable(data[0]);
    EXPECT_EQ(WordsIn(data.mid(1).join(u' '), Names), "Marsh mott Pyle");
    // A quote within a value is written twice, and the comma needs nothing more than the quotes
    // around the value.
    EXPECT_TRUE(data[3].contains(R"("Nash","","Say ""hi"", Co")")) << qPrintable(data[3]);
    const QString command = QString::fromUtf8(*ReadFile(MergeCommandFile()));
    EXPECT_TRUE(command.contains("\r\nMerge=1\r\n"));
    // The command file carries the first recipient's values; a field without a value keeps its
    // line.
    EXPECT_TRUE(command.contains("[Recipient]\r\nMrMrs=\r\nFirstName=Ann\r\n"));
    // The records hold people's addresses, so the folder must not be readable for the group or for
    // others.
    EXPECT_EQ(QFileInfo(MergeDirectory()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    const QString merged = QString::fromUtf8(*ReadFile(MergedDocumentFile()));
    EXPECT_EQ(WordsIn(merged, Names + QString(" Nash")), "Marsh mott Nash Pyle");
    EXPECT_TRUE(merged.contains("Say &quot;hi&quot;, Co"));
    // Four letters need three steps to the next record, one between each pair.
    EXPECT_EQ(merged.count("NextLetter\"/>"), 3);
    EXPECT_FALSE(merged.contains(u'\u00AB'));

    // Without the merge of its own the word processor reads the records, and there is no command file.
    params.wordProcessor.throughDriver = false;
    SetLimits(SortChoice::Name, RangeLimits::Names, "p", "q");
    EXPECT_EQ(RunReport(params, ReportOutput::Print), ReportOutcome::Finished);
    const QString records = QString::fromUtf8(*ReadFile(MergeDataFile()));
    // Pyle and Quinn, one line each and no line of field names before them.
    EXPECT_EQ(records.count("\r\n"), 2);
    EXPECT_FALSE(records.contains("FirstName"));
    // The first run left a command file, which this run has to take away.
    EXPECT_FALSE(QFile::exists(MergeCommandFile()));
}

TEST_F(AddressReports, TheWordProcessorMergeKeepsToBothEndsOfADateRange)
{
    const PackedDateTime today = TestNow.StartOfDay();
    // One address before the range, one within it and one after it: with today to today + 5, only
    // +1 fits. Lang and Pyle, added without a date, are searched for too and must not turn up.
    for (const auto& [name, days] : {std::pair("Early", -3), {"Inside", 1}, {"Later", 10}}) {
        AddDated(EntryType::Address, "", today.AddDays(days), [&](EntryRecord& record) {
            record.address.lastName = name;
            record.address.home = {.lines = {"Elm Lane"}, .zip = "10000"};
        });
    }
    SetRange(today, today.AddDays(5));
    params.sortBy = SortChoice::FollowUpDate;
    params.style = PrintStyle::WordProcessorMerge;
    params.wordProcessor = {.name = "OpenDocument Text", .path = "true"};
    EXPECT_EQ(RunReport(params, ReportOutput::Print), ReportOutcome::Finished);
    EXPECT_EQ(WordsIn(QString::fromUtf8(*ReadFile(MergeDataFile())), "Early Inside Later Lang Pyle"), "Inside");
}

TEST(WordProcessorMerge, TheMergeReadsItsFieldsFromTheCommandFileAndItsValuesFromTheDataFile)
{
    const QString data = TestPath("records.dat");
    const QString command = TestPath("merge.cmd");
    // Doubled quotes become single ones and the comma stays within its value, so the second field
    // reads Lee, "Jr". The empty first field of the second record is kept as an empty value.
    ASSERT_OK(WriteFile(data, "\"First\",\"Last\"\r\n\"Ann\",\"Lee, \"\"Jr\"\"\"\r\n\"\",\"Bo\"\r\n"));
    // The command file says 21 fields but lists two, and two are expected. Its own recipient,
    // plain "Lee", must not replace the value from the data file, which MergeFile points to.
    ASSERT_OK(WriteFile(command, ("[Authoring Fields]\r\nNumber of fields=21\r\n1=First\r\n2=Last\r\n"
                                  "[Recipient]\r\nFirst=Ann\r\nLast=Lee\r\n[Settings]\r\nMerge=1\r\nMergeFile=" +
                                  data + "\r\n")
                                     .toUtf8()));
    const Fallible<std::vector<MergeRecord>> records = ReadMergeFiles(command);
    ASSERT_OK(records.Status());
    EXPECT_THAT(*records, testing::ElementsAre(MergeRecord{{"First", "Ann"}, {"Last", R"(Lee, "Jr")"}},
                                               MergeRecord{{"First", ""}, {"Last", "Bo"}}));

    // A record that does not match the fields, or a file without its line of names, is no merge.
    ASSERT_OK(WriteFile(data, "\"First\",\"Last\"\r\n\"Ann\"\r\n"));
    EXPECT_EQ(ReadMergeFiles(command).Status(), Result::Failed);
    ASSERT_OK(WriteFile(data, ""));
    EXPECT_EQ(ReadMergeFiles(command).Status(), Result::Failed);
}

TEST_F(AddressReports, ALetterThatTheDesktopCannotOpenIsReported)
{
    const QString letter = TestPath("letter.fodt");
    // Stands in for the desktop's opener and notes the arguments it was given.
    RecordingProgram opener("xdg-open", {}, 3);
    script.ExpectMessage("Unable to locate word processor.");
    LaunchExternalMailMerge(DefaultWordProcessor(), letter);
    EXPECT_EQ(opener.TakeArguments(), QStringList{letter});
    // The message can come after the launch has returned, so the test runs the event loop until
    // the script has seen it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.IsFinished(); }));
}

TEST(WordProcessorMerge, FieldNamesMacrosAndTheCommandLine)
{
    // Blanks and hyphens go, and so does a leading "Work - ".
    EXPECT_EQ(CleanFieldName("E-Mail Address"), "EMailAddress");
    EXPECT_EQ(CleanFieldName("Work - Zip Code"), "ZipCode");
    // The "p" before the macro's file name gives way to the folder of the program, with either
    // kind of path separator and whether a blank or a hyphen comes before it. "plain" also starts
    // with a p, but has no switch before it and stays whole.
    EXPECT_EQ(ExpandMacro("/M pKVOMSWMM.DOT", "C:\\APP\\WINWORD.EXE"), "/M C:\\APP\\KVOMSWMM.DOT");
    EXPECT_EQ(ExpandMacro("/M-pKVOWPMM.WCM", "/opt/wp/wpwin"), "/M-/opt/wp/KVOWPMM.WCM");
    EXPECT_EQ(ExpandMacro("plain", "/opt/wp/wpwin"), "plain");

    // Each word is its own argument: a blank or a quote in a value never reaches a shell.
    const WordProcessorChoice processor{.path = "/opt/wp/wp", .options = "-n  --quiet", .macro = "/R pX.SMM"};
    // The two blanks between the options give no empty argument, and the letter's path stays one
    // argument despite its blanks and semicolon.
    EXPECT_EQ(WordProcessorCommand(processor, "/tmp/my letters; rm.fodt"),
              QStringList({"/opt/wp/wp", "-n", "--quiet", "/R", "/opt/wp/X.SMM", "/tmp/my letters; rm.fodt"}));
    // A choice without a path has no command to run.
    EXPECT_TRUE(WordProcessorCommand({.name = "OpenDocument Text"}, "/tmp/a.fodt").isEmpty());
    EXPECT_EQ(OfferedWordProcessors(),
              QStringList({"OpenDocument Text", "Word Version 2.0", "WordPerfect Version 5.2", "Ami Pro"}));
}

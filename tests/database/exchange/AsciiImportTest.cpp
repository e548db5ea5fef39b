/*
 * Feeds delimited text to the importer and compares records, stored entries and remembered
 * settings with what is expected. Bytes are decoded to text, the delimiter is guessed and the
 * records are split; the first test covers this chain without a database. The fixture's tests
 * import text into a new database and read back what was stored, where a value that does not fit
 * its field is expected in the note. The last test leaves entries aside and reads column mappings
 * back from the settings.
 */
#include "database/exchange/text/DelimitedText.h"
#include "database/exchange/text/KVDBAsciiImport.h"
#include "engine/exchange/WriteBatches.h"
#include "engine/settings/OXInitFile.h"
#include "support/StoredEntries.h"
#include "support/TestUsers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum FieldKind;

// Bytes that are not valid UTF-8 are expected to be read as Windows-1252, where 0x80 is the euro
// sign. A quote in the middle of a field is a plain character, as in 5" disk, while line ends
// inside a quoted field belong to it.
TEST(DelimitedTextTest, GuessesTheDelimiterAndSplitsWhatOtherProgramsWrite)
{
    // Literals with zero bytes carry their length, as QByteArray would otherwise stop at the first
    // zero. Some are split after \xFE because the letter a is a hex digit and would join the
    // escape. An empty list means that the bytes were not taken as text or held no record.
    const struct {
        QByteArray file;
        QList<QStringList> records;
    } cases[] = {
        {"\"a \"\"b\"\"\",\"c,\r\nd\"\r\n\r\n,x,\r\n", {{"a \"b\"", "c,\r\nd"}, {"", "x", ""}}},
        {"a,b\nc,\"d,e\"", {{"a", "b"}, {"c", "d,e"}}},
        {"5\" disk,b\r\x1A", {{"5\" disk", "b"}}},
        {"Lee, Ann\t\"two\nlines\"\t\"Ace\" Ltd\n", {{"Lee, Ann", "two\nlines", "\"Ace\" Ltd"}}},
        {"\xEF\xBB\xBF\"Zo\xC3\xAB\",b", {{"Zoë", "b"}}},
        {"\x80 5,Zo\xEB", {{"€ 5", "Zoë"}}},
        {QByteArray("a,\0b", 4), {}},
        // UTF-16 with its byte order mark, either way round.
        {QByteArray("\xFF\xFE\"\0Z\0o\0\xEB\0\"\0,\0\xAC\x20\n\0", 18), {{"Zoë", "€"}}},
        {QByteArray("\xFE\xFF\0a\0,\0b\0\r\0\n\0c", 14), {{"a", "b"}, {"c"}}},
        {QByteArray("\xFF\xFE"
                    "a\0,\0\0\0",
                    8),
         {}},
        {QByteArray("\xFF\xFE"
                    "a\0,",
                    5),
         {}},
        // An old file ends at its end-of-file byte where only padding follows it: more of them, zeros, blanks and
        // line ends. Anywhere else the byte is a character of its record, and a zero byte after it is no text.
        {QByteArray("a,b\r\n\x1A\0\0 \t\r\n\x1A\0", 14), {{"a", "b"}}},
        {"a,b\r\n" + QByteArray(1000, '\x1A'), {{"a", "b"}}},
        {"a,b\x1A\r\n\x1A", {{"a", "b"}}},
        {"a,b\x1A;c\r\nd\x1A", {{"a", "b\x1A;c"}, {"d"}}},
        {QByteArray("a,b\r\n\x1A\0\0garbage\x1A,x\r\n", 20), {}},
        {QByteArray("\xFF\xFE"
                    "a\0\x1A\0\0\0\n\0",
                    10),
         {{"a"}}},
        {QByteArray("\xFF\xFE"
                    "a\0\x1A\0q\0\x1A\x01",
                    10),
         {{"a\x1Aq\u011A"}}},
        // This binary file holds that byte before its first zero byte.
        {"%PDF-1.4\n1 0 obj\nstream\n\x1A\x93" + QByteArray("\x7F\0", 2).repeated(300), {}},
        {"\xEF\xBB\xBF\r\r\n\n", {}},
        {"a\rb,\"c\rd\"\r", {{"a"}, {"b", "c\rd"}}},
        {"\"a\",\"b\nc,d\n", {{"damaged"}}},
    };
    for (const auto& [file, expected] : cases) {
        const QString text = DecodeTextFile(file);
        // Where the text gives nothing to guess from, comma and quotes stand in.
        DelimitedReader reader(text, GuessDelimiter(text).value_or(Delimiter::CommaAndQuotes));
        QList<QStringList> records;
        // In the last case the open quote before b swallows the line c,d as well: the failed
        // record takes the reader to its end, and one "damaged" is all that comes out.
        while (!reader.AtEnd())
            records << reader.ReadRecord().ValueOr({"damaged"});
        EXPECT_EQ(records, expected) << file.toStdString();
    }
}

class AsciiImportTest : public testing::Test {
protected:
    Result Import(EntryType type, const FieldOrder& columns, const QString& text,
                  KVTaskFeedbackProtocol& feedback = NoFeedback())
    {
        // Columns are given for one type, so a row that names another type has none to be read by.
        KVDBAsciiImport importer(database, {type, {{type, columns}}});
        const Result result = importer.Import({text, Delimiter::CommaAndQuotes}, feedback);
        // Taken before returning, so the counts are there after a failed import too. They replace
        // those of an earlier call.
        omissions = importer.Omissions();
        return result;
    }

    TestDatabase database;
    ImportOmissions omissions;
};

TEST_F(AsciiImportTest, ReadsTheFormsOfSpreadsheetsAndKeepsInTheNoteWhatItCannotRead)
{
    // This category holds a comma itself, so "Lee, Ann, Golf" must be matched against known names:
    // it gives two categories, not three, and Golf is new.
    AddWhoCat(database, {PersonalCategories, "Lee, Ann"});
    ASSERT_OK(Import(EntryType::Expense, {Text, Date, Amount, Category},
                     "a,2026-02-03,\"$1,200.50\",\"Lee, Ann, Golf\"\n"
                     "b,2/4/2026 0:00,($5.00),\n"
                     "c,Monica,lots,\n"));
    // The end stands before the beginning and the date comes last, so the times must wait for the
    // whole row. As an end, 12:00 AM is minute 1440, the close of the day, not minute 0.
    ASSERT_OK(Import(EntryType::Schedule, {EndTime, BeginTime, Date, Text}, "12:00 AM,9:30:00 PM,2/5/2026,d"));

    const std::vector<EntryRecord> records = StoredRecords(database);
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0].entryDate, PackedDateTime(2026, 2, 3, NoTime));
    // Amounts are kept in hundredths: $1,200.50 becomes 120050, and the brackets of ($5.00) make
    // it -500.
    EXPECT_EQ(records[0].amount, 120050);
    EXPECT_EQ(database.WhoCat().FormatAssignment(records[0], AssignmentText::Categories), "Golf, Lee, Ann");
    EXPECT_EQ(records[0].categories.Count(), 2);
    EXPECT_EQ(records[1].entryDate, PackedDateTime(2026, 2, 4, NoTime));
    EXPECT_EQ(records[1].amount, -500);
    EXPECT_EQ(records[2].text, "c\nDate: Monica\nAmount: lots");
    EXPECT_EQ(records[3].entryDate, PackedDateTime(2026, 2, 5, 21 * 60 + 30));
    EXPECT_EQ(records[3].EndMinute(), MinutesPerDay);
}

TEST_F(AsciiImportTest, ValuesBeyondWhatAFieldHoldsGoToTheNote)
{
    // The rows try a year too early and a month 13, an amount with too many digits and 1e308, a
    // mileage below zero and one beyond 32 bits. The note keeps the text as written, in column
    // order.
    ASSERT_OK(Import(EntryType::Expense, {Text, Date, Amount, Mileage},
                     "e,1/1/1700,99999999999999999999999,-4\n"
                     "f,2026-13-01,1e308,99999999999\n"));
    EXPECT_THAT(StoredTexts(database), ElementsAre("e\nDate: 1/1/1700\nAmount: 99999999999999999999999\nMileage: -4",
                                                   "f\nDate: 2026-13-01\nAmount: 1e308\nMileage: 99999999999"));
}

TEST_F(AsciiImportTest, CountsWhatItLeavesOutAndTakesNothingFromAFileThatIsCutShort)
{
    // The first record is complete, yet it is not stored either, because the quote of the second
    // is not closed.
    EXPECT_EQ(Import(EntryType::Note, {Text}, "\"whole\"\r\n\"cut sh"), Result::Damaged);
    EXPECT_THAT(StoredTexts(database), IsEmpty());

    const QString tooLong(EntryRecord::MaxTextLength + 1, u'x');
    // One row is a task in an import of notes and one has no text, which makes two unusable. The
    // last is one character over the limit and is stored shortened.
    ASSERT_OK(Import(EntryType::Note, {Type, Text}, "Task,other\nnote,\nNote," + tooLong));
    EXPECT_THAT(StoredTexts(database), ElementsAre(tooLong.chopped(1)));
    EXPECT_EQ(omissions.unusable, 2);
    EXPECT_EQ(omissions.shortenedNotes, 1);
}

TEST_F(AsciiImportTest, AnEndOfFileByteInsideARecordLosesNoRecordAndItsPaddingMakesNone)
{
    constexpr int Records = 1000;
    QByteArray file;
    // Record 3 carries the byte inside its quotes with 997 records after it, which a reader that
    // stopped there would lose.
    for (int record = 1; record <= Records; ++record)
        file +=
            (record == 3 ? "\"Lee\x1A\",\"Ann\"\r\n" : QStringLiteral("\"Roe %1\",\"Bo\"\r\n").arg(record).toLatin1());
    // The same file once more, ended as an old program ended it, adds the same records again and no more.
    const QByteArray padded = file + "\x1A" + QByteArray(300, '\0') + "\r\n\x1A\x1A";
    // Both imports go into one database, hence 2000 records. Roe 1000 stands right before the
    // padding, so finding it twice shows that the end was not cut off.
    for (const QByteArray& bytes : {file, padded})
        ASSERT_OK(Import(EntryType::Address, {LastName, FirstName}, DecodeTextFile(bytes)));
    const std::vector<EntryRecord> records = StoredRecords(database);
    EXPECT_EQ(records.size(), 2 * Records);
    EXPECT_EQ(std::ranges::count(records, QString("Lee\x1A"), [](const EntryRecord& r) { return r.address.lastName; }),
              2);
    EXPECT_EQ(std::ranges::count(records, QString("Roe 1000"), [](const EntryRecord& r) { return r.address.lastName; }),
              2);
}

TEST_F(AsciiImportTest, CancelKeepsTheEntriesSoFarAndTellsOfThem)
{
    struct CancelOnceBegun : KVTaskFeedbackProtocol {
        // Goes on while nothing is done and cancels at the first progress.
        bool Step(qint64 done, qint64) override { return done == 0; }
    } feedback;
    // One and a half batches, so that some records can be stored before the cancelling while
    // others are still to come.
    constexpr int Records = WriteBatches::RecordsPerBatch * 3 / 2;
    EXPECT_EQ(Import(EntryType::Note, {Text}, QString("line\n").repeated(Records), feedback), Result::Cancelled);
    EXPECT_THAT(StoredTexts(database).size(), testing::AllOf(testing::Gt(0), testing::Lt(Records)));
    // A cancelled import has still written entries, so the listener must have heard of them.
    EXPECT_GT(database.listener.writes, 0);
}

TEST(ImportMappingTest, ARememberedMappingKeepsOnlyTheFieldsThatItsTypeOffersOnceEach)
{
    const QString file = "/data/people.asc";
    // In ",12,999,-5,12,63,x" the first 12 gives LastName and 63 gives Text; 999, -5, x and the
    // repeated 12 give None. They keep their places, so later columns do not move up. "Mixed"
    // names no single type and leaves the type empty.
    const struct {
        QString mode;
        EntryType type;
        QString columns;
        std::optional<EntryType> remembered;
        FieldOrder expected;
    } cases[] = {
        {"Single, 3,;",
         EntryType::Address,
         ",12,999,-5,12,63,x",
         EntryType::Address,
         {LastName, None, None, None, Text, None}},
        {"Mixed", EntryType::Note, ",63,60", std::nullopt, {Text, None}},
        {"Single, 1,;", EntryType::Task, QString(",63").repeated(200), EntryType::Task,
         [] {
             // 200 remembered columns are cut to MaxColumns, and as Text is used once, the others
             // are None.
             FieldOrder columns(ImportMapping::MaxColumns, None);
             columns[0] = Text;
             return columns;
         }()},
    };
    for (const auto& [mode, type, columns, remembered, expected] : cases) {
        ASSERT_OK(WriteSettingString("LastImports", "LastAscii", file));
        ASSERT_OK(WriteSettingString("LastImports", "AsciiConfig", mode));
        ASSERT_OK(WriteSettingString("LastImports", QString("Type%1").arg(static_cast<int>(type)), columns));
        const ImportMapping mapping = ImportMapping::RememberedFor(file);
        EXPECT_EQ(mapping.type, remembered) << mode.toStdString();
        EXPECT_EQ(mapping.columns.at(type), expected) << columns.toStdString();
    }

    // A type that does not exist discards the columns, and so does a file other than the
    // remembered one, although the column settings written by the loop are still stored.
    ASSERT_OK(WriteSettingString("LastImports", "AsciiConfig", "Single,99,;"));
    EXPECT_THAT(ImportMapping::RememberedFor(file).columns, IsEmpty());
    EXPECT_THAT(ImportMapping::RememberedFor("/data/other.asc").columns, IsEmpty());
}

} // namespace

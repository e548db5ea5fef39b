// Delimited text files: the records are read with each delimiter, and imported as each type of entry and as a mixed
// file, through the readers of every field.
#include "database/exchange/text/DelimitedText.h"
#include "database/exchange/text/KVDBAsciiImport.h"
#include "engine/OXDatabase.h"
#include "support/Fuzzer.h"

namespace {

void ReadAll(const QString& text, Delimiter delimiter)
{
    DelimitedReader reader(text, delimiter);
    qsizetype before = -1;
    while (!reader.AtEnd()) {
        if (reader.Position() == before)
            FuzzFailure("a record was read without moving on");
        before = reader.Position();
        if (!reader.ReadRecord())
            return;
    }
}

/// The first byte of an input chooses the type, or a mixed file whose records name their types.
ImportMapping MappingOf(const QByteArray& input)
{
    ImportMapping mapping{EntryType::Address, DefaultFieldOrders()};
    constexpr int TypeCount = int(std::size(AllEntryTypes));
    const int choice = input.isEmpty() ? 0 : quint8(input[0]) % (TypeCount + 1);
    if (choice == TypeCount)
        mapping.type.reset();
    else
        mapping.type = AllEntryTypes[choice];
    return mapping;
}

} // namespace

std::vector<QByteArray> Seeds()
{
    const QString address =
        FormatDelimitedRecord({"Address", "3/15/2026", "9:00 AM", "2 d", "Lee", "Ann", "Ms.", "Boss", "Acme",
                               "12 Elm Street", "", "", "Town", "IL", "62701", "US", "206-555-0101"});
    const QString task = FormatDelimitedRecord(
        {"Task", "next fri", "", "", "", "2", "1:30", "+2 w", "930", "Write the report", "Lee, Ann", "Golf"});
    const QString expense = FormatDelimitedRecord(
        {"Expense", "2026-02-03", "Meals", "$1,200.50", "Town", "Ann", "Lunch", "12", "0.31", "note"});
    return {(char(2) + address + address).toUtf8(),
            (char(1) + task).toUtf8(),
            (char(6) + expense).toUtf8(),
            (char(7) + address + task + expense).toUtf8(),
            QByteArray("\x04"
                       "a,b,c\r\n\"d\",\"e\"\"f\"\r\n"),
            QByteArray("\x03"
                       "Schedule\tnoon\t\t\t1130\t+30 min\tlunch\r\n")};
}

void FuzzOne(const QByteArray& input)
{
    const QString text = DecodeTextFile(input.sliced(std::min<qsizetype>(1, input.size())));
    (void)GuessDelimiter(text);
    for (const Delimiter delimiter : {Delimiter::Comma, Delimiter::Tab, Delimiter::CommaAndQuotes})
        ReadAll(text, delimiter);

    OXDatabase& database = FuzzDatabase();
    const qint64 before = database.ChangeStamp();
    KVDBAsciiImport importer(database, MappingOf(input));
    const Result result =
        importer.Import({text, GuessDelimiter(text).value_or(Delimiter::CommaAndQuotes)}, NoFeedback());
    // The whole text is read before the first entry is written.
    if (result == Result::Damaged && database.ChangeStamp() != before)
        FuzzFailure("a text that was cut short changed the database");
}

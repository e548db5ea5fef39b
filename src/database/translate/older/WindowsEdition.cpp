// The Windows edition: a header with the names of the key fields, then records of tab-separated text.
#include "database/translate/AddressRules.h"
#include "database/translate/older/Editions.h"
#include "os/Messages.h"

#include <QRegularExpression>

namespace {

constexpr int FileMark = 0x3004;
constexpr int FormatNumber = 10;
// Byte offsets from the start of the file. The names fill the rest of the header in slots of
// NameWidth: (456 - 192) / 12 makes 22 of them.
enum HeaderOffset { MarkAt = 0, FormatAt = 2, FirstRecordAt = 4, RecordCountAt = 6, NamesAt = 192, HeaderSize = 456 };
constexpr int NameWidth = 12;
// Name slots in the order in which Convert passes the values: Key1, Key2, Key3, KeyDate. Each slot
// is one below the number in Field, because the slots count the street once and Field counts it
// twice: Key1 is 19 there and 18 here.
constexpr int KeyNameEntries[] = {18, 19, 21, 20};

enum Field {
    Company,
    FirstName,
    LastName,
    Title,
    Street1,
    Street2,
    City,
    State,
    Zip,
    Country,
    FirstPhone,
    Notes = 18,
    Key1,
    Key2,
    KeyDate,
    Key3,
    Created,
    Modified = 25,
    FieldCount = 27,
};
constexpr QChar LineBreakMark = u'\u00A6';
constexpr int MaxFieldLength = 255;
constexpr int MaxNotesLength = 5000;
constexpr int ShortDateLength = 8;

/// The header keeps it as a signed number.
int FirstRecordOffset(const ByteRecord& file)
{
    return static_cast<qint16>(file.BigEndianWord(FirstRecordAt));
}

/// Reads the record at `position` and moves past it. Nothing when the file ends first.
std::optional<QStringList> ReadFields(const ByteRecord& file, qint64& position)
{
    QStringList fields;
    do {
        const qint64 length = file.Bytes(position, file.Size()).indexOf('\t');
        if (length < 0)
            return std::nullopt;
        const QString field = file.Text(position, length);
        // One street column becomes two fields, so every later field stands one place further on
        // than its column. "1 Main St" and "Apt 2" joined by the mark come apart here, and the
        // second field is added even when it is empty, which keeps the numbers in Field right.
        if (fields.size() == Street1)
            fields << field.section(LineBreakMark, 0, 0) << field.section(LineBreakMark, 1);
        else
            fields << field;
        position += length + 1;
    } while (file.Byte(position + 1) != '\r');
    position += 2;

    // A short record is filled up with empty fields and a long one is cut, so that the numbers in
    // Field can be used without a check.
    fields.resize(FieldCount);
    for (int index = 0; QString & field : fields)
        field.replace(LineBreakMark, u'\n').truncate(index++ == Notes ? MaxNotesLength : MaxFieldLength);
    return fields;
}

/// Breaks a street line that is too long for its field after a comma, else after a blank, else where it is full.
void SplitStreet(PostalAddress& place)
{
    const QString street = place.lines[0];
    if (!place.lines[1].isEmpty() || street.size() <= MaxStreetLength)
        return;
    qsizetype firstLength = MaxStreetLength;
    for (const QChar separator : {u',', u' '}) {
        // The separator stays on the first line: a comma at index 20 gives a length of 21. None
        // found gives 0, and a separator at the very start gives 1; both are passed over, as is a
        // break that leaves too much for the second line.
        const qsizetype length = street.lastIndexOf(separator, MaxStreetLength - 1) + 1;
        if (length > 1 && street.size() - length <= MaxStreetLength) {
            firstLength = length;
            break;
        }
    }
    place.lines[0] = street.left(firstLength);
    place.lines[1] = street.mid(firstLength);
}

std::vector<OldPhone> PhonesOf(const QStringList& fields)
{
    static const QRegularExpression extension("^[0-9]{1,10}$");
    std::vector<OldPhone> phones;
    // Number and label alternate from field 10 to 17, which makes four phones. A label of digits
    // only, such as "204", is also given as the extension.
    for (int field = FirstPhone; field < Notes; field += 2) {
        const QString& label = fields[field + 1];
        phones.push_back({fields[field], extension.match(label).captured(), label});
    }
    return phones;
}

/// Dates are written "1995-12-31", with any separators.
struct DateText {
    explicit DateText(const QString& text)
        : year(text.left(4))
        , month(text.mid(5, 2))
        , day(text.mid(8, 2))
    {
    }

    PackedDateTime Date() const { return DateOrToday(year.toInt(), month.toInt(), day.toInt()); }
    /// "12/31/95": a character that the text lacks keeps the template's zero.
    QString MonthFirst() const
    {
        // Each part replaces as many characters as it has, so the text stays eight long: "1995-12"
        // gives "12/00/95".
        QString text = "00/00/00";
        const auto put = [&](qsizetype at, const QString& digits) { text.replace(at, digits.size(), digits); };
        put(0, month);
        put(3, day);
        put(6, year.mid(2, 2));
        return text;
    }

    QString year;
    QString month;
    QString day;
};

void Convert(const AddressTranslation& translation, const QStringList& fields, EntryRecord& record)
{
    AddressFields& address = record.address;
    address.company = fields[Company];
    address.firstName = fields[FirstName];
    address.lastName = fields[LastName];
    address.jobTitle = fields[Title];
    address.work = {{fields[Street1], fields[Street2]}, fields[City], fields[State], fields[Zip], fields[Country]};
    SplitStreet(address.work);
    PlacePhones(address, PhonesOf(fields));

    record.created = DateText(fields[Created]).Date();
    record.modified = DateText(fields[Modified]).Date();
    record.categories = {};
    record.text = fields[Notes];

    const QString& date = fields[KeyDate];
    // More than eight characters means the long form, so "1995-12-31" becomes "12/31/95"; a
    // shorter text is kept as it stands.
    const QString keyDate = date.size() > ShortDateLength ? DateText(date).MonthFirst() : date;
    translation.SetKeyFields(record, {fields[Key1], fields[Key2], fields[Key3], keyDate});
}

} // namespace

std::optional<QStringList> ReadKelwWindowsHeader(const ByteRecord& file)
{
    if (file.BigEndianWord(MarkAt) != FileMark || file.BigEndianWord(FormatAt) != FormatNumber) {
        ShowInformation("Kelvane Windows File Format Invalid", text::ProductName);
        return std::nullopt;
    }
    const int firstRecord = FirstRecordOffset(file);
    // An offset equal to the file size passes; it leaves no record to read.
    if (file.Size() < HeaderSize || firstRecord < 0 || firstRecord > file.Size()) {
        ShowInformation(text::CannotReadKelvaneFile, text::ProductName);
        return std::nullopt;
    }

    QStringList names;
    for (const int entry : KeyNameEntries)
        names << file.CountedText(NamesAt + entry * NameWidth, NameWidth);
    return names;
}

Result TranslateKelwWindowsFile(AddressTranslation& translation)
{
    const ByteRecord file = translation.Source();
    const int count = file.BigEndianWord(RecordCountAt);
    qint64 position = FirstRecordOffset(file);
    // When Step returns false the loop ends and the result is still Ok; the records added so far
    // are not taken back here.
    for (int done = 0; done < count && translation.Step(done, count); ++done) {
        // A file that ends before the count of its header is translated as far as it goes, and said nothing of.
        const std::optional<QStringList> fields = ReadFields(file, position);
        if (!fields)
            break;
        KV_TRY(translation.AddAddress([&](EntryRecord& record) {
            Convert(translation, *fields, record);
            return true;
        }));
    }
    return Result::Ok;
}

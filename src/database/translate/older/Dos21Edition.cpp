// The DOS edition 2.1: one file of fixed records.
#include "database/translate/AddressRules.h"
#include "database/translate/older/Editions.h"

namespace {

// The header is longer than a record, so the first record starts at byte 382 and not at a multiple
// of the record size.
constexpr int HeaderSize = 382;
constexpr int RecordSize = 379;

enum Offset {
    LastName = 0,
    FirstName = 21,
    Street1 = 50,
    Street2 = 79,
    Street3 = 108,
    CityAndState = 137,
    Zip = 156,
    Country = 167,
    HomeNumber = 196,
    WorkNumber = 213,
    WorkExtension = 230,
    Company = 236,
    NoteLines = 265,
    BirthDate = 352,
    Modified = 361,
};
enum Width {
    ExtensionWidth = 6,
    DateWidth = 10,
    ZipWidth = 11,
    PhoneWidth = 17,
    CityWidth = 19,
    LastNameWidth = 21,
    LineWidth = 29,
};

/// The last word is the state.
void SplitCityAndState(const QString& text, PostalAddress& place)
{
    // "Boston, MA" has its last blank at 7, so the state is "MA" and the city "Boston, ", which
    // the loop below cuts to "Boston". Text without a blank gives -1 + 1 = 0 and goes entirely to
    // the state.
    const qsizetype stateAt = text.lastIndexOf(' ') + 1;
    place.state = text.mid(stateAt);
    place.city = text.left(stateAt);
    while (place.city.endsWith(' ') || place.city.endsWith(','))
        place.city.chop(1);
}

QString ReadNote(const ByteRecord& source)
{
    QString note;
    // Ending the part at BirthDate limits the note to (352 - 265) / 29 = 3 lines. The first byte
    // of each line is not part of its text.
    for (const ByteRecord& line : source.Part(0, BirthDate).Records(NoteLines, LineWidth))
        note += line.Text(1, LineWidth - 1) + '\n';
    // A note of nothing but blanks is dropped. Otherwise the lines stay as they are, with blank
    // ones among them.
    return note.trimmed().isEmpty() ? QString() : note;
}

void Convert(const AddressTranslation& translation, const ByteRecord& source, EntryRecord& record)
{
    const auto text = [&](int offset, int width) { return WithoutTrailingBlanks(source.CountedText(offset, width)); };
    const QString date = text(Modified, DateWidth);
    // The date is stored as month, day and year: "03/15/94" is taken apart as "94", "03" and "15".
    record.modified = DateOrToday(date.mid(6, 2), date.left(2), date.mid(3, 2));

    AddressFields& address = record.address;
    address.lastName = text(LastName, LastNameWidth);
    address.firstName = text(FirstName, LineWidth);
    address.company = text(Company, LineWidth);
    address.work.lines = {text(Street1, LineWidth), text(Street2, LineWidth), text(Street3, LineWidth)};
    SplitCityAndState(text(CityAndState, CityWidth), address.work);
    address.work.zip = text(Zip, ZipWidth);
    address.work.country = text(Country, LineWidth);
    SetPhone(address, WorkPhone, text(WorkNumber, PhoneWidth), text(WorkExtension, ExtensionWidth));
    SetPhone(address, HomePhone, text(HomeNumber, PhoneWidth));

    // This edition has a single key field, the birth date, so only the first of the chosen places
    // can receive text.
    translation.SetKeyFields(record, {text(BirthDate, DateWidth)});
    record.text = ReadNote(source);
}

} // namespace

Result TranslateDos21File(AddressTranslation& translation)
{
    return translation.TranslateRecords(HeaderSize, RecordSize, [&](const ByteRecord& source, EntryRecord& record) {
        // No record is passed over, not even one whose fields are all empty.
        Convert(translation, source, record);
        return true;
    });
}

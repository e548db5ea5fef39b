// The DOS edition 4.1: a phone file of fixed records, with categories in a "POP" and notes in a "PHN" file.
#include "database/translate/AddressRules.h"
#include "database/translate/older/Editions.h"

#include <QHash>

namespace {

constexpr int RecordSize = 1024;
constexpr int DeletedFlag = 0x10;

enum Offset {
    FirstContact = 4,
    LastContact = 10,
    Modified = 16,
    NoteOffset = 22,
    NoteLength = 26,
    Coworker = 28,
    FirstName = 69,
    LastName = 89,
    Initial = 109,
    Nickname = 111,
    Company = 151,
    Title = 191,
    CoworkerTitle = 231,
    BirthDate = 271,
    Wedding = 277,
    // Four relatives of 20 + 6 bytes each fill the space up to CategoryCodes: 283 + 4 * 26 = 387.
    Relatives = 283,
    CategoryCodes = 387,
    FirstBlock = 427,
    SecondBlock = 629,
    // Five groups of 35 bytes end exactly at Unused: 831 + 175 = 1006. ReadPhones relies on that
    // bound to stop.
    PhoneGroups = 831,
    Unused = 1006,
};
enum Width { InitialWidth = 2, CodeWidth = 4, DateWidth = 6, NameWidth = 20, LineWidth = 40 };

constexpr int BlockLabelAt = 192;
constexpr int BlockLabelWidth = 10;
constexpr int PhoneGroupSize = 35;

constexpr int ListRecordSize = 64;
constexpr int CategoryRecordType = 7;

// A date of six bytes: the year as a word, the month as a single byte and the day as a word. The
// byte after the month is not read.
struct OldDate {
    explicit OldDate(const ByteRecord& record, int offset)
        : year(record.Word(offset))
        , month(record.Byte(offset + 2))
        , day(record.Word(offset + 4))
    {
    }

    bool IsSet() const { return year || month || day; }
    QString Text() const { return QString::asprintf("%02d/%02d/%04d", month, day, year); }
    // Key fields take a date only when it is whole. IsSet is satisfied by any one part, so a
    // contact line can show "00/00/1994" for a date of which just the year is known.
    QString TextIfComplete() const { return year && month && day ? Text() : QString(); }

    int year;
    int month;
    int day;
};

PostalAddress ReadBlock(const ByteRecord& record, int at)
{
    const auto text = [&](int offset, int width) { return record.CountedText(at + offset, width); };
    // In the file the country stands between the city and the state: 120 + 21 = 141, and 141 + 21
    // = 162.
    return {.lines = {text(0, LineWidth), text(LineWidth, LineWidth), text(2 * LineWidth, LineWidth)},
            .city = text(120, 21),
            .state = text(162, 17),
            .zip = text(179, 13),
            .country = text(141, 21)};
}

void ReadPlaces(const ByteRecord& record, AddressFields& address)
{
    const auto first = SlotOfLabel(record.CountedText(FirstBlock + BlockLabelAt, BlockLabelWidth));
    const auto second = SlotOfLabel(record.CountedText(SecondBlock + BlockLabelAt, BlockLabelWidth));
    // The first block is home if its label says so, or if only the second one is labelled as work.
    // In all other cases, such as two unknown labels or two work labels, the first block becomes
    // the work address.
    const bool firstIsHome = first == HomePhone || (second == WorkPhone && first != WorkPhone);
    address.work = ReadBlock(record, firstIsHome ? SecondBlock : FirstBlock);
    address.home = ReadBlock(record, firstIsHome ? FirstBlock : SecondBlock);
}

std::vector<OldPhone> ReadPhones(const ByteRecord& record)
{
    std::vector<OldPhone> phones;
    for (const ByteRecord& group : record.Part(0, Unused).Records(PhoneGroups, PhoneGroupSize)) {
        phones.push_back({.number = group.CountedText(0, 20),
                          .extension = group.CountedText(20, 5),
                          .label = group.CountedText(25, 8)});
    }
    return phones;
}

QStringList ReadKeyFields(const ByteRecord& record)
{
    // The order is that of the places given to the translation, because SetKeyFields matches the
    // two by position: coworker, title, birth date, wedding, then the four relatives.
    QStringList values{record.CountedText(Coworker, LineWidth), record.CountedText(CoworkerTitle, LineWidth),
                       OldDate(record, BirthDate).TextIfComplete(), OldDate(record, Wedding).TextIfComplete()};
    for (const ByteRecord& relative : record.Part(0, CategoryCodes).Records(Relatives, NameWidth + DateWidth))
        values << relative.CountedText(0, NameWidth) + "  " + OldDate(relative, NameWidth).TextIfComplete();
    return values;
}

QString ContactLine(const QString& caption, const OldDate& date)
{
    return date.IsSet() ? caption + "  " + date.Text() + '\n' : QString();
}

// Reads the category list and the notes once, and then converts record by record. Neither file has
// to exist: the lack of the list is passed over, and that of the notes stops the run at the first
// record that has one.
class Dos41File {
public:
    explicit Dos41File(AddressTranslation& translation)
        : m_translation(translation)
        , m_notes(translation.ReadSideFile("PHN"))
    {
        ReadPhoneList();
    }

    bool Convert(const ByteRecord& source, EntryRecord& record)
    {
        // Deleted records stay in the file with this bit set. They are passed over before anything
        // is added to the database for them.
        if (source.Byte(0) & DeletedFlag)
            return false;

        const OldDate modified(source, Modified);
        record.modified = DateOrToday(modified.year, modified.month, modified.day);
        AddressFields& address = record.address;
        address.firstName = source.CountedText(FirstName, NameWidth);
        address.lastName = source.CountedText(LastName, NameWidth);
        address.initial = source.CountedText(Initial, InitialWidth);
        address.nickname = source.CountedText(Nickname, LineWidth);
        address.company = source.CountedText(Company, LineWidth);
        address.jobTitle = source.CountedText(Title, LineWidth);
        ReadPlaces(source, address);
        PlacePhones(address, ReadPhones(source));
        m_translation.SetKeyFields(record, ReadKeyFields(source));

        // The text begins with the categories that found no room, followed by the contact dates
        // and last the note. This is an assignment, so it must come before the lines that append.
        record.text = m_translation.AddCategories(record, CategoriesOf(source));
        record.text += ContactLine("First Contacted - ", OldDate(source, FirstContact));
        record.text += ContactLine("Last Contacted - ", OldDate(source, LastContact));
        record.text += ReadNote(source);
        return true;
    }

private:
    void ReadPhoneList()
    {
        // A missing list becomes an empty one. Its size of 0 does not count as cut, so the codes
        // in the records are then dropped without a message.
        const QByteArray list = m_translation.ReadSideFile("POP").ValueOr({});
        m_listIsCut = list.size() % ListRecordSize != 0;
        for (const ByteRecord& item : ByteRecord(list).Records(ListRecordSize, ListRecordSize)) {
            const QString text = item.CountedText(1, ListRecordSize - 1);
            const QString code = text.section('\t', 0, 0);
            // The list mixes several types of items, and only categories are taken. If a code
            // occurs twice, its first name stays.
            if (item.Byte(0) == CategoryRecordType && !m_categoryNames.contains(code))
                m_categoryNames[code] = text.section('\t', 1);
        }
    }

    std::vector<OldCategory> CategoriesOf(const ByteRecord& source)
    {
        std::vector<OldCategory> categories;
        // Up to FirstBlock there is room for (427 - 387) / 4 = 10 codes.
        for (const ByteRecord& field : source.Part(0, FirstBlock).Records(CategoryCodes, CodeWidth)) {
            const QString code = field.CountedText(0, CodeWidth);
            if (code.isEmpty())
                continue;
            if (m_categoryNames.contains(code))
                categories.push_back({code, m_categoryNames[code]});
            else if (m_listIsCut)
                m_translation.Stop("Unable to read from Kvphone.pop file.\nKvphone.pop file is corrupted or missing.");
        }
        return categories;
    }

    QString ReadNote(const ByteRecord& source)
    {
        const qint64 offset = source.DoubleWord(NoteOffset);
        const int length = source.Word(NoteLength);
        // Offset 0 means that the record has no note, so the note file is not consulted for it.
        if (offset == 0)
            return {};
        if (m_notes && ByteRecord(*m_notes).Holds(offset, length))
            return ByteRecord(*m_notes).Text(offset, length);
        // The address keeps the rest of its text and is still written. The run ends after it.
        m_translation.Stop(m_notes ? text::CannotReadNoteFile : text::CannotOpenNoteFile);
        return {};
    }

    AddressTranslation& m_translation;
    Fallible<QByteArray> m_notes;
    QHash<QString, QString> m_categoryNames;
    bool m_listIsCut = false;
};

} // namespace

Result TranslateDos41PhoneFile(AddressTranslation& translation)
{
    Dos41File file(translation);
    return translation.TranslateRecords(RecordSize, RecordSize, std::bind_front(&Dos41File::Convert, &file));
}

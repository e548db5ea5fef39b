// The DOS edition 3.1: fixed records, three code tables, and notes kept line by line behind an index.
#include "database/translate/AddressRules.h"
#include "database/translate/older/Editions.h"

#include <QHash>

#include <map>

namespace {

constexpr int RecordSize = 614;
// Fills the unused rest of a text field, and stands in place of a code that was not given.
constexpr QChar Filler = u'_';

enum Offset {
    RecordNumber = 4,
    LastName = 10,
    FirstName = 31,
    Nickname = 76,
    Company = 112,
    Street1 = 184,
    Street2 = 220,
    Street3 = 256,
    City = 292,
    State = 313,
    Zip = 330,
    // The codes run up to Phones, which leaves room for (392 - 362) / 3 = 10 of them.
    CategoryCodes = 362,
    Phones = 392,
    Prefixes = 540,
    Suffixes = 554,
    WorkExtension = 567,
    Modified = 594,
};
enum Width {
    PhoneCodeWidth = 2,
    CategoryCodeWidth = 3,
    NumberWidth = 6,
    DateWidth = 7,
    ZipWidth = 11,
    FirstNameWidth = 16,
    StateWidth = 17,
    PhoneWidth = 19,
    LastNameWidth = 21,
    CityWidth = 21,
    LineWidth = 36,
};

/// Which of the six old numbers each line receives, in the order in which the note describes them.
constexpr std::pair<PhoneSlot, int> PhonePlaces[] = {{WorkPhone, 1}, {HomePhone, 0},       {FaxPhone, 4},
                                                     {CarPhone, 3},  {FirstOtherPhone, 2}, {SecondOtherPhone, 5}};

// A block is a head of 5 bytes and room for (645 - 5) / 16 = 40 entries.
enum NoteIndexLayout {
    FirstBlockAt = 12,
    IndexHeaderSize = 16,
    BlockSize = 645,
    BlockHeadSize = 5,
    IndexEntrySize = 16
};
enum NoteLineLayout { NoteTextAt = 14, NoteLineSize = 49 };

QString UpToFiller(const QString& text)
{
    // "SMITH___" becomes "SMITH", and text that starts with the filler becomes empty. Whatever
    // follows the first filler is lost, even if it is not filler itself.
    return text.section(Filler, 0, 0);
}

/// The texts behind codes. Each record has its code at the same place, followed by a counted text.
class CodeTable {
public:
    CodeTable(AddressTranslation& translation, QString fileName, int recordSize, int codeLength)
        : m_translation(translation)
        , m_fileName(std::move(fileName))
        , m_codeLength(codeLength)
    {
        constexpr int CodeAt = 5;
        // The member is used because the parameter has already been moved from. A table that is
        // missing does not stop the run: it stays empty, and Find then returns nothing for its
        // codes.
        const Fallible<QByteArray> file = translation.ReadTable(m_fileName);
        m_exists = bool(file);
        if (!file)
            return;
        m_isCut = file->size() % recordSize != 0;
        // The first record is skipped as a header. If a code occurs twice, try_emplace keeps the
        // text of its first record.
        for (const ByteRecord& record : ByteRecord(*file).Records(recordSize, recordSize))
            m_texts.try_emplace(record.Text(CodeAt, codeLength), record.CountedText(CodeAt + codeLength, recordSize));
    }

    bool Exists() const { return m_exists; }

    std::optional<QString> Find(const QString& code) const
    {
        if (code.isEmpty())
            return std::nullopt;
        // The keys were read at the full code length, so a shorter code is padded before the
        // search: with a length of 2, "A" is looked up as "A ".
        if (const auto found = m_texts.find(code.leftJustified(m_codeLength)); found != m_texts.end())
            return UpToFiller(found->second);
        // In a cut table the code may have stood in the part that is lost, so the run is stopped.
        // In a table of whole records an unknown code is simply left out.
        if (m_isCut) {
            m_translation.Stop(
                QString("Unable to read from %1 file.\n%1  file is corrupted or missing.").arg(m_fileName));
        }
        return std::nullopt;
    }

private:
    AddressTranslation& m_translation;
    QString m_fileName;
    int m_codeLength;
    std::map<QString, QString> m_texts;
    bool m_exists = false;
    bool m_isCut = false;
};

// Holds the side files for the whole run and converts one record at a time. ReadNoteIndex must
// succeed before the first Convert, since ReadNote finds a record's lines only through the map
// that it fills.
class Dos31File {
public:
    explicit Dos31File(AddressTranslation& translation)
        : m_translation(translation)
        , m_prefixes(translation, "Prefixes.tbl", 27, 1)
        , m_suffixes(translation, "Suffixes.tbl", 27, 1)
        , m_categories(translation, "Category.tbl", 43, 2)
        , m_noteLines(translation.ReadSideFile("NTE"))
    {
    }

    /// Stops the run when the index cannot be used.
    bool ReadNoteIndex()
    {
        const Fallible<QByteArray> content = m_translation.ReadSideFile("NTX");
        if (!content) {
            m_translation.Stop("Unable to Open Kelvane Note Index File");
            return false;
        }
        const ByteRecord index(*content);
        const int firstBlock = index.Word(FirstBlockAt);
        // A first block of 0 is valid and means that the index has no entries. Any other position
        // must have a whole block behind it.
        if (index.Size() < IndexHeaderSize || (firstBlock != 0 && !index.Holds(firstBlock, BlockSize))) {
            m_translation.Stop(
                "Unable to read from Note Index file.\nKelvane Note Index file is corrupted or missing.");
            return false;
        }
        if (firstBlock != 0) {
            for (const ByteRecord& block : index.Records(firstBlock, BlockSize))
                ReadIndexBlock(block);
        }
        return true;
    }

    bool Convert(const ByteRecord& source, EntryRecord& record)
    {
        const auto text = [&](int offset, int width) { return UpToFiller(source.CountedText(offset, width)); };
        AddressFields& address = record.address;
        address.lastName = text(LastName, LastNameWidth);
        // Leaving here, before the categories are added, keeps a record without a last name from
        // adding categories to the database.
        if (address.lastName.isEmpty())
            return false;

        const QString date = text(Modified, DateWidth);
        // The date has no separators: "031594" is 15 March 1994.
        record.modified = DateOrToday(date.mid(4, 2), date.left(2), date.mid(2, 2));
        address.firstName = text(FirstName, FirstNameWidth);
        address.nickname = text(Nickname, LineWidth);
        address.company = text(Company, LineWidth);
        address.work = {.lines = {text(Street1, LineWidth), text(Street2, LineWidth), text(Street3, LineWidth)},
                        .city = text(City, CityWidth),
                        .state = text(State, StateWidth),
                        .zip = text(Zip, ZipWidth),
                        .country = "United States"};
        for (const auto& [slot, phone] : PhonePlaces) {
            // The old record has one extension only, and it belongs to the work number.
            const QString extension = slot == WorkPhone ? text(WorkExtension, NumberWidth) : QString();
            SetPhone(address, slot, text(Phones + phone * PhoneWidth, PhoneWidth), extension);
        }

        const QString overflow = m_translation.AddCategories(record, CategoriesOf(source));
        const QString note = ReadNote(text(RecordNumber, NumberWidth).toInt());
        // Reads the numbers back from the address, so it has to follow the loop that sets the
        // phones.
        record.text = DescribePhones(source, address);
        // The overflow lines already end in a line break, so the extra one puts a blank line
        // between them and the note.
        record.text += overflow.isEmpty() ? note : overflow + (note.isEmpty() ? note : '\n' + note) + '\n';
        return true;
    }

private:
    void ReadIndexBlock(const ByteRecord& block)
    {
        // The word at the start of the block counts its entries in use. A count of 3 covers 48
        // bytes from byte 5 on, and whatever stands behind them is ignored.
        for (const ByteRecord& entry :
             block.Part(BlockHeadSize, block.Word(0) * IndexEntrySize).Records(0, IndexEntrySize)) {
            const int recordNumber = entry.Text(9, 5).toInt();
            const int sequence = entry.Text(14, 2).toInt();
            // The inner map is sorted by sequence number, so a note comes out in order even if its
            // entries are scattered over several blocks. A repeated sequence number replaces the
            // earlier line.
            m_linesOfRecord[recordNumber][sequence] = entry.DoubleWord(0);
        }
    }

    QString DescribePhones(const ByteRecord& source, const AddressFields& address) const
    {
        // Both tables must be there. If either is missing, no phone is described, even where the
        // other one knows its code.
        if (!m_prefixes.Exists() || !m_suffixes.Exists())
            return {};
        QString lines;
        for (const auto& [slot, phone] : PhonePlaces) {
            const KVPhoneField& field = address.phones[slot];
            if (!field.HasNumber())
                continue;
            // The codes stand two bytes apart, but only the first byte is read. For the fax, old
            // number 4, the prefix is at 540 + 4 * 2 = 548.
            const auto prefix = m_prefixes.Find(UpToFiller(source.Text(Prefixes + phone * PhoneCodeWidth, 1)));
            const auto suffix = m_suffixes.Find(UpToFiller(source.Text(Suffixes + phone * PhoneCodeWidth, 1)));
            if (!prefix && !suffix)
                continue;
            // The area code "000" stands for none, so only the local number is shown.
            lines +=
                "Phone Number -  " + (field.areaCode == "000" ? field.localNumber : field.GetPart(PhonePart::Number));
            lines += prefix ? "  Prefix - " + *prefix + ' ' : QString();
            lines += suffix ? "  Suffix - " + *suffix + ' ' : QString();
            lines += '\n';
        }
        return lines.isEmpty() ? lines : lines + '\n';
    }

    std::vector<OldCategory> CategoriesOf(const ByteRecord& source) const
    {
        std::vector<OldCategory> categories;
        for (const ByteRecord& field : source.Part(0, Phones).Records(CategoryCodes, CategoryCodeWidth)) {
            // Fillers become blanks and are then stripped, so "A_" is stored as category "A". Find
            // pads it again for its own search.
            const QString code = WithoutTrailingBlanks(field.CountedText(0, CategoryCodeWidth).replace(Filler, u' '));
            if (const std::optional<QString> name = m_categories.Find(code))
                categories.push_back({code, *name});
        }
        return categories;
    }

    QString ReadNote(int recordNumber)
    {
        QString note;
        // A record without lines in the index gets an empty map and so an empty note. The note
        // file is therefore missed only when a record really refers to it.
        for (const auto& [sequence, line] : m_linesOfRecord.value(recordNumber)) {
            if (!m_noteLines || !ByteRecord(*m_noteLines).Holds(line * NoteLineSize, NoteLineSize)) {
                m_translation.Stop(m_noteLines ? text::CannotReadNoteFile : text::CannotOpenNoteFile);
                // One line outside the file discards the whole note, including the lines already
                // read. The address is still written, and the run ends after it.
                return {};
            }
            const ByteRecord stored = ByteRecord(*m_noteLines).Part(line * NoteLineSize, NoteLineSize);
            note += UpToFiller(stored.Text(NoteTextAt, NoteLineSize)) + '\n';
        }
        return note;
    }

    AddressTranslation& m_translation;
    CodeTable m_prefixes;
    CodeTable m_suffixes;
    CodeTable m_categories;
    Fallible<QByteArray> m_noteLines;
    /// For each record's number, its lines in the note file by their sequence numbers.
    QHash<int, std::map<int, qint64>> m_linesOfRecord;
};

} // namespace

Result TranslateDos31File(AddressTranslation& translation)
{
    Dos31File file(translation);
    if (!file.ReadNoteIndex())
        return Result::Ok;
    // The header takes up one record, hence the same size twice. The bound function keeps a
    // pointer to the local file, which lives until the translation returns.
    return translation.TranslateRecords(RecordSize, RecordSize, std::bind_front(&Dos31File::Convert, &file));
}

// Older files cut short or with bytes overwritten: whatever the damage, the run ends, and every address written is
// one that the whole file also gives, complete.
#include "database/translate/older/Editions.h"
#include "database/translate/tenzari/TenzariFiles.h"
#include "scenarios/translate/OldFile.h"

namespace {

using Translator = Result (*)(AddressTranslation&);

/// What an address brings over, as one text, so that a half-read one shows.
QString Summary(const EntryRecord& record)
{
    // A byte that changes a name, a postal line, a custom field or the note changes the joined
    // text, so comparing two summaries compares all of these at once. Phones and dates are not
    // part of it.
    const AddressFields& address = record.address;
    QStringList parts{address.lastName, address.firstName, address.company,

                      record.text};
    for (const PostalAddress* place : {&address.work, &address.home})
        parts << QStringList(place->lines.begin(), place->lines.end()).join('/');
    for (const QString& field : record.customFields)
        parts << field;
    return parts.join('|');
}

// Runs translators again and again into one database. The database is not emptied between runs, so
// each run's additions are told apart by the change stamp taken before it.
class Translation {
public:
    /// The summaries of the addresses that one run over `bytes` adds.
    QStringList Run(Translator translate, const QString& path, const QByteArray& bytes)
    {
        // Must be read before the translation, or the new entries would not count as changes since
        // the stamp.
        const qint64 stamp = m_database.ChangeStamp();
        // The eight key fields get their places here, so no question has to be answered during the
        // thousands of runs.
        AddressTranslation translation(m_database, path, bytes, KeyFieldPlaces{0, 1, 2, 3, 4, 5, 6, 7}, NoFeedback());
        // Damaged bytes go through here too, so a damaged file must still end in an Ok result;
        // what is checked against the whole file is the list returned.
        EXPECT_OK(translate(translation));
        std::vector<EntryId> added = m_database.ChangesSince(stamp);
        // Ids sort in the order of writing, which lets a caller compare a shorter run with the
        // start of a longer one.
        std::ranges::sort(added);
        QStringList summaries;
        for (const EntryId id : added)
            summaries << Summary(ReadEntry(m_database, id).Record());
        return summaries;
    }

private:
    TestDatabase m_database;
};

// One older format with a sample of it. The bytes are handed to the translator from memory, and
// `path` serves to find the side files beside it, which stay undamaged.
struct Edition {
    const char* name;
    Translator translate;
    QString path;
    QByteArray bytes;
    int records;
    /// Of the last record.
    qsizetype recordSize;
};

OldFile WindowsFile()
{
    OldFile file(456);
    // The header words are big-endian: 01c8 is 456, the size of the header, and 0002 is the number
    // of records. Labels lie in slots of 12 bytes from 192 on, so 192 + 18 * 12 = 408 labels field
    // 18, counted from 0, which holds "chess" in the first record.
    file.Put(0, QByteArray::fromHex("3004 000a 01c8 0002")).Counted(192 + 18 * 12, "Hobby");
    file.Put(456, "Acme\tAnn\tLee\tBoss\t12 Elm Street\tTown\tIL\t62701\tUS\t206-555-0101\tFax\t206-555-0102\t2213"
                  "\t\t\t\t\tone\xa6two\tchess\tb\t1961-04-12\tc\t1994-01-02\t\t1995-02-03\t\t \r"
                  "\tBo\tRoe\t\tFirst\xa6Second\tCity\t\t\t\t\t\t\t\t\t\t\t\t\tnote\t\t\t\t\t\t\t\t \r");
    return file;
}

OldFile Dos41File()
{
    OldFile pat(1024);
    // The long at 22 and the word at 26 are the place and length of the note: 4 bytes from offset
    // 2 of "..note.." give "note".
    pat.Counted(69, "Pat").Counted(89, "Roe").Word(16, 1993).Word(18, 5).Word(20, 6).Long(22, 2).Word(26, 4);
    pat.Counted(28, "Kim").Counted(283, "Lou").Word(303, 1960).Word(305, 7).Word(307, 4).Counted(387, "AB");
    pat.Counted(427, "1 Home St").Counted(629, "2 Work St").Counted(821, "Office").Counted(831, "206-555-0101");
    // The side files are written to disk as this function runs, under the stem of the path that
    // the edition table gives.
    OldFile(128).Byte(64, 7).Counted(65, "AB\tBest customers").Save("d.pop");
    OldFile().Put(0, "..note..").Save("d.phn");
    return OldFile(1024).Append(pat).Append(OldFile(pat).Counted(89, "Fox"));
}

OldFile Dos31File()
{
    // Both records keep the number 7, so both find the same note lines in these side files.
    SaveDos31SideFiles("e", [](const QString& name) { return name.toLower(); });
    const OldFile ann = Dos31Ann();
    return OldFile(614).Append(ann).Append(OldFile(ann).Counted(10, "Kay__"));
}

OldFile Dos21File()
{
    // A header of 382 bytes, then records of 379 without anything between them.
    OldFile file(382);
    for (const QByteArray name : {"Roe", "Fox"})
        file.Append(
            OldFile(379).Counted(0, name).Counted(137, "Salem OR").Counted(265, "a note").Counted(352, "4/1/60"));
    return file;
}

// Building the table also writes the side files of the two editions that have them, so it has to
// be called before a translation. The main files of those two are saved empty: their records can
// come only from `bytes`.
std::vector<Edition> Editions()
{
    return {
        {"Windows", TranslateKelwWindowsFile, TestPath("old.files/c.dyn"), WindowsFile().bytes, 2, 90},
        {"DOS 4.1", TranslateDos41PhoneFile, OldFile().Save("d.pho"), Dos41File().bytes, 2, 1024},
        {"DOS 3.1", TranslateDos31File, OldFile().Save("e.kvd"), Dos31File().bytes, 2, 614},
        {"DOS 2.1", TranslateDos21File, TestPath("old.files/f.dat"), Dos21File().bytes, 2, 379},
    };
}

/// Values that lengths, counts and offsets are most often wrong with.
constexpr char HostileBytes[] = {'\xff', '\x80', '\x7f', '\0'};

} // namespace

TEST(DamagedFiles, ACutFileGivesOnlyTheAddressesItHoldsWhole)
{
    Translation translation;
    for (const Edition& edition : Editions()) {
        // The undamaged run is the measure for every cut. Its count is asserted first, because a
        // translator that read nothing would otherwise agree with itself at each length.
        const QStringList whole = translation.Run(edition.translate, edition.path, edition.bytes);
        ASSERT_EQ(whole.size(), edition.records) << edition.name;
        // Length 0 is included, so an empty file is tried as well as one cut inside its header.
        for (qsizetype length = 0; length < edition.bytes.size(); ++length) {
            const QStringList cut = translation.Run(edition.translate, edition.path, edition.bytes.left(length));
            ASSERT_LT(cut.size(), whole.size() + 1) << edition.name << " cut at " << length;
            // What a cut file gives must be the start of the whole list. Cut in the second record,
            // for instance, one summary may come out, and it must equal the first whole one; a
            // half-read name would differ.
            EXPECT_EQ(cut, whole.mid(0, cut.size())) << edition.name << " cut at " << length;
        }
    }
}

TEST(DamagedFiles, AnOverwrittenByteNeverAddsAnAddressNorStopsTheRunFromEnding)
{
    Translation translation;
    for (const Edition& edition : Editions()) {
        // The second record is laid out as the first, so its bytes would show nothing new.
        const qsizetype firstRecordEnd = edition.bytes.size() - edition.recordSize;
        for (qsizetype offset = 0; offset < firstRecordEnd; ++offset) {
            // Blanks read as nothing: the lengths, counts, offsets and texts are where the bytes are set.
            if (edition.bytes[offset] == '\0')
                continue;
            for (const char hostile : HostileBytes) {
                // A fresh copy each time, so exactly one byte is wrong in a run.
                QByteArray bytes = edition.bytes;
                bytes[offset] = hostile;
                // Only the number is bounded, since an overwritten letter rightly changes a text.
                // A record count of 2 that becomes 255 must still give no more than the 2 records
                // present. An endless loop would show as a test that does not come back.
                EXPECT_LE(translation.Run(edition.translate, edition.path, bytes).size(), edition.records)
                    << edition.name << " at " << offset;
            }
        }
    }
}

TEST(DamagedFiles, ATenzariIndexWithLyingMarkersOrOffsetsIsReadWithinItsFiles)
{
    // The opening word counts the bytes after itself in the address block: 4 for the counted "Ann"
    // and 9 for "Leeds" with its four separators make 13. The note follows, 19 bytes in all, so
    // the item claims 19 / 16 + 1 = 2 units of 16.
    const QByteArray text = OldFile().Word(0, 13).Counted(2, "Ann").bytes + "Leeds\a\a\a\anote";
    OldFile index(36);
    index.Append(OldFile(22).Word(0, -20).Byte(2, 1).Long(6, 2).Long(10, 0).Word(14, text.size() / 16 + 1));
    // Places point past the two-byte word that opens a block: the item's 2 stands for the detail
    // at 0, and 44 for the block at 42.
    const OldFile details = OldFile(42).Byte(18, 2).Byte(20, 40).Long(22, 44).Word(42, -10).Long(50, 2);
    OldFile(2278).Save("z.def");
    details.Save("z.inf");
    OldFile(32).Put(0, text).Save("z.txt");
    index.Save("z.inn");
    {
        // Reads the undamaged files first, to prove that the sample is valid before any byte is
        // changed.
        TenzariFiles whole;
        ASSERT_OK(whole.Open(TestPath("old.files/z")));
        ASSERT_EQ(whole.Items().size(), 1U);
        EntryRecord record;
        record.type = TenzariFiles::TypeOf(whole.Items()[0]);
        FreeFormAddress address;
        ASSERT_OK(whole.ReadDetails(whole.Items()[0], record));
        ASSERT_OK(whole.ReadText(whole.Items()[0], record, address));
        ASSERT_EQ(address.lastName + record.text, "Leedsnote");
    }

    // One offset runs through both files: 36 to 57 are the index item behind its header, and from
    // 58 on, offset minus 58 is the place in the details.
    for (qsizetype offset = 36; offset < index.bytes.size() + details.bytes.size(); ++offset) {
        for (const char hostile : HostileBytes) {
            OldFile damaged = offset < index.bytes.size() ? index : details;
            damaged.bytes[offset < index.bytes.size() ? offset : offset - index.bytes.size()] = hostile;
            // The other file is written again whole, since the step before may have left it
            // damaged. At offset 58, the first in the details, the index still holds the damage of
            // offset 57.
            damaged.Save(offset < index.bytes.size() ? "z.inn" : "z.inf");
            (offset < index.bytes.size() ? details : index).Save(offset < index.bytes.size() ? "z.inf" : "z.inn");

            TenzariFiles files;
            ASSERT_OK(files.Open(TestPath("old.files/z")));
            const std::vector<ByteRecord> items = files.Items();
            EXPECT_LE(items.size(), 1U) << offset;
            for (const ByteRecord& item : items) {
                EntryRecord record;
                record.type = TenzariFiles::TypeOf(item);
                FreeFormAddress address;
                // A refusal is a fair answer to damage. Where both reads succeed, the note cannot
                // be longer than the 19 bytes of text that exist.
                if (files.ReadDetails(item, record) == Result::Ok &&
                    files.ReadText(item, record, address) == Result::Ok)
                    EXPECT_LE(record.text.size(), text.size()) << offset;
            }
        }
    }
}

// The address files of the older planner's four editions, with their side files: any bytes are translated into
// addresses or refused.
#include "database/translate/older/Editions.h"
#include "os/Files.h"
#include "support/Fuzzer.h"
#include "support/OldBytes.h"

#include <QDir>

namespace {

using Translator = Result (*)(AddressTranslation&);

// One edition's translator with the file names it is given; FuzzOne picks it by its index in the
// table below.
struct Edition {
    Translator translate;
    const char* fileName;
    /// The files beside it, in the order of the input's parts after the first.
    std::vector<const char*> sideFiles;
};

// The index of a row is the first byte that Seeds() writes, so reordering rows gives existing
// inputs another meaning. FuzzOne takes the byte modulo the four rows: 6 selects row 2, the DOS
// 3.1 file.
const Edition Editions[] = {
    {TranslateKelwWindowsFile, "c.dyn", {}},
    {TranslateDos41PhoneFile, "d.pho", {"d.phn", "d.pop"}},
    {TranslateDos31File, "e.kvd", {"e.nte", "e.ntx", "prefixes.tbl", "suffixes.tbl", "category.tbl"}},
    {TranslateDos21File, "f.dat", {}},
};
// The main file plus the five side files of the longest row. WriteFiles reads up to parts[5] for
// that row, so it counts on SplitParts to hand back this many; a row with more side files needs a
// larger number.
constexpr int MostParts = 6;

/// The first byte of an input chooses the edition; the rest is the file and its side files, in parts.
QByteArray Seed(int edition, const QByteArrayList& parts)
{
    return QByteArray(1, char(edition)) + JoinParts(parts);
}

// The text of two records starts at 456, directly behind the fixed part, and each record ends in a
// space and a carriage return. The second leaves many fields empty. The \xa6 escapes end where
// they do because "t" and "S" are not hex digits; a following letter from a to f would be read as
// part of the escape.
QByteArray WindowsFile()
{
    OldBytes file(456);
    file.Put(0, QByteArray::fromHex("3004000a01c80002")).Counted(192 + 18 * 12, "Hobby");
    file.Put(456, "Acme\tAnn\tLee\tBoss\t12 Elm Street\tTown\tIL\t62701\tUS\t206-555-0101\tFax\t206-555-0102\t2213"
                  "\t\t\t\t\tone\xa6two\tchess\tb\t1961-04-12\tc\t1994-01-02\t\t1995-02-03\t\t \r"
                  "\tBo\tRoe\t\tFirst\xa6Second\tCity\t\t\t\t\t\t\t\t\t\t\t\t\tnote\t\t\t\t\t\t\t\t \r");
    return file.bytes;
}

QByteArrayList Dos41Files()
{
    OldBytes pat(1024);
    pat.Counted(69, "Pat").Counted(89, "Roe").Word(16, 1993).Word(18, 5).Word(20, 6).Long(22, 2).Word(26, 4);
    pat.Counted(28, "Kim").Counted(283, "Lou").Word(303, 1960).Word(305, 7).Word(307, 4).Counted(387, "AB");
    pat.Counted(427, "1 Home St").Counted(629, "2 Work St").Counted(821, "Office").Counted(831, "206-555-0101");
    // An unfilled block of 1024 bytes comes first, then two records. The second is a copy of the
    // first with "Fox" over "Roe", a name of the same length, so nothing of the old one is left
    // behind.
    const QByteArray file = OldBytes(1024).Append(pat).Append(OldBytes(pat).Counted(89, "Fox")).bytes;
    return {file, "..note..", OldBytes(128).Byte(64, 7).Counted(65, "AB\tBest customers").bytes};
}

// The parts must follow the side files of row 2: after the main file come the notes, the index and
// the three tables.
QByteArrayList Dos31Files()
{
    OldBytes ann(614);
    ann.Counted(4, "00007").Counted(10, "Lee__").Counted(31, "Ann_____").Counted(362, "C_").Counted(594, "123195");
    ann.Counted(411, "206-555-0101").Put(540, QByteArray(26, '_')).Put(542, "B");
    const QByteArray file = OldBytes(614).Append(ann).Append(OldBytes(ann).Counted(10, "Kay__")).bytes;
    const QByteArray index =
        OldBytes(16 + 645).Word(12, 16).Word(16, 2).Long(21, 1).Put(30, "0000704").Long(37, 2).Put(46, "0000701").bytes;
    // Three blocks of 49 bytes: the first stays unfilled, and the texts go 14 bytes into the
    // second and third, at 63 and 112.
    const QByteArray notes = OldBytes(3 * 49).Put(49 + 14, "last__").Put(98 + 14, "first_").bytes;
    // The suffix table has no content put into it, but its 27 bytes keep it from being an empty
    // part, so WriteFiles still creates the file.
    return {file,
            notes,
            index,
            OldBytes(54).Put(32, "B").Counted(33, "Beeper").bytes,
            OldBytes(27).bytes,
            OldBytes(86).Put(48, "C ").Counted(50, "Clients").bytes};
}

// Two records of 379 bytes that differ only in the name, behind an unfilled start of 382 bytes.
QByteArray Dos21File()
{
    OldBytes file(382);
    for (const QByteArray name : {"Roe", "Fox"})
        file.Append(
            OldBytes(379).Counted(0, name).Counted(137, "Salem OR").Counted(265, "a note").Counted(352, "4/1/60"));
    return file.bytes;
}

/// An empty part stands for a side file that is missing.
void WriteFiles(const QString& directory, const Edition& edition, const QByteArrayList& parts)
{
    // Without this, a side file from an earlier input would still be there when this input's part
    // is empty, and would no longer count as missing.
    QDir(directory).removeRecursively();
    QDir().mkpath(directory);
    for (std::size_t side = 0; side < edition.sideFiles.size(); ++side) {
        // The offset of one skips the main file in parts[0], which is not written to disk: FuzzOne
        // hands its bytes to the translation in memory, together with the path it would have.
        const QByteArray& content = parts[qsizetype(side) + 1];
        if (!content.isEmpty() && WriteFile(directory + '/' + edition.sideFiles[side], content) != Result::Ok)
            FuzzFailure("a side file cannot be written");
    }
}

} // namespace

std::vector<QByteArray> Seeds()
{
    return {Seed(0, {WindowsFile()}), Seed(1, Dos41Files()), Seed(2, Dos31Files()), Seed(3, {Dos21File()})};
}

void FuzzOne(const QByteArray& input)
{
    if (input.isEmpty())
        return;
    const Edition& edition = Editions[quint8(input[0]) % std::size(Editions)];
    const QByteArrayList parts = SplitParts(input.sliced(1), MostParts);
    const QString directory = FuzzPath("old.files");
    WriteFiles(directory, edition, parts);

    (void)ReadKelwWindowsHeader(ByteRecord(parts[0]));
    AddressTranslation translation(FuzzDatabase(), directory + '/' + edition.fileName, parts[0],
                                   KeyFieldPlaces{0, 1, 2, 3, 4, 5, 6, 7}, NoFeedback());
    (void)edition.translate(translation);
}

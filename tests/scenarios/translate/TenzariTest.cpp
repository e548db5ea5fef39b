/*
 * Converts a small database built in memory by way of the translation dialog, and checks on its
 * own how free-form address lines are sorted into fields. The builder keeps an index, a details
 * file and a text file in step: each index item holds the places of its detail and its text. Items
 * have to be added before `Save`, which writes all files and returns the common stem that the
 * dialog is given.
 */
#include "database/translate/tenzari/FreeFormAddress.h"
#include "database/translate/tenzari/TenzariDialogs.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "scenarios/translate/OldFile.h"
#include "support/DialogScript.h"

namespace {

struct TenzariDatabase {
    void Add(int flags, const OldFile& detail, const QByteArray& text)
    {
        // Rounds up with at least one byte to spare: 10 bytes take 1 unit, and exactly 16 take 2.
        const int units = text.size() / 16 + 1;
        OldFile item(22);
        // The places are read from the present sizes, so they must be set before the detail and
        // text are appended. A first detail of 54 bytes puts the second item's at 56.
        item.Word(0, -20)
            .Byte(2, flags)
            .Long(6, details.bytes.size() + 2)
            .Long(10, texts.bytes.size() / 16)
            .Word(14, units);
        // The block of 6 bytes after each item opens with a positive word instead of -20 and must
        // give no record.
        index.Append(item).Append(OldFile(6).Word(0, 4));
        details.Append(detail);
        texts.Append(OldFile(units * 16).Put(0, text));
    }

    QString Save() const
    {
        OldFile(2278).Word(28, 1).Word(30, 1).Put(498, "Sales    ").Put(1074, "Robin").Save("t.DEF");
        index.Save("t.inn");
        details.Save("t.inf");
        return texts.Save("t.txt").chopped(4);
    }

    OldFile index{36};
    OldFile details;
    OldFile texts;
};

QByteArray AddressBlock(const QByteArray& fields)
{
    // The word counts what follows it in the block: one length byte and three letters for "Ann",
    // then the fields.
    return OldFile().Word(0, fields.size() + 4).Counted(2, "Ann").bytes + fields;
}

} // namespace

TEST(Tenzari, ConvertsEveryKindAndPassesOverWhatIsOutOfRange)
{
    const PackedDateTime monday(1995, 5, 1, 600);
    const OldFile weekly = OldFile(42).Long(2, monday.Raw()).Word(6, 45).Word(8, NoTime).Byte(20, 2);
    TenzariDatabase source;
    source.Add(4, OldFile(weekly).Long(22, 44).Word(42, -10).Long(44, monday.AddDays(7).Raw()).Long(50, 0),
               "Caf\x82\fstaff");
    // The repeat values are out of range, so this one must come over as a single entry and not as
    // a series.
    source.Add(4, OldFile(weekly).Byte(18, 2).Byte(20, 40), "bad rule");
    source.Add(2, OldFile(42).Byte(13, 5), "Unspecified.");
    // Claims a block of 400 bytes that its text does not hold. It is passed over, which leaves
    // four records from five items.
    source.Add(1, OldFile(42), OldFile().Word(0, 400).bytes);
    source.Add(1, OldFile(42), AddressBlock("Lee\aAcme Corp " + QByteArray(60, 'x') + "\aNone\aNone\a") + "note");

    TestDatabase database;
    DialogScript script;
    script.ExpectMessage("had to be truncated");
    ASSERT_OK(OXTranslateDlg(nullptr).Run(database, source.Save()));

    const std::vector<EntryRecord> records = AllRecords(database);
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ(records[0].text, "Café staff");
    EXPECT_FALSE(ReadEntry(database, records[0].id).IsOccurrence(monday.AddDays(7)));
    EXPECT_TRUE(ReadEntry(database, records[0].id).IsOccurrence(monday.AddDays(14)));
    EXPECT_EQ(database.WhoCat().FormatAssignment(records[0], AssignmentText::Assignees), "Robin");
    EXPECT_EQ(database.WhoCat().FindItem(WhoCatFamily::Assignees, "Robin")->kind.part, WhoCatPart::PersonalGroups);
    EXPECT_EQ(database.WhoCat().FormatAssignment(records[0], AssignmentText::Categories), "Sales");
    EXPECT_FALSE(records[1].IsSeries());
    EXPECT_EQ(records[1].entryDate, TestNow.WithMinute(600));
    EXPECT_EQ(std::tie(records[2].type, records[2].priority, records[2].text), std::tuple(EntryType::Task, 5, ""));
    EXPECT_EQ(records[3].address.firstName + records[3].address.lastName + records[3].text, "AnnLeenote");

    // The text file now ends inside its first unit. The run must report the damage and leave the
    // four records as they were.
    source.texts.bytes.resize(10);
    script.ExpectMessage("damaged");
    EXPECT_EQ(OXTranslateDlg(nullptr).Run(database, source.Save()), Result::Damaged);
    EXPECT_EQ(AllRecords(database).size(), 4U);
}

TEST(Tenzari, FreeTextFindsItsFields)
{
    const std::pair<QString, QString> cases[] = {
        {"Sales Manager\nAcme Corp", "Acme Corp|Sales Manager||||"},
        {"Acme Corp\nSales Manager\n12 Elm\nSan Jose, CA 95110-1234",
         "Acme Corp|Sales Manager|12 Elm|San Jose|CA|95110-1234"},
        {"Widgets\nOld Mill\nSalem OR 97301", "Widgets||Old Mill|Salem|OR|97301"},
        {"Acme, Inc", "Acme, Inc|||||"},
    };
    for (const auto& [lines, expected] : cases) {
        const AddressFields placed = PlaceAddress({"Ann", "Lee", lines});
        const PostalAddress& work = placed.work;
        const QStringList fields{placed.company, placed.jobTitle, work.lines[0], work.city, work.state, work.zip};
        EXPECT_EQ(fields.join('|'), expected);
    }

    // A last name without a first name is taken as the company.
    const AddressFields firm = PlaceAddress({"", "Acme", "", {"(206) 555-0101", "FAX 206-555-0102"}});
    EXPECT_EQ(firm.company, "Acme");
    EXPECT_EQ(firm.phones[0].localNumber.right(4) + firm.phones[1].localNumber.right(4), "01010102");
}

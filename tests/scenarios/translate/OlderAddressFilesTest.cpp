#include "engine/tables/KVCustomLabels.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "scenarios/translate/OldFile.h"
#include "support/app/AppTest.h"

#include <QFileDialog>
#include <QLineEdit>

namespace {

class OlderAddressFiles : public AppTest {
protected:
    /// Each answer is a radio button's name, or "assign" to take the proposed label.
    std::vector<EntryRecord> Translate(int edition, const QString& path, const QStringList& answers,
                                       const QString& message = {})
    {
        script.ExpectDialog("Select Kelvane Database To Translate", [=](QDialog& dialog) {
            auto& chooser = static_cast<QFileDialog&>(dialog);
            chooser.selectNameFilter(chooser.nameFilters().at(edition));
            Find<QLineEdit>(dialog, "fileNameEdit").setText(path);
            dialog.accept();
        });
        for (const QString& answer : answers) {
            script.ExpectDialog("Select Custom Field", [=](QDialog& dialog) {
                SavePicture(dialog, "select-custom-field");
                Click(dialog, answer);
                Click(dialog, "ok");
            });
        }
        if (!message.isEmpty())
            script.ExpectMessage(message);
        Trigger(Command::TranslateOtherProducts);
        return AllRecords(Database());
    }

    static QString Categories(const EntryRecord& record)
    {
        return Database().WhoCat().FormatAssignment(record, AssignmentText::Categories);
    }
};

} // namespace

TEST_F(OlderAddressFiles, TheWindowsEditionKeepsEveryCharacterAndReportsAFileCutShort)
{
    const QByteArray street(41, 'x');
    OldFile file(456);
    file.Put(0, QByteArray::fromHex("3004 000a 01c8 0003"))
        .Counted(192 + 18 * 12, "Hobby")
        .Counted(192 + 20 * 12, "Born");
    file.Put(456, "Acm\xe9\tAnn\tLee\tBoss\t" + street +
                      "\tTown\tIL\t62701\tUS\t206-555-0101\tFax Line\t206-555-0102\t2213"
                      "\t\t\t\t\tone\xa6two\tchess\tb\t1961-04-12\tc\t1994-01-02\t\t1995-02-30\t\t \r"
                      "\t\t\t\tFirst\xa6Second\tCity\t \r"
                      "Cut\tshort");

    const auto records = Translate(0, file.Save("a.dyn"), {"assign", "doNotAdd", "useUnused", "assign"}, "corrupted");
    ASSERT_EQ(records.size(), 2U);
    const AddressFields& ann = records[0].address;
    EXPECT_EQ(ann.company, "Acmé");
    EXPECT_EQ(ann.work.lines[0] + ann.work.lines[1], street);
    EXPECT_EQ(ann.phones[1].GetPart(PhonePart::Complete), "(206) 555-0101");
    EXPECT_EQ(ann.phones[0].GetPart(PhonePart::Complete), "(206) 555-0102 x2213");
    EXPECT_EQ(records[0].text, "one\ntwo");
    EXPECT_THAT(std::span(records[0].customFields).first(4), testing::ElementsAre("chess", "c", "04/12/61", ""));
    EXPECT_EQ(Database().CustomLabels().GetLabel(EntryType::Address, 1), "Unused");
    EXPECT_EQ(Database().CustomLabels().GetLabel(EntryType::Address, 2), "Born");
    EXPECT_EQ(records[0].created.StartOfDay(), PackedDateTime(1994, 1, 2));
    EXPECT_EQ(records[0].modified, TestNow);
    EXPECT_EQ(records[1].address.work, (PostalAddress{{"First", "Second"}, "City"}));

    EXPECT_EQ(Translate(0, OldFile(500).Save("b.dyn"), {}, "File Format Invalid").size(), 2U);
}

TEST_F(OlderAddressFiles, Dos41BringsItsCategoriesAndNotesAndStopsAtAMissingNote)
{
    OldFile pat(1024);
    pat.Counted(69, "Pat").Counted(89, "Roe").Word(16, 1993).Word(18, 5).Word(20, 6).Long(22, 2).Word(26, 4);
    pat.Word(10, 1992).Word(12, 1).Word(14, 9).Counted(283, "Kim").Word(303, 1960).Word(305, 7).Word(307, 4);
    pat.Counted(387, "AB")
        .Counted(391, "ZZ")
        .Counted(427, "1 Home St")
        .Counted(629, "2 Work St")
        .Counted(821, "Office");
    pat.Counted(831, "206-555-0101").Counted(856, "car");
    OldFile beyond = OldFile(pat).Long(22, 9999).Byte(89, 200);
    const QString path =
        OldFile(1024).Append(OldFile(pat).Byte(0, 0x10)).Append(pat).Append(beyond).Append(pat).Save("a.pho");
    OldFile(128).Byte(64, 7).Counted(65, "AB\tBest customers").Save("A.pop");
    OldFile().Put(0, "..note..").Save("a.phn");

    const auto records = Translate(1, path, QStringList(8, "assign"), "Kelvane Note file is corrupted");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].address.home.lines[0], "1 Home St");
    EXPECT_EQ(records[0].address.work.lines[0], "2 Work St");
    EXPECT_TRUE(records[0].address.phones[3].HasNumber());
    EXPECT_EQ(records[0].customFields[4], "Kim  07/04/1960");
    EXPECT_EQ(records[0].text, "Last Contacted -   01/09/1992\nnote");
    EXPECT_EQ(records[0].modified.StartOfDay(), PackedDateTime(1993, 5, 6));
    EXPECT_EQ(Categories(records[0]), "AB");
    EXPECT_EQ(records[1].address.lastName, "Roe");
}

TEST_F(OlderAddressFiles, Dos31NeedsItsNoteIndexAndOrdersTheLines)
{
    OldFile ann(614);
    ann.Counted(4, "00007").Counted(10, "Lee__").Counted(31, "Ann_____").Counted(362, "C_").Counted(594, "123195");
    ann.Counted(411, "206-555-0101").Counted(567, "214").Put(540, QByteArray(26, '_')).Put(542, "B");
    const QString path = OldFile(614).Append(OldFile(614)).Append(ann).Save("a.kvd");
    EXPECT_TRUE(Translate(2, path, {}, "Unable to Open Kelvane Note Index File").empty());

    OldFile(16 + 645)
        .Word(12, 16)
        .Word(16, 2)
        .Long(21, 1)
        .Put(30, "0000704")
        .Long(37, 2)
        .Put(46, "0000701")
        .Save("a.ntx");
    OldFile(3 * 49).Put(49 + 14, "last__").Put(98 + 14, "first_").Save("a.nte");
    OldFile(54).Put(32, "B").Counted(33, "Beeper").Save("prefixes.tbl");
    OldFile(27).Save("SUFFIXES.TBL");
    OldFile(86).Put(48, "C ").Counted(50, "Clients").Save("CATEGORY.TBL");
    const auto records = Translate(2, path, {});
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].address.firstName, "Ann");
    EXPECT_EQ(records[0].address.phones[0].extension, "214");
    EXPECT_EQ(records[0].text, "Phone Number -  (206) 555-0101  Prefix - Beeper \n\nfirst\nlast\n");
    EXPECT_EQ(records[0].modified.StartOfDay(), PackedDateTime(1995, 12, 31));
    EXPECT_EQ(Categories(records[0]), "C");
}

TEST_F(OlderAddressFiles, Dos21SplitsCityAndStateAndDropsAPartialRecord)
{
    OldFile file(382);
    for (const QByteArray place : {"Springfield, IL  ", "New York NY", "Boston"})
        file.Append(
            OldFile(379).Counted(0, "Roe ").Counted(137, place).Counted(352, "4/1/60").Counted(361, "13/01/95"));
    const auto records = Translate(3, file.Append(OldFile(100)).Save("a.dat"), {"assign"}, "corrupted");

    QStringList places;
    for (const EntryRecord& record : records)
        places << record.address.work.city + '|' + record.address.work.state;
    ASSERT_EQ(places, (QStringList{"Springfield|IL", "New York|NY", "|Boston"}));
    EXPECT_EQ(records[0].customFields[0], "4/1/60");
    EXPECT_EQ(records[0].modified, TestNow);
    EXPECT_EQ(records[0].text, "");
}

TEST_F(OlderAddressFiles, AnEarlierVersionsDatabaseIsRefusedAndTheOpenOneStaysOpen)
{
    const QString path = OldFile(10).Save("old.gfl");
    script.ExpectDialog("Kelvane Organizer 2.0", [&](QDialog& dialog) {
        Type(dialog, "source", path);
        SavePicture(dialog, "translation-prompt");
        script.ExpectMessage("cannot read the files of Kelvane Organizer 2.0");
        Click(dialog, "ok");
        Click(dialog, "cancel");
    });
    Trigger(Command::TranslateOrganizer20);
    EXPECT_TRUE(Database().IsOpen());
}

/*
 * Runs the translation of older address files through the application itself, from the file
 * chooser to the records in the database. Each test lays out a file byte by byte, queues the
 * answers to the dialogs and messages to come, triggers the command and checks what was added. The
 * queue has to be filled before the trigger, since the dialogs come up while the command runs.
 * Results list the whole database, so a second translation in a test also returns the records of
 * the first. The network fixture repeats this for a user with fewer rights, beside a supervisor
 * who has the same database open.
 */
#include "engine/record/EntrySummary.h"
#include "engine/tables/KVCustomLabels.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "scenarios/translate/OldFile.h"
#include "support/TestUsers.h"
#include "support/app/AppTest.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using KeyFieldAnswer = std::function<void(QDialog&)>;

/// Checks one of the radio buttons, or "assign" to take the proposed label, and clicks OK.
KeyFieldAnswer Choosing(const QString& button)
{
    // The button name is captured by value, because the answer runs only when the dialog appears,
    // after this function has returned.
    return [=](QDialog& dialog) {
        SavePicture(dialog, "select-custom-field");
        Click(dialog, button);
        Click(dialog, "ok");
    };
}

class OlderAddressFiles : public AppTest {
protected:
    // `edition` is the position in the chooser's list of name filters: 0 Windows, 1 DOS 4.1, 2 DOS
    // 3.1, 3 DOS 2.1. There must be one answer for each key field question, in the order asked; an
    // empty `message` means that none is expected.
    std::vector<EntryRecord> TranslateWith(int edition, const QString& path, const std::vector<KeyFieldAnswer>& answers,
                                           const QString& message = {})
    {
        script.ExpectDialog("Select Kelvane Database To Translate", [=](QDialog& dialog) {
            auto& chooser = static_cast<QFileDialog&>(dialog);
            chooser.selectNameFilter(chooser.nameFilters().at(edition));
            // The name that Qt's own file dialog gives its line edit, so this works only with that
            // dialog and not with the platform's.
            Find<QLineEdit>(dialog, "fileNameEdit").setText(path);
            dialog.accept();
        });
        for (const KeyFieldAnswer& answer : answers)
            script.ExpectDialog("Select Custom Field", answer);
        if (!message.isEmpty())
            script.ExpectMessage(message);
        Trigger(Command::TranslateOtherProducts);
        // Reads all entries and not just the new ones: counts in the tests include earlier runs on
        // the same database.
        return AllRecords(CurrentDatabase());
    }

    std::vector<EntryRecord> Translate(int edition, const QString& path, const QStringList& buttons,
                                       const QString& message = {})
    {
        std::vector<KeyFieldAnswer> answers;
        for (const QString& button : buttons)
            answers.push_back(Choosing(button));
        return TranslateWith(edition, path, answers, message);
    }

    static QString Categories(const EntryRecord& record)
    {
        return CurrentDatabase().WhoCat().FormatAssignment(record, AssignmentText::Categories);
    }
};

/// Ann, who may add entries but not name custom fields.
class OlderAddressFilesOnANetwork : public OlderAddressFiles {
protected:
    // Takes the place of the inherited set-up. Ann must exist before the application starts, as
    // she is picked in the login dialog, and that dialog must be scripted before `Start` brings it
    // up.
    void SetUp() override
    {
        const QString path = CreateDatabase("office", DatabaseKind::Network);
        supervisor.emplace(path, "Supervisor");
        AddUser(*supervisor, "Ann");
        script.ExpectDialog("Database Login", [](QDialog& dialog) {
            Choose(dialog, "userName", "Ann");
            Click(dialog, "ok");
        });
        ASSERT_TRUE(Start({"-x" + path}));
    }

    // A second opening of the same database, kept for the whole test so that labels can be changed
    // while Ann is logged in.
    std::optional<TestDatabase> supervisor;
};

// Takes the database as an argument, so that a label can be given through the application's own or
// through the supervisor's.
Result NameCustomField(OXDatabase& database, int index, const QString& label)
{
    return ChangeTable(KVCustomLabels(database),
                       [&](KVCustomLabels& labels) { labels.SetLabel(EntryType::Address, index, label); });
}

/// A DOS 2.1 file of one record, whose only key field is the birth date.
QString BirthdayFile()
{
    OldFile record(379);
    record.Counted(0, "Roe").Counted(21, "Pat").Counted(352, "4/1/60");
    return OldFile(382).Append(record).Save("birthday.dat");
}

} // namespace

TEST_F(OlderAddressFiles, TheWindowsEditionKeepsEveryCharacterAndEndsQuietlyWhereAFileIsCutShort)
{
    // 41 letters in one field: they must come out complete over the first two lines of the
    // address.
    const QByteArray street(41, 'x');
    OldFile file(456);
    // The header ends at 456, which is 01c8, and counts 3 records. Slot 18 at 408 and slot 20 at
    // 432 label the fields of the same numbers, "chess" and the birth date.
    file.Put(0, QByteArray::fromHex("3004 000a 01c8 0003"))
        .Counted(192 + 18 * 12, "Hobby")
        .Counted(192 + 20 * 12, "Born");
    file.Put(456, "Acm\xe9\tAnn\tLee\tBoss\t" + street +
                      "\tTown\tIL\t62701\tUS\t206-555-0101\tFax Line\t206-555-0102\t2213"
                      "\t\t\t\t\tone\xa6two\tchess\tb\t1961-04-12\tc\t1994-01-02\t\t1995-02-30\t\t \r"
                      "\t\t\t\tFirst\xa6Second\tCity\t \r"
                      "Cut\tshort");

    // The header counts three records, and the third is cut short.
    const auto records = Translate(0, file.Save("a.dyn"), {"assign", "doNotAdd", "useUnused", "assign"});
    // No message was scripted, so the cut third record is dropped in silence.
    ASSERT_EQ(records.size(), 2U);
    const AddressFields& ann = records[0].address;
    EXPECT_EQ(ann.company, "Acmé");
    EXPECT_EQ(FormatPersonName(ann), "Ann Lee");
    EXPECT_EQ(ann.emails[0].address, "");
    EXPECT_EQ(ann.work.lines[0] + ann.work.lines[1], street);
    // The first number in the file lands in the second phone, and the second number in the first,
    // with 2213 as its extension.
    EXPECT_EQ(ann.phones[1].GetPart(PhonePart::Complete), "(206) 555-0101");
    EXPECT_EQ(ann.phones[0].GetPart(PhonePart::Complete), "(206) 555-0102 x2213");
    // The byte a6 parts the lines within a field, here in the note and below in the street.
    EXPECT_EQ(records[0].text, "one\ntwo");
    // Traces the four answers: "chess" is assigned to field 0, "b" is not added, "c" takes the
    // unused field 1, and the birth date is assigned to field 2. A field that is not added leaves
    // no gap.
    EXPECT_THAT(std::span(records[0].customFields).first(4), testing::ElementsAre("chess", "c", "04/12/61", ""));
    // Using an unused field fills it without naming it, whereas "assign" also stores the label
    // from the file.
    EXPECT_EQ(CurrentDatabase().CustomLabels().GetLabel(EntryType::Address, 1), "Unused");
    EXPECT_EQ(CurrentDatabase().CustomLabels().GetLabel(EntryType::Address, 2), "Born");
    EXPECT_EQ(records[0].created.StartOfDay(), PackedDateTime(1994, 1, 2));
    // The file says 1995-02-30, a day that does not exist, so the time of the translation stands
    // in.
    EXPECT_EQ(records[0].modified, TestNow);
    EXPECT_EQ(records[1].address.work, (PostalAddress{{"First", "Second"}, "City"}));

    // A blank file fails on its opening bytes. The next one has the right opening but ends after 4
    // bytes, which gives the other message. Both counts stay at 2, the records from before.
    EXPECT_EQ(Translate(0, OldFile(500).Save("b.dyn"), {}, "File Format Invalid").size(), 2U);
    const OldFile header = OldFile().Put(0, QByteArray::fromHex("3004 000a"));
    EXPECT_EQ(Translate(0, header.Save("c.dyn"), {}, "corrupted").size(), 2U);
}

TEST_F(OlderAddressFiles, Dos41BringsItsCategoriesAndNotesAndStopsAtAMissingNote)
{
    OldFile pat(1024);
    // Words 16, 18 and 20 are year, month and day of the last change. The note is the 4 bytes from
    // offset 2 of the note file.
    pat.Counted(69, "Pat").Counted(89, "Roe").Word(16, 1993).Word(18, 5).Word(20, 6).Long(22, 2).Word(26, 4);
    pat.Word(10, 1992).Word(12, 1).Word(14, 9).Counted(283, "Kim").Word(303, 1960).Word(305, 7).Word(307, 4);
    // "ZZ" is not in the category list saved below, and the record must come out with "AB" alone.
    pat.Counted(387, "AB")
        .Counted(391, "ZZ")
        .Counted(427, "1 Home St")
        .Counted(629, "2 Work St")
        .Counted(821, "Office");
    pat.Counted(831, "206-555-0101").Counted(856, "car");
    // Places its note at 9999 in a note file of 8 bytes, and claims 200 characters for the last
    // name. The record after it must not be brought over.
    OldFile beyond = OldFile(pat).Long(22, 9999).Byte(89, 200);
    const QString path =
        OldFile(1024).Append(OldFile(pat).Byte(0, 0x10)).Append(pat).Append(beyond).Append(pat).Save("a.pho");
    // The stem is in capitals here but not in the main file's name, so side files have to be found
    // whatever their case.
    OldFile(128).Byte(64, 7).Counted(65, "AB\tBest customers").Save("A.pop");
    OldFile().Put(0, "..note..").Save("a.phn");

    // This edition asks about eight key fields, so eight answers are queued.
    const auto records = Translate(1, path, QStringList(8, "assign"), "Kelvane Note file is corrupted");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].address.home.lines[0], "1 Home St");
    EXPECT_EQ(records[0].address.work.lines[0], "2 Work St");
    EXPECT_TRUE(records[0].address.phones[3].HasNumber());
    // A name and its date, stored as the words 1960, 7 and 4, are joined into one custom field.
    EXPECT_EQ(records[0].customFields[4], "Kim  07/04/1960");
    // The date from words 10, 12 and 14 becomes a line ahead of the note.
    EXPECT_EQ(records[0].text, "Last Contacted -   01/09/1992\nnote");
    EXPECT_EQ(records[0].modified.StartOfDay(), PackedDateTime(1993, 5, 6));
    EXPECT_EQ(Categories(records[0]), "AB");
    EXPECT_EQ(records[1].address.lastName, "Roe");
}

TEST_F(OlderAddressFiles, Dos31NeedsItsNoteIndexAndOrdersTheLines)
{
    OldFile ann = Dos31Ann();
    ann.Counted(567, "214");
    // The blank record between the header and Ann must not become an address.
    const QString path = OldFile(614).Append(OldFile(614)).Append(ann).Save("a.kvd");
    // Has to run before the side files are saved below. Without the note index nothing at all is
    // brought over, unlike a missing note file, which still lets an address through.
    EXPECT_TRUE(Translate(2, path, {}, "Unable to Open Kelvane Note Index File").empty());

    // The tables are found whatever the case of their names.
    SaveDos31SideFiles("a",
                       [](const QString& name) { return name == "Prefixes.tbl" ? name.toLower() : name.toUpper(); });
    // The saved names mix both cases: the prefix table is in small letters, the other two in
    // capitals.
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
    // The 100 bytes at the end are too few for a record of 379, so they give the message and no
    // fourth address.
    const auto records = Translate(3, file.Append(OldFile(100)).Save("a.dat"), {"assign"}, "corrupted");

    QStringList places;
    for (const EntryRecord& record : records)
        places << record.address.work.city + '|' + record.address.work.state;
    // A closing word of two letters is taken as the state, with or without a comma and trailing
    // blanks. A single word such as "Boston" goes to the state, and the city stays empty.
    ASSERT_EQ(places, (QStringList{"Springfield|IL", "New York|NY", "|Boston"}));
    EXPECT_EQ(records[0].customFields[0], "4/1/60");
    // There is no month 13, so the date of change falls back to the present.
    EXPECT_EQ(records[0].modified, TestNow);
    EXPECT_EQ(records[0].text, "");
}

TEST_F(OlderAddressFiles, AMissingSideFileCostsOnlyWhatItHolds)
{
    OldFile pat(1024);
    pat.Counted(69, "Pat").Counted(89, "Roe").Counted(387, "AB").Long(22, 1).Word(26, 4);
    const QString phones = OldFile(1024).Append(pat).Append(pat).Save("b.pho");
    const auto dos41 = Translate(1, phones, QStringList(8, "doNotAdd"), "Unable To Open Kelvane Note File");
    // The record whose note could not be read is kept, without the note, and the run ends there:
    // the second copy is not added. The missing category list draws no message.
    ASSERT_EQ(dos41.size(), 1U);
    EXPECT_EQ(dos41[0].address.lastName, "Roe");
    EXPECT_TRUE(dos41[0].categories.IsEmpty());
    EXPECT_EQ(dos41[0].text, "");

    OldFile ann(614);
    ann.Counted(4, "00007").Counted(10, "Lee").Counted(362, "C_").Counted(392, "206-555-0101").Put(540, "B_");
    const QString addresses = OldFile(614).Append(ann).Append(ann).Save("b.kvd");
    // The index is there, in capitals, and points to a line in a note file that does not exist.
    OldFile(16 + 645).Word(12, 16).Word(16, 1).Long(21, 1).Put(30, "0000701").Save("B.NTX");
    const auto dos31 = Translate(2, addresses, {}, "Unable To Open Kelvane Note File");
    // One of the two is Roe from the run before, so this run also ended after its first address.
    ASSERT_EQ(dos31.size(), 2U);
    EXPECT_TRUE(dos31[1].address.phones[2].HasNumber());
    EXPECT_TRUE(dos31[1].categories.IsEmpty());
    EXPECT_EQ(dos31[1].text, "");
}

TEST_F(OlderAddressFiles, WhatAFullCategoryTableCannotTakeGoesToTheNote)
{
    // Leaves a single free place, which "AB" takes. "CD" and "EF" are known to the list but find
    // no room.
    for (int count = 1; count < PersonalCategories.GetCapacity(); ++count)
        AddWhoCat(CurrentDatabase(), {PersonalCategories, QString::number(count)});
    OldFile pat(1024);
    pat.Counted(89, "Roe").Counted(387, "AB").Counted(391, "ZZ").Counted(395, "CD").Counted(399, "EF");
    pat.Word(4, 1992).Word(6, 3).Word(8, 4);
    const QString path = OldFile(1024).Append(pat).Save("full.pho");
    OldFile list(64);
    for (const QByteArray& item : {"AB\tBest customers", "CD\tCold leads", "EF\tEvents"})
        list.Append(OldFile(64).Byte(0, 7).Counted(1, item));
    list.Save("full.pop");

    const auto records = Translate(1, path, QStringList(8, "doNotAdd"));
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(Categories(records[0]), "AB");
    // Each category that found no place becomes a line of its code and description, so nothing is
    // lost; "ZZ", which has no description, leaves no trace.
    EXPECT_EQ(records[0].text, "CD - Cold leads\nEF - Events\nFirst Contacted -   03/04/1992\n");
}

TEST_F(OlderAddressFiles, AKeyFieldGoesToTheFieldOfItsLabelOrToOneThatIsNamedAlready)
{
    // The line break at the end of the typed label presses Enter, which accepts the dialog.
    const auto typed = TranslateWith(3, BirthdayFile(), {[](QDialog& dialog) { Type(dialog, "label", "Born\n"); }});
    ASSERT_EQ(typed.size(), 1U);
    EXPECT_EQ(typed[0].customFields[0], "4/1/60");
    EXPECT_EQ(CurrentDatabase().CustomLabels().GetLabel(EntryType::Address, 0), "Born");

    // This label equals the one proposed for the birth date, so the date must go to field 4
    // although field 1 is free.
    ASSERT_OK(NameCustomField(CurrentDatabase(), 4, "Birth Date"));
    const auto first = TranslateWith(3, BirthdayFile(), {[](QDialog& dialog) {
                                         EXPECT_EQ(TextOf(dialog, "label"), "Birth Date");
                                         Click(dialog, "ok");
                                     }});
    ASSERT_EQ(first.size(), 2U);
    EXPECT_EQ(first[1].customFields[4], "4/1/60");
    EXPECT_EQ(first[1].customFields[0], "");
    EXPECT_EQ(CurrentDatabase().CustomLabels().GetLabel(EntryType::Address, 1), "Unused");

    // Names every field but 4, which has its label already, so that no unused one is left to
    // offer.
    for (int index = 0; index < EntryRecord::CustomFieldCount; ++index) {
        if (index != 4)
            ASSERT_OK(NameCustomField(CurrentDatabase(), index, QString("Field %1").arg(index)));
    }
    // With all fields named, a label can only be chosen from the list, and the choice of an unused
    // field disappears.
    const auto second = TranslateWith(3, BirthdayFile(), {[](QDialog& dialog) {
                                          SavePicture(dialog, "select-custom-field-all-named");
                                          EXPECT_FALSE(Find<QComboBox>(dialog, "label").isEditable());
                                          EXPECT_TRUE(Find<QRadioButton>(dialog, "useUnused").isHidden());
                                          Choose(dialog, "label", "Field 7");
                                          Click(dialog, "ok");
                                      }});
    ASSERT_EQ(second.size(), 3U);
    EXPECT_EQ(second[2].customFields[7], "4/1/60");
}

TEST_F(OlderAddressFiles, CancelInAKeyFieldQuestionTranslatesNothingButKeepsTheLabelsGiven)
{
    const QString path = OldFile(1024).Append(OldFile(1024).Counted(89, "Roe")).Save("c.pho");
    const KeyFieldAnswer cancel = [](QDialog& dialog) { Click(dialog, "cancel"); };
    // The first of the eight questions is answered and the second cancelled. No address is added,
    // yet the label given by the first answer stays.
    EXPECT_TRUE(TranslateWith(1, path, {Choosing("assign"), cancel}).empty());
    EXPECT_EQ(CurrentDatabase().CustomLabels().GetLabel(EntryType::Address, 0), "Coworker");
}

TEST_F(OlderAddressFilesOnANetwork, SomeoneWhoMayNotNameFieldsPicksANamedOneOrAFreeOne)
{
    // With no field named yet there is nothing to assign to, so the unused field is chosen
    // beforehand.
    const auto unnamed = TranslateWith(3, BirthdayFile(), {[](QDialog& dialog) {
                                           SavePicture(dialog, "select-custom-field-no-labels");
                                           EXPECT_FALSE(Find<QRadioButton>(dialog, "assign").isEnabled());
                                           EXPECT_TRUE(Find<QRadioButton>(dialog, "useUnused").isChecked());
                                           Click(dialog, "ok");
                                       }});
    ASSERT_EQ(unnamed.size(), 1U);
    EXPECT_EQ(unnamed[0].customFields[0], "4/1/60");

    // Named through the supervisor's database, the label must reach Ann's running application in
    // time for the next question.
    ASSERT_OK(NameCustomField(*supervisor, 3, "Birthday"));
    const auto named = TranslateWith(3, BirthdayFile(), {[](QDialog& dialog) {
                                         EXPECT_FALSE(Find<QComboBox>(dialog, "label").isEditable());
                                         EXPECT_EQ(TextOf(dialog, "label"), "Birthday");
                                         Click(dialog, "ok");
                                     }});
    ASSERT_EQ(named.size(), 2U);
    EXPECT_EQ(named[1].customFields[3], "4/1/60");
    EXPECT_EQ(CurrentDatabase().CustomLabels().GetLabel(EntryType::Address, 0), "Unused");
}

TEST_F(OlderAddressFilesOnANetwork, TheGuestMayNotTranslate)
{
    script.ExpectDialog("Database Login", [](QDialog& dialog) {
        Choose(dialog, "userName", "Guest");
        Click(dialog, "ok");
    });
    // Opening the same database again brings up the login, which lets the guest take Ann's place.
    ASSERT_OK(App().OpenDatabase(CurrentDatabase().Path()));
    // Only the message is scripted and no file chooser, as the refusal must come before a file is
    // asked for.
    script.ExpectMessage("Database membership required.");
    Trigger(Command::TranslateOtherProducts);
    EXPECT_TRUE(AllRecords(CurrentDatabase()).empty());
}

TEST_F(OlderAddressFiles, AnEarlierVersionsDatabaseIsRefusedAndTheOpenOneStaysOpen)
{
    const QString path = OldFile(10).Save("old.gfl");
    script.ExpectDialog("Kelvane Organizer 2.0", [&](QDialog& dialog) {
        Type(dialog, "source", path);
        SavePicture(dialog, "translation-prompt");
        // Scripted from within the dialog, because OK brings the message up while the dialog stays
        // open; Cancel then closes it.
        script.ExpectMessage("cannot read the files of Kelvane Organizer 2.0");
        Click(dialog, "ok");
        Click(dialog, "cancel");
    });
    Trigger(Command::TranslateOrganizer20);
    EXPECT_TRUE(CurrentDatabase().IsOpen());
}

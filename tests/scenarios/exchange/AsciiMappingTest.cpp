/*
 * Tests the import of delimited text files, in which columns are mapped to entry fields by
 * dragging lines between two lists. ChooseFileWith() writes a file and announces its choice;
 * RunImport() then checks the delimiter the program has picked and runs a step in the mapping
 * dialog. The tests read the mapping back as "field=value" lines and finally look at the stored
 * records.
 */
#include "engine/settings/OXInitFile.h"
#include "os/Files.h"
#include "scenarios/exchange/ExchangeScenario.h"

#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

using testing::ElementsAre;

namespace {

// A column without a field has nothing before the equals sign, as in "=Town".
QStringList Values(const QDialog& dialog)
{
    const auto& list = Find<QTreeWidget>(dialog, "values");
    QStringList lines;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        lines << list.topLevelItem(row)->text(0) + u'=' + list.topLevelItem(row)->text(1);
    return lines;
}

/// Drags the line that names the field to a row of the other list.
void Drag(QDialog& dialog, const QString& from, const QString& field, int row)
{
    auto& source = Find<QTreeWidget>(dialog, from);
    auto& target = Find<QTreeWidget>(dialog, from == "fields" ? "values" : "fields");
    const QList<QTreeWidgetItem*> found = source.findItems(field, Qt::MatchExactly);
    // The name must occur exactly once in the source list. A field that is already mapped is no
    // longer there, so dragging it again from the same list fails here.
    ASSERT_EQ(found.size(), 1);
    // Both lines are scrolled into view before their positions are taken, as scrolling moves them.
    source.scrollToItem(found.first());
    target.scrollToItem(target.topLevelItem(row));
    // The drop point lies in the other list, so it is converted through screen coordinates into
    // those of the source, which DragMouse() starts from.
    const QPoint end = target.viewport()->mapToGlobal(target.visualItemRect(target.topLevelItem(row)).center());
    DragMouse(*source.viewport(), source.visualItemRect(found.first()).center(), source.viewport()->mapFromGlobal(end));
}

class AsciiMappingTest : public ExchangeScenario {
protected:
    // Both dialogs are announced before the command that opens them. The delimiter is only
    // checked, not chosen, so the program must have recognised it from the content.
    void RunImport(const QString& delimiter, const DialogScript::Step& step)
    {
        script.ExpectDialog("Delimiter Type", [&](QDialog& dialog) {
            EXPECT_TRUE(Find<QRadioButton>(dialog, delimiter).isChecked());
            SavePicture(dialog, "import-delimiter");
            Click(dialog, "ok");
        });
        script.ExpectDialog("Importing from ASCII", step);
        Trigger(Command::ImportAscii);
    }

    void ChooseFileWith(const QByteArray& content, const QString& name = "people.asc")
    {
        ASSERT_OK(WriteFile(TestPath(name), content));
        script.ExpectFileDialog(TestPath(name));
    }
};

TEST_F(AsciiMappingTest, ColumnsOfASpreadsheetAreMappedByDraggingAndRemembered)
{
    // Nine zero bytes are no text, so the first choice is met with a message, and the second file
    // is chosen in the same import.
    ChooseFileWith(QByteArray(9, '\0'), "picture.asc");
    script.ExpectMessage("does NOT appear to contain valid ascii data");
    ChooseFileWith("Surname\tTown\tRemark\r\nLee\tZ\xFCrich\t" + QByteArray(60, 'x') + "\r\nRoy\t\t\r\n");
    RunImport("tab", [this](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "previous").isEnabled());
        Drag(dialog, "fields", "Last Name", 0);
        // Row 0 is already mapped, so this drop changes nothing: Last Name stays, and Title
        // remains free for row 1.
        Drag(dialog, "fields", "Title", 0);
        Drag(dialog, "fields", "Title", 1);
        Click(dialog, "next");
        // The byte FC is read as "ü", and the 60 characters of the remark are cut to 46 plus dots.
        EXPECT_THAT(Values(dialog), ElementsAre("Last Name=Lee", "Title=Zürich", u'=' + QString(46, u'x') + "..."));
        SavePicture(dialog, "import-ascii");
        // Dragging a line back to the fields takes its mapping away; the column itself stays.
        Drag(dialog, "values", "Title", 0);
        Click(dialog, "next");
        EXPECT_FALSE(Find(dialog, "next").isEnabled());
        EXPECT_THAT(Values(dialog), ElementsAre("Last Name=Roy", "=~empty~", "=~empty~"));
        // Roy's empty columns now show the values of the first line, which makes it possible to
        // tell what they hold.
        Click(dialog, "fill");
        EXPECT_THAT(Values(dialog), ElementsAre("Last Name=Roy", "=Town", "=Remark"));
        Drag(dialog, "fields", "Home - City", 1);
        // The file has three lines, and without the heading two are left to import.
        Click(dialog, "skipFirst");
        script.ExpectMessage("2 entries were added.");
        Click(dialog, "ok");
    });
    const std::vector<EntryRecord> records = StoredRecords(CurrentDatabase());
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].address.home.city, "Zürich");
    EXPECT_EQ(records[1].address.lastName, "Roy");
    EXPECT_EQ(ReadSettingString("LastImports", "AsciiConfig"), "Single, 3,;");
    EXPECT_EQ(ReadSettingString("LastImports", "Type3"), ",12,29,-1");

    ASSERT_OK(WriteFile(TestPath("people.asc"), "Kim,\n"));
    // No field is dragged this time: Last Name and Home - City are still mapped from the previous
    // import.
    RunImport("comma", [](QDialog& dialog) {
        EXPECT_THAT(Values(dialog), ElementsAre("Last Name=Kim", "Home - City=~empty~"));
        Activate(dialog);
        auto& values = Find(dialog, "values");
        values.setFocus();
        // The keyboard does the same as dragging: Delete frees the current column, and Space gives
        // it the current field.
        QTest::keyClick(&values, Qt::Key_Delete);
        auto& fields = Find(dialog, "fields");
        fields.setFocus();
        QTest::keyClick(&fields, Qt::Key_Space);
        EXPECT_EQ(Values(dialog).first(), "Type=Kim");
        Click(dialog, "cancel");
    });
}

// The first column names the type of each record, and each type has its own mapping: Text is
// column 1 for tasks but column 2 for notes.
TEST_F(AsciiMappingTest, ARecordOfAnotherTypeMakesTheFileMixed)
{
    ChooseFileWith("\"Task\",\"Mow\"\n\"Note\",\"\",\"Idea\"\n\"Task\",\"Rake\"\n\"Stray\"\n");
    RunImport("commaAndQuotes", [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "single"), "Tasks");
        EXPECT_FALSE(Find(dialog, "find").isEnabled());
        Drag(dialog, "fields", "Text", 1);
        Click(dialog, "next");
        EXPECT_EQ(TextOf(dialog, "find"), "Find next Notes");
        Drag(dialog, "fields", "Text", 2);
        // There is no further note, so the search stays on "Idea". Started from the task before
        // it, the search looks for tasks and skips the note to reach "Rake".
        Click(dialog, "find");
        EXPECT_EQ(Values(dialog).last(), "Text=Idea");
        Click(dialog, "previous");
        Click(dialog, "find");
        EXPECT_THAT(Values(dialog), ElementsAre("=Task", "Text=Rake"));
        // "Stray" has a single column and so nothing in a mapped field; the other three records
        // are imported.
        script.ExpectMessage("without data in the mapped fields: 1");
        Click(dialog, "ok");
    });
    EXPECT_THAT(StoredTexts(CurrentDatabase()), ElementsAre("Mow", "Idea", "Rake"));
    EXPECT_EQ(StoredRecord(CurrentDatabase(), "Idea").type, EntryType::Note);
}

} // namespace

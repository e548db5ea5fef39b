// Printing from the running program: the Printing Options dialog, its preview, the quick prints and the merge.
#include "../entry/EntryScenario.h"
#include "shell/Shell.h"
#include "support/PdfText.h"
#include "support/TestUsers.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

namespace {

class PrintScenarioTest : public EntryScenario {
protected:
    // The base class has to set up first, since the addresses go into the database that it opens.
    void SetUp() override
    {
        EntryScenario::SetUp();
        lee = AddAddress(CurrentDatabase(), "Ann", "Lee", "Harbor Design");
        marsh = AddAddress(CurrentDatabase(), "Bo", "Marsh", "Alder Supply");
    }

    EntryId lee = NoEntry;
    EntryId marsh = NoEntry;
};

// Joins the pages before it searches, so the two names may stand on different pages. The whole
// text is printed when one is missing.
void ExpectNames(const QString& pdf)
{
    const QString text = PdfPages(pdf).join(u' ');
    EXPECT_TRUE(text.contains("Lee") && text.contains("Marsh")) << qPrintable(text);
}

// The list must have a current line, because the result is used unchecked.
QString ChosenStyle(QDialog& dialog)
{
    return dialog.findChild<QListWidget*>("styles")->currentItem()->text();
}

} // namespace

// The three dialogs and the file name are announced in the order in which they appear, and all of
// them before Trigger(), which runs through the whole sequence.
TEST_F(PrintScenarioTest, APreviewClosedWithoutPrintingBringsTheOptionsBack)
{
    OpenView(ViewType::AddressList);
    const QString pdf = TestPath("book.pdf");
    script.ExpectDialog("Printing Options", [](QDialog& dialog) {
        EXPECT_EQ(ChosenStyle(dialog), "Address Book");
        // Ticked here and never saved, so the tick that the second dialog finds can only have been
        // carried through the preview.
        dialog.findChild<QCheckBox*>("drawBox")->setChecked(true);
        SavePicture(dialog, "printing-options-address-book");
        Click(dialog, "preview");
    });
    script.ExpectDialog("Print Preview", [](QDialog& dialog) {
        SavePicture(dialog, "print-preview-address-book");
        Click(dialog, "close");
    });
    // The options of the preview come back, not the saved ones.
    script.ExpectDialog("Printing Options", [](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("drawBox")->isChecked());
        Click(dialog, "ok");
    });
    // The PDF goes to the file named here, and ExpectNames() reads that same file back.
    script.ExpectFileDialog(pdf);
    Trigger(Command::Print);
    ExpectNames(pdf);
}

// The first print command has no settings to work with and leads to the message and the options.
// The second finds them and asks for nothing but the file.
TEST_F(PrintScenarioTest, QuickPrintAsksForSavedSettingsFirst)
{
    OpenView(ViewType::AddressList);
    Select({lee, marsh});
    script.ExpectMessage("Report settings must be saved before QuickPrint can be  used.");
    script.ExpectDialog("Printing Options", [](QDialog& dialog) {
        EXPECT_EQ(ChosenStyle(dialog), "Labels");
        // Cancel after saving prints nothing, but the saved settings remain, and the second
        // command depends on them.
        Click(dialog, "saveSettings");
        Click(dialog, "cancel");
    });
    Trigger(Command::PrintLabels);

    // Now the labels print at once, to the file that the user names.
    const QString pdf = TestPath("labels.pdf");
    script.ExpectFileDialog(pdf);
    Trigger(Command::PrintLabels);
    ExpectNames(pdf);
}

// The same kind of dialog as for printing, with a list of two styles. What its buttons offer
// depends on the style chosen.
TEST_F(PrintScenarioTest, MailMergeOffersItsOwnStyles)
{
    OpenView(ViewType::AddressList);
    script.ExpectDialog("Mail Merge Options", [](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QListWidget*>("styles")->count(), 2);
        EXPECT_EQ(ChosenStyle(dialog), "Kelvane");
        SavePicture(dialog, "mail-merge-options");
        auto* styles = dialog.findChild<QListWidget*>("styles");
        // The checks below hold for the second style, so the row is changed before they run.
        styles->setCurrentRow(1);
        // The word processor shows and prints its letters itself.
        EXPECT_EQ(dialog.findChild<QPushButton*>("ok")->text(), "&OK");
        EXPECT_FALSE(dialog.findChild<QPushButton*>("preview")->isEnabled());
        SavePicture(dialog, "mail-merge-word-processor");
        // No file is expected here, as the dialog is left without merging.
        Click(dialog, "cancel");
    });
    Trigger(Command::MailMerge);
}

// The setup dialog stays open while the report runs. Its own dialogs are therefore announced
// inside its handler, before the click on the report button, and the setup is closed last.
TEST_F(PrintScenarioTest, TheCategorySetupPrintsItsListAfterAPreview)
{
    AddWhoCat(CurrentDatabase(), {{WhoCatFamily::Categories, WhoCatPart::PersonalNames}, "Harbor", "Clients"});
    const QString pdf = TestPath("categories.pdf");
    // The handler refers to the file name outside it, which lives until Trigger() has returned.
    script.ExpectDialog("Category - Setup", [&](QDialog& setup) {
        script.ExpectDialog("Print", [](QDialog& print) { Click(print, "preview"); });
        script.ExpectDialog("Print Preview", [](QDialog& preview) { Click(preview, "close"); });
        // Closing the preview asks for the printer again.
        script.ExpectDialog("Print", [](QDialog& print) { Click(print, "ok"); });
        script.ExpectFileDialog(pdf);
        Click(setup, "report");
        Click(setup, "close");
    });
    Trigger(Command::SetupCategories);
    // Looks for the heading of the list in the PDF, which shows that the second OK printed after
    // the closed preview had not.
    EXPECT_TRUE(PdfPages(pdf).join(u' ').contains("Personal Category Names")) << qPrintable(PdfPages(pdf).join(u' '));
}

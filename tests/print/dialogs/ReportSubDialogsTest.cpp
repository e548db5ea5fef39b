// The small dialogs that refine a print run: margins, sections, the custom label size and the envelope's addresses.
#include "print/dialogs/ReportSubDialogs.h"
#include "engine/settings/OXInitFile.h"
#include "print/PrintStyles.h"
#include "print/reports/ReportSettings.h"
#include "support/DialogScript.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The dialogs are not shown: tests set their edits directly and call accept or reject, then read
// params.
class ReportSubDialogs : public testing::Test {
protected:
    static QLineEdit& Edit(const QDialog& dialog, const QString& name)
    {
        auto* edit = dialog.findChild<QLineEdit*>(name);
        EXPECT_NE(edit, nullptr) << qPrintable(name);
        return *edit;
    }

    static QStringList Lines(const QListWidget& list)
    {
        QStringList lines;
        for (int row = 0; row < list.count(); ++row)
            lines << list.item(row)->text();
        return lines;
    }

    TestDatabase db;
    ReportParams params{db};
};

} // namespace

// Margins are kept in thousandths of an inch, in the order left, top, right, bottom. "1.5" at the
// top becomes 1500, and "wide" at the left becomes 0.
TEST_F(ReportSubDialogs, MarginsChangeOnlyOnOkAndABadNumberCountsAsNone)
{
    params.margins = {250, 500, 250, 500};
    {
        // The first dialog is rejected after a change, so params must still hold the old numbers
        // when the second one opens.
        OXMarginsDlg dialog(nullptr, params);
        Edit(dialog, "top").setText("1.5");
        dialog.reject();
    }
    EXPECT_EQ(params.margins, QMargins(250, 500, 250, 500));

    OXMarginsDlg dialog(nullptr, params);
    Edit(dialog, "top").setText("1.5");
    Edit(dialog, "left").setText("wide");
    dialog.accept();
    EXPECT_EQ(params.margins, QMargins(0, 1500, 250, 500));
    // The edit is rewritten as well, so the user sees the 0 that replaced the bad text.
    EXPECT_EQ(Edit(dialog, "left").text(), "0.000");
}

// What is left out is listed in an order of its own, while the chosen sections keep the order in
// params: Diary stays before Appointment, also after accept.
TEST_F(ReportSubDialogs, SectionsLeftOutAreOfferedInTheirOrder)
{
    params.sections = {Section::Diary, Section::Appointment};
    OXSectionsDlg dialog(nullptr, params);
    EXPECT_EQ(Lines(*dialog.findChild<QListWidget*>("available")), QStringList({"To Do", "Expense", "Upcoming Event"}));
    EXPECT_EQ(Lines(*dialog.findChild<QListWidget*>("chosen")), QStringList({"Diary", "Appointment"}));
    dialog.accept();
    EXPECT_EQ(params.sections, std::vector<Section>({Section::Diary, Section::Appointment}));
}

// Two labels of 4 inches with 0.25 between them are 2 * 4 + 0.25 = 8.25 wide in all, and each
// column starts 4 + 0.25 = 4.25 after the one before.
TEST_F(ReportSubDialogs, AContinuousCustomFormIsSavedWithItsWholeWidth)
{
    params.style = PrintStyle::Labels;
    OXCustomLabelsDlg dialog(nullptr, params);
    Edit(dialog, "width").setText("4");
    Edit(dialog, "across").setText("2");
    Edit(dialog, "columnDistance").setText("0.25");
    Edit(dialog, "height").setText("tall");
    dialog.findChild<QCheckBox*>("laser")->setChecked(false);
    dialog.accept();

    OXInitFile settings;
    ASSERT_TRUE(settings.SelectSection(SettingsSectionOf(PrintStyle::Labels)));
    const QStringList record = settings.ReadList("CUSTOM");
    // Stops the test on a record of another length, as the fields below are read by position.
    ASSERT_EQ(record.size(), 9) << qPrintable(record.join(", "));
    EXPECT_EQ(record.mid(0, 3), QStringList({"Custom", "D", "in"}));
    EXPECT_DOUBLE_EQ(record[3].toDouble(), 1.5); // a height that does not parse is the usual one
    EXPECT_DOUBLE_EQ(record[6].toDouble(), 8.25);
    EXPECT_DOUBLE_EQ(record[7].toDouble(), 4.25);
    EXPECT_FALSE(params.labelForm.laser);
    // Stored as inches, read back in thousandths: 4 becomes 4000.
    EXPECT_EQ(ReadCustomForm(PrintStyle::Labels).width, 4000);
}

TEST_F(ReportSubDialogs, AnAddressPositionIsShownInTheChosenUnitAndNeverNegative)
{
    params.style = PrintStyle::Envelopes;
    params.recipientPosition.offset = {};
    OXAddressPositionDlg dialog(nullptr, params, EnvelopeAddress::Recipient);
    EXPECT_EQ(dialog.windowTitle(), "Address Position Selection");
    // An address that has no place yet starts from the usual one.
    EXPECT_EQ(Edit(dialog, "left").text(), "3.500");
    // The numbers change with the unit and the place stays: 3.5 inches are 3.5 * 2.54 = 8.89
    // centimetres, and 4.445 are 1.75 inches.
    dialog.findChild<QComboBox*>("unit")->setCurrentIndex(1);
    EXPECT_EQ(Edit(dialog, "left").text(), "8.890");
    EXPECT_EQ(Edit(dialog, "top").text(), "4.445");

    // A negative number brings a message and keeps the dialog open, so the same dialog can be
    // corrected and accepted below.
    Edit(dialog, "top").setText("-1");
    DialogScript script;
    script.ExpectMessage("Negative numbers are invalid for address positions", Answer::Ok, "Positioning Error");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    Edit(dialog, "top").setText("2.54");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Stored in thousandths of an inch whatever unit is shown: 8.89 cm becomes 3500 and 2.54 cm
    // becomes 1000.
    EXPECT_EQ(params.recipientPosition.offset, QPoint(3500, 1000));
    EXPECT_FALSE(params.distanceInInches);
}

// The Printing Options dialog, driven through its controls as a user would.
#include "controls/edits/OXDateEdit.h"
#include "print/dialogs/OXReportDlg.h"
#include "print/dialogs/ReportSubDialogs.h"
#include "print/reports/ReportSettings.h"
#include "report/output/OXPrintDialog.h"
#include "support/AccessKeys.h"
#include "support/DialogScript.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A Thursday, in the week from Sunday 3/8 to Saturday 3/14. The weekly test relies on that.
constexpr PackedDateTime ViewDay(2026, 3, 12, NoTime);

/// Presses the dialog's Help button and reads the heading of the topic that the help viewer shows.
QString HelpHeadingOf(QDialog& dialog)
{
    ::Find<QPushButton>(dialog, "help").click();
    return CloseHelpAndTakeHeading();
}

// The dialogs write into params, so a test reads the outcome there. Controls are found by object
// name, which makes those names part of what these tests depend on.
class ReportDialog : public testing::Test {
protected:
    template <typename Control>
    static Control& Find(const OXReportDlg& dialog, const QString& name)
    {
        auto* control = dialog.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << qPrintable(name);
        return *control;
    }

    // QLineEdit sends textEdited only for a user's typing and not for setText, so the signal is
    // sent by hand. Leaving the field is not imitated: a test that needs editingFinished emits it
    // itself.
    static void Type(OXReportDlg& dialog, const QString& name, const QString& text)
    {
        auto& edit = Find<QLineEdit>(dialog, name);
        edit.setText(text);
        emit edit.textEdited(text);
    }

    // Declared before params, which is built from it and must be destroyed first.
    TestDatabase db;
    ReportParams params{db};
};

} // namespace

TEST_F(ReportDialog, MailMergeOffersItsTwoStylesAndChoosesTheFirst)
{
    // Daily is not among the styles of a mail merge. Making the dialog is enough to move params to
    // the first style that is.
    params.style = PrintStyle::Daily;
    OXReportDlg dialog(nullptr, params, {ViewDay, {}}, OXReportDlg::Mode::MailMerge);
    EXPECT_EQ(dialog.windowTitle(), "Mail Merge Options");
    const auto& styles = Find<QListWidget>(dialog, "styles");
    ASSERT_EQ(styles.count(), 2);
    EXPECT_EQ(styles.item(0)->text(), "Kelvane");
    EXPECT_EQ(styles.item(1)->text(), "Word Processor");
    EXPECT_EQ(params.style, PrintStyle::MailMerge);
}

// A range in the wrong order is not swapped: 3/10 to 3/5 becomes 3/5 to 3/5. An end that is no
// date takes the start, so 3/10 to "no date" becomes 3/10 to 3/10.
TEST_F(ReportDialog, ADateRangeIsPutInOrder)
{
    struct Case {
        const char* from;
        const char* to;
        PackedDateTime expectedFrom;
        PackedDateTime expectedTo;
    };
    const PackedDateTime fifth(2026, 3, 5, NoTime);
    const PackedDateTime tenth(2026, 3, 10, NoTime);
    for (const Case& row : {Case{"3/5/2026", "3/10/2026", fifth, tenth}, Case{"3/10/2026", "3/5/2026", fifth, fifth},
                            Case{"3/10/2026", "no date", tenth, tenth}}) {
        // The same params serve all rows and keep what the former accept wrote. Only the dialog is
        // new.
        params.style = PrintStyle::TaskList;
        OXReportDlg dialog(nullptr, params, {ViewDay, {}});
        Type(dialog, "fromDate", row.from);
        Type(dialog, "toDate", row.to);
        // Nothing here ticks the box: typing a date has to do it.
        EXPECT_TRUE(Find<QCheckBox>(dialog, "range").isChecked());
        dialog.accept();
        EXPECT_EQ(params.rangeKind, RangeKind::FromTo);
        // Both sides are reduced to the start of their day, so that only the day is compared and
        // not whether a time is set.
        EXPECT_EQ(params.fromDate.StartOfDay(), row.expectedFrom.StartOfDay()) << row.from << " " << row.to;
        EXPECT_EQ(params.toDate.StartOfDay(), row.expectedTo.StartOfDay()) << row.from << " " << row.to;
    }
}

TEST_F(ReportDialog, HighlightedEntriesAreOfferedOnlyWhenSomeAreSelected)
{
    params.style = PrintStyle::AddressList;
    {
        // The empty braces are the selected entries. With none, the choice cannot be made at all.
        OXReportDlg dialog(nullptr, params, {ViewDay, {}});
        EXPECT_FALSE(Find<QRadioButton>(dialog, "highlighted").isEnabled());
    }
    const EntryId chosen = AddAddress(db, "Ann", "Lee");
    // The kind is set before the dialog is made, which must then open with "highlighted" chosen
    // and the range box disabled, as the two choices exclude each other.
    params.rangeKind = RangeKind::Selected;
    OXReportDlg dialog(nullptr, params, {ViewDay, {chosen}});
    EXPECT_TRUE(Find<QRadioButton>(dialog, "highlighted").isChecked());
    EXPECT_FALSE(Find<QCheckBox>(dialog, "range").isEnabled());
    dialog.accept();
    EXPECT_EQ(params.rangeKind, RangeKind::Selected);
    // Stops the test when there is no selection, since the next line reads through it.
    ASSERT_TRUE(params.query.Selection());
    EXPECT_TRUE(params.query.Selection()->Contains(chosen));
}

// The sort decides what the one range box means: names, zip codes or dates. Its caption, its edits
// and the limits stored on accept must change together.
TEST_F(ReportDialog, TheRangeOfAnAddressBookFollowsItsSort)
{
    params.style = PrintStyle::AddressBook;
    OXReportDlg dialog(nullptr, params, {ViewDay, {}});
    auto& range = Find<QCheckBox>(dialog, "range");
    EXPECT_EQ(range.text(), "Alphabetical");
    Type(dialog, "fromText", "B");
    EXPECT_TRUE(range.isChecked());

    // "B" was typed as a name and means nothing as a zip code, so a change of sort has to empty
    // the edit and untick the box.
    Find<QRadioButton>(dialog, "choice2").click();
    EXPECT_EQ(range.text(), "Zip Code");
    EXPECT_FALSE(range.isChecked());
    EXPECT_TRUE(Find<QLineEdit>(dialog, "fromText").text().isEmpty());
    // The dialog is not shown, so isVisible would be false for every control. isVisibleTo tells
    // whether a control would appear if the dialog did.
    EXPECT_TRUE(Find<QLineEdit>(dialog, "fromText").isVisibleTo(&dialog));
    EXPECT_FALSE(Find<OXDateEdit>(dialog, "fromDate").isVisibleTo(&dialog));
    EXPECT_FALSE(Find<QCheckBox>(dialog, "letterHeadings").isEnabled());

    Find<QRadioButton>(dialog, "choice3").click();
    EXPECT_EQ(range.text(), "Date Range");
    EXPECT_TRUE(Find<OXDateEdit>(dialog, "fromDate").isVisibleTo(&dialog));
    // The range was unticked by the change of sort, yet accept still stores which kind of limit
    // belongs to it.
    dialog.accept();
    EXPECT_EQ(params.sortBy, SortChoice::FollowUpDate);
    EXPECT_EQ(params.rangeLimits, RangeLimits::Dates);
}

// Settings are stored by the button alone here: the first dialog is destroyed without accept. The
// second gets new params that name only the style, so the title and "full" can come only from what
// was stored.
TEST_F(ReportDialog, SavedSettingsComeBackButAPreviewKeepsItsOwn)
{
    params.style = PrintStyle::NotesList;
    {
        OXReportDlg dialog(nullptr, params, {ViewDay, {}});
        Type(dialog, "title", "Saved title");
        Find<QRadioButton>(dialog, "full").click();
        Find<QPushButton>(dialog, "saveSettings").click();
    }
    ReportParams fresh(db);
    fresh.style = PrintStyle::NotesList;
    OXReportDlg saved(nullptr, fresh, {ViewDay, {}});
    EXPECT_EQ(Find<QLineEdit>(saved, "title").text(), "Saved title");
    EXPECT_TRUE(Find<QRadioButton>(saved, "full").isChecked());

    fresh.title.text = "Previewed title";
    // The last argument is what sets this dialog apart from the one before. With it the stored
    // "Saved title" must not replace the title already in params.
    OXReportDlg again(nullptr, fresh, {ViewDay, {}}, OXReportDlg::Mode::Print, true);
    EXPECT_EQ(Find<QLineEdit>(again, "title").text(), "Previewed title");
}

TEST_F(ReportDialog, PreviewEndsTheDialogWithItsChoice)
{
    params.style = PrintStyle::Weekly;
    OXReportDlg dialog(nullptr, params, {ViewDay, {}});
    // Without a range, a week shows from its first day to its last.
    EXPECT_EQ(Find<QLineEdit>(dialog, "fromDate").text(), "3/8/2026");
    EXPECT_EQ(Find<QLineEdit>(dialog, "toDate").text(), "3/14/2026");
    // One click both ends the dialog as accepted and sets Output(), which tells a preview from a
    // print.
    Find<QPushButton>(dialog, "preview").click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Output(), ReportOutput::Preview);
    // The week shown, 3/8 to 3/14, is for display only. With no range ticked the kind stays All,
    // and the date kept is the view day, 3/12, and not 3/8.
    EXPECT_EQ(params.rangeKind, RangeKind::All);
    EXPECT_EQ(params.fromDate, ViewDay);
}

TEST_F(ReportDialog, OnlyTheDailyPageShowsCustomSectionsAndEveryPageOwnsTheCheck)
{
    for (const PrintStyle style : {PrintStyle::Daily, PrintStyle::Weekly, PrintStyle::Monthly}) {
        params.style = style;
        OXReportDlg dialog(nullptr, params, {ViewDay, {}});
        // isVisible is true only for a control in a window that is shown, so the dialog must be on
        // screen before the check is read.
        dialog.show();
        // Without a parent the check would be no child of the dialog, and never deleted.
        const auto* sections = dialog.findChild<QCheckBox*>("customSections");
        // The search goes through the dialog's children, so finding the check on the weekly and
        // monthly pages too proves that it has a parent there.
        ASSERT_NE(sections, nullptr) << static_cast<int>(style);
        EXPECT_EQ(sections->isVisible(), style == PrintStyle::Daily) << static_cast<int>(style);
    }
}

TEST_F(ReportDialog, EachPlannerSaysWhatItsPagesHold)
{
    const std::pair<PrintStyle, QString> planners[] = {{PrintStyle::Daily, "Pages per day:"},
                                                       {PrintStyle::Weekly, "Pages per week:"},
                                                       {PrintStyle::Monthly, "Pages per month:"}};
    // Comparing the whole list catches both a missing label and a second one left visible from
    // another planner.
    for (const auto& [style, expected] : planners) {
        params.style = style;
        OXReportDlg dialog(nullptr, params, {ViewDay, {}});
        dialog.show();
        QStringList shown;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // Hidden labels are passed over, so the dialog is free to hold the captions of other
            // planners as long as they do not show.
            if (label->isVisible() && label->text().startsWith("Pages per"))
                shown << label->text();
        }
        EXPECT_EQ(shown, QStringList{expected});
    }
}

// Coming back from Print Setup must not refill the page from params, which would lose a title and
// a choice that were neither saved nor accepted.
TEST_F(ReportDialog, PrintSetupKeepsWhatTheUserChangedOnThePage)
{
    params.style = PrintStyle::TaskList;
    OXReportDlg dialog(nullptr, params, {ViewDay, {}});
    Type(dialog, "title", "Unsaved title");
    Find<QRadioButton>(dialog, "fullOnePerPage").click();
    DialogScript script;
    // The script must know what to do before the click, because Print Setup opens and is answered
    // during it. The next line after the click already reads the new orientation.
    script.ExpectDialog("Print Setup", [](QDialog& setup) {
        setup.findChild<QRadioButton*>("landscape")->setChecked(true);
        Click(setup, "ok");
    });
    Find<QPushButton>(dialog, "printSetup").click();
    EXPECT_TRUE(params.printer.landscape);
    EXPECT_EQ(Find<QLineEdit>(dialog, "title").text(), "Unsaved title");
    EXPECT_TRUE(Find<QRadioButton>(dialog, "fullOnePerPage").isChecked());
}

// "None" stands only in the address book's list, so a position in the list cannot serve as the
// number of lines. "up to 1 line" has to be stored as 1 for Daily and for the address book alike.
TEST_F(ReportDialog, AmountOfTextCountsLinesFromOneAndOnlyTheAddressBookOffersNone)
{
    struct Case {
        PrintStyle style;
        const char* chosen;
        int expected;
        bool offersNone;
    };
    for (const Case& row :
         {Case{PrintStyle::Daily, "up to 1 line", 1, false}, Case{PrintStyle::Weekly, "up to 10 lines", 10, false},
          Case{PrintStyle::AddressBook, "None", AmountOfText::None, true},
          Case{PrintStyle::AddressBook, "up to 1 line", 1, true}}) {
        params.style = row.style;
        OXReportDlg dialog(nullptr, params, {ViewDay, {}});
        auto& amount = Find<QComboBox>(dialog, "amountOfText");
        // findText gives -1 for a text that is not in the list.
        EXPECT_EQ(amount.findText("None") >= 0, row.offersNone) << row.chosen;
        amount.setCurrentIndex(amount.findText(row.chosen));
        Find<QPushButton>(dialog, "saveSettings").click();

        ReportParams saved(db);
        saved.style = row.style;
        // Making this dialog is what loads the stored settings into "saved", so the amount is
        // compared only afterwards.
        OXReportDlg again(nullptr, saved, {ViewDay, {}});
        EXPECT_EQ(saved.amountOfText, row.expected) << row.chosen;
        EXPECT_EQ(Find<QComboBox>(again, "amountOfText").currentText(), row.chosen);
    }
}

// Each row names some columns that must be on offer and some that must not. It is no full list of
// either.
TEST_F(ReportDialog, TheColumnsDialogOffersOnlyWhatTheListPrints)
{
    struct Case {
        PrintStyle style;
        QStringList offered;
        QStringList notOffered;
    };
    for (const Case& row : {Case{PrintStyle::TaskList, {"Priority", "Date Finished"}, {"Type", "Last Name"}},
                            Case{PrintStyle::MessagesList, {"Custom Field"}, {"Assignee", "Subject"}},
                            Case{PrintStyle::AddressList, {"Text", "Work Address"}, {"Company", "Custom Field 1"}}}) {
        SetStyleDefaults(params, row.style);
        // With no column chosen, everything the style can print has to stand in the "available"
        // list.
        params.columns.clear();
        OXColumnsDlg dialog(nullptr, params);
        const auto& omitted = *dialog.findChild<QListWidget*>("available");
        QStringList names;
        for (int index = 0; index < omitted.count(); ++index)
            names << omitted.item(index)->text();
        // Whole names are compared, so "Custom Field" in a list does not count as "Custom Field
        // 1".
        for (const QString& name : row.offered)
            EXPECT_TRUE(names.contains(name)) << qPrintable(name + " in " + names.join(", "));
        for (const QString& name : row.notOffered)
            EXPECT_FALSE(names.contains(name)) << qPrintable(name + " in " + names.join(", "));
    }
}

// Typing decides only whether the range is ticked; the text is left as typed until the edit is
// left. Then " 3/5/2026 " loses its blanks, and "None" becomes an empty edit.
TEST_F(ReportDialog, ARangeIsTickedOnlyByADateAndShownAsOneWhenTheEditIsLeft)
{
    params.style = PrintStyle::TaskList;
    OXReportDlg dialog(nullptr, params, {ViewDay, {}});
    auto& range = Find<QCheckBox>(dialog, "range");
    auto& from = Find<QLineEdit>(dialog, "fromDate");
    Type(dialog, "fromDate", "no date");
    EXPECT_FALSE(range.isChecked());

    Type(dialog, "fromDate", " 3/5/2026 ");
    EXPECT_TRUE(range.isChecked());
    // Neither setText nor textEdited brings this signal, which a real user causes by pressing
    // Return or moving the focus away.
    emit from.editingFinished();
    EXPECT_EQ(from.text(), "3/5/2026");

    // The box is ticked at this point, so this shows that a text without a date also takes the
    // tick away. The first case only showed that it does not set one.
    Type(dialog, "fromDate", "None");
    EXPECT_FALSE(range.isChecked());
    emit from.editingFinished();
    EXPECT_EQ(from.text(), "");
}

TEST_F(ReportDialog, TheEnvelopeFeederChoiceOutlivesAPrinterWithoutOne)
{
    params.style = PrintStyle::Envelopes;
    params.useEnvelopeFeeder = true;
    ASSERT_OK(SaveStyle(params));
    // Changed after SaveStyle, so the stored feeder choice was made with another printer set. The
    // dialog opens on a printer for which the box is disabled.
    params.printer.name = PdfPrinterName;
    OXReportDlg dialog(nullptr, params, {ViewDay, {}});
    const auto& feeder = Find<QCheckBox>(dialog, "envelopeFeeder");
    EXPECT_FALSE(feeder.isEnabled());
    EXPECT_TRUE(feeder.isChecked());
    // Saving must store the tick as it stands and not turn a disabled box into "no".
    Find<QPushButton>(dialog, "saveSettings").click();

    ReportParams saved(db);
    saved.style = PrintStyle::Envelopes;
    ASSERT_TRUE(LoadStyle(saved));
    EXPECT_TRUE(saved.useEnvelopeFeeder);
}

// The button for saving is never pressed. Accepting the merge must by itself store the name and
// path, which a second set of params then reads from the same database.
TEST_F(ReportDialog, AMergeRemembersItsWordProcessorWithoutSaveSettings)
{
    params.style = PrintStyle::WordProcessorMerge;
    OXReportDlg dialog(nullptr, params, {ViewDay, {}}, OXReportDlg::Mode::MailMerge);
    // Row 1 is "Word Processor", the second of the two merge styles.
    Find<QListWidget>(dialog, "styles").setCurrentRow(1);
    Find<QComboBox>(dialog, "wordProcessors").setCurrentText("Writer");
    Type(dialog, "wordProcessorPath", "/opt/writer/bin/writer");
    dialog.accept();

    ReportParams next(db);
    next.style = PrintStyle::WordProcessorMerge;
    ASSERT_TRUE(LoadStyle(next));
    EXPECT_EQ(next.wordProcessor.name, "Writer");
    EXPECT_EQ(next.wordProcessor.path, "/opt/writer/bin/writer");
}

TEST_F(ReportDialog, HelpShowsTheTopicOfTheChosenStyle)
{
    // The titles follow the rows of the style list by position: 17 for printing and 2 for a merge.
    // A style added or moved in the dialog needs the same change here.
    const std::pair<OXReportDlg::Mode, std::vector<const char*>> modes[] = {
        {OXReportDlg::Mode::Print,
         {"Printing Daily, Weekly and Monthly Pages", "Printing Daily, Weekly and Monthly Pages",
          "Printing Daily, Weekly and Monthly Pages", "Printing an Address Book or Phone Book",
          "Printing an Address Book or Phone Book", "Printing Labels and Rotary Cards", "Printing Envelopes",
          "Printing Labels and Rotary Cards", "Printing a List", "Printing a List", "Printing a List",
          "Printing a List", "Printing a List", "Printing a List", "Printing a List", "Printing a List",
          "Printing a List"}},
        {OXReportDlg::Mode::MailMerge, {"Mail Merge Options", "Mail Merge Options"}},
    };
    for (const auto& [mode, titles] : modes) {
        params.style = PrintStyle::Daily;
        OXReportDlg dialog(nullptr, params, {ViewDay, {}}, mode);
        auto& styles = Find<QListWidget>(dialog, "styles");
        // Must stop the test on a mismatch, since the loop takes the titles by row number and
        // would run past the end of a shorter table.
        ASSERT_EQ(styles.count(), static_cast<int>(titles.size()));
        for (int row = 0; row < styles.count(); ++row) {
            // One dialog serves for all rows, so Help has to follow the current choice and not the
            // style the dialog opened with.
            styles.setCurrentRow(row);
            EXPECT_EQ(HelpHeadingOf(dialog), titles[row]) << qPrintable(styles.item(row)->text());
        }
    }
}

// Each small dialog has its own topic, whichever style is set. Labels is the style for all four.
TEST_F(ReportDialog, TheSmallDialogsShowTopicsOfTheirOwn)
{
    params.style = PrintStyle::Labels;
    OXMarginsDlg margins(nullptr, params);
    EXPECT_EQ(HelpHeadingOf(margins), "Print Margins");
    OXSectionsDlg sections(nullptr, params);
    EXPECT_EQ(HelpHeadingOf(sections), "Sections Selection");
    OXCustomLabelsDlg label(nullptr, params);
    EXPECT_EQ(HelpHeadingOf(label), "Custom Label Settings");
    OXColumnsDlg columns(nullptr, params);
    EXPECT_EQ(HelpHeadingOf(columns), "Columns Selection");
}

// A null caption means that the style has no such box. The list of group box titles is compared
// with the "&" that marks the access key, so a change of key in a caption shows up here too.
TEST_F(ReportDialog, OnlyAStyleWithChoicesShowsTheirBox)
{
    struct Case {
        PrintStyle style;
        const char* caption;
    };
    for (const Case& row : {Case{PrintStyle::AddressList, "Sort b&y"}, Case{PrintStyle::TaskList, "Include"},
                            Case{PrintStyle::ScheduleList, nullptr}, Case{PrintStyle::GlobalList, nullptr},
                            Case{PrintStyle::Timeline, nullptr}}) {
        params.style = row.style;
        OXReportDlg dialog(nullptr, params, {ViewDay, {}});
        QStringList captions;
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
            captions << box->title();
        // First whether there is a box at all, then, for a style that has one, whether it is the
        // right one: an address list must not pass with "Include".
        EXPECT_EQ(captions.contains("Sort b&y") || captions.contains("Include"), row.caption != nullptr)
            << qPrintable(captions.join(", "));
        if (row.caption)
            EXPECT_TRUE(captions.contains(row.caption)) << row.caption;
    }
}

TEST_F(ReportDialog, EachAccessKeyReachesOneControl)
{
    // Clashes from all dialogs are gathered and compared once at the end, so a single failure
    // lists every one of them.
    QStringList shared;
    // Taking the dialog by const reference lets a temporary be passed, which lives until the call
    // returns.
    const auto note = [&shared](const QString& window, const QWidget& dialog) {
        for (const auto& [key, texts] : SharedAccessKeys(dialog).asKeyValueRange())
            shared << window + ": " + key + " (" + texts.join(", ") + ")";
    };
    params.style = PrintStyle::Daily;
    note("Printing Options", OXReportDlg(nullptr, params, {ViewDay, {}}));

    OXReportDlg merge(nullptr, params, {ViewDay, {}}, OXReportDlg::Mode::MailMerge);
    auto& styles = Find<QListWidget>(merge, "styles");
    // Choosing a style can change which controls are there and enabled, so the keys are compared
    // anew for each row.
    for (int row = 0; row < styles.count(); ++row) {
        styles.setCurrentRow(row);
        note("Mail merge / " + styles.item(row)->text(), merge);
    }
    // A merge through the word processor leaves the font to it: OK takes the key of the disabled Font button.
    EXPECT_FALSE(Find<QPushButton>(merge, "font").isEnabled());
    // The one clash that is accepted, and only because Font was just seen to be disabled. The text
    // must match exactly: with another caption or key the entry stays in the list and the test
    // fails.
    shared.removeOne("Mail merge / Word Processor: Alt+O (&OK, F&ont...)");

    PrinterChoice printer;
    for (const OXPrintDialog::Kind kind : {OXPrintDialog::Kind::Setup, OXPrintDialog::Kind::PrintWithPreview}) {
        OXPrintDialog dialog(nullptr, printer, kind);
        note(dialog.windowTitle(), dialog);
    }
    // The remaining dialogs all work on the Labels style, the return address position included.
    params.style = PrintStyle::Labels;
    note("Margins", OXMarginsDlg(nullptr, params));
    note("Columns", OXColumnsDlg(nullptr, params));
    note("Sections", OXSectionsDlg(nullptr, params));
    note("Custom label", OXCustomLabelsDlg(nullptr, params));
    note("Return address", OXAddressPositionDlg(nullptr, params, EnvelopeAddress::Return));
    EXPECT_EQ(shared, QStringList()) << qPrintable(shared.join("\n"));
}

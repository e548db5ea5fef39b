/*
 * Drives the setup dialogs as a user would and checks that their settings are stored, show in open
 * windows, and are refused where the user lacks the right. Edit queues a step for a dialog,
 * triggers its command and presses a closing button; dialogs opened from within a step are queued
 * just before the click that opens them. Results are read from the preferences or the database,
 * often after a restart, or by comparing pictures of a window. The network tests work as the user
 * Ann while a second connection acts as the supervisor on the same database.
 */
#include "controls/editor/OXTextEditor.h"
#include "controls/tabs/TabStrip.h"
#include "engine/DatabaseSettings.h"
#include "engine/format/Formatting.h"
#include "engine/settings/OXInitFile.h"
#include "engine/tables/DialCodeTable.h"
#include "engine/tables/KVCustomLabels.h"
#include "engine/tables/NameTable.h"
#include "engine/tables/OXHolidayList.h"
#include "os/ProfileFile.h"
#include "shell/EntryDialogList.h"
#include "support/TestUsers.h"
#include "support/app/AppTest.h"
#include "ui/KVPreferences.h"
#include "viewkit/OXListView.h"
#include "viewkit/ViewTextArea.h"
#include "viewkit/panes/OXViewPane.h"
#include "viewkit/ribbon/OXMainRibbon.h"
#include "views/monthly/OXMonthlyPane.h"
#include "views/monthly/OXMonthlyView.h"

#include <QComboBox>
#include <QFontDialog>
#include <QListWidget>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the text of all the items, since every text contains the empty one that is searched for.
QStringList LinesOf(QWidget& dialog, const QString& name)
{
    QStringList lines;
    for (const QListWidgetItem* item : Find<QListWidget>(dialog, name).findItems({}, Qt::MatchContains))
        lines << item->text();
    return lines;
}

// The page's name also names its picture: "Alarm Settings" is saved as "setup-alarm-settings".
// Steps that need no picture choose from pageList directly.
void TurnTo(QWidget& dialog, const QString& page)
{
    Choose(dialog, "pageList", page);
    SavePicture(dialog, "setup-" + page.toLower().replace(' ', '-'));
}

/// Keeps the database's directory from being written for as long as it lives, so that storing fails.
class UnwritableDirectory {
public:
    // Works in a fixed order: hand over the files, shut the directory, then step down. The first
    // two need the rights that the last gives up. Handing over the files lets the process still
    // use them as Nobody.
    explicit UnwritableDirectory(const QString& directory)
        : m_directory(directory)
        , m_permissions(QFile::permissions(directory))
    {
        // The superuser writes anywhere, so the test steps down while the directory is shut.
        for (const QString& file : QDir(directory).entryList(QDir::Files))
            EXPECT_TRUE(!m_isSuperuser || chown(qPrintable(directory + '/' + file), Nobody, Nobody) == 0);
        EXPECT_EQ(chmod(qPrintable(directory), ReadAndSearch), 0);
        // Zero stays as the saved user id, which is what allows the destructor to become the
        // superuser again.
        EXPECT_TRUE(!m_isSuperuser || setresuid(Nobody, Nobody, 0) == 0);
    }

    ~UnwritableDirectory()
    {
        // The rights come back first, because Nobody does not own the directory and could not
        // change its permissions.
        EXPECT_TRUE(!m_isSuperuser || setresuid(0, 0, 0) == 0);
        QFile::setPermissions(m_directory, m_permissions);
    }

private:
    static constexpr uid_t Nobody = 65534;
    static constexpr mode_t ReadAndSearch = 0555;

    QString m_directory;
    // Read before the constructor's body shuts the directory, so the destructor can put back what
    // was there.
    QFile::Permissions m_permissions;
    // Set before the constructor's body steps down; asking again later would give the wrong
    // answer.
    bool m_isSuperuser = geteuid() == 0;
};

class SetupScenario : public AppTest {
protected:
    // Runs step inside the dialog and then presses button, so a step must leave the dialog open.
    // The lambda holds references to the arguments, which relies on the dialog being finished
    // before Trigger returns.
    void Edit(Command command, const QString& title, const DialogScript::Step& step, const QString& button = "ok")
    {
        script.ExpectDialog(title, [&](QDialog& dialog) {
            step(dialog);
            Click(dialog, button);
        });
        Trigger(command);
    }
};

class NetworkSetupScenario : public SetupScenario {
protected:
    void SetUp() override
    {
        const QString path = CreateDatabase("office", DatabaseKind::Network);
        // The supervisor's connection stays open for the whole test. It adds Ann before the
        // program starts, so that her name can be chosen at the login.
        supervisor.emplace(path, "Supervisor");
        ann = AddUser(*supervisor, "Ann");
        // Queued ahead of Start, which brings up the login while it opens the database.
        script.ExpectDialog("Database Login", [](QDialog& dialog) {
            Choose(dialog, "userName", "Ann");
            Click(dialog, "ok");
        });
        ASSERT_TRUE(Start({"-x" + path}));
    }

    // Optional because the path that the connection needs is not known until SetUp has created the
    // database.
    std::optional<TestDatabase> supervisor;
    int ann = 0;
};

} // namespace

TEST_F(SetupScenario, PreferencesTakeEffectAtOnceAndSurviveARestart)
{
    View& list = OpenView(ViewType::GlobalList);
    // Gives the list some text to draw, so that a new font changes its picture.
    AddEntry(CurrentDatabase(), EntryType::Note, "A line to look at");
    Settle();
    const QImage before = list.Window().grab().toImage();

    Edit(Command::Preferences, "Preferences", [&](QDialog& dialog) {
        TurnTo(dialog, "Date");
        Click(dialog, "monday");
        TurnTo(dialog, "Alarm Settings");
        Type(dialog, "snooze", "12");
        // Not a number, so the interval reads back as 1 below.
        Type(dialog, "repeat", "often");
        TurnTo(dialog, "Business Hours");
        // A start at 7pm is not accepted; the day still starts at 8am after the restart.
        Type(dialog, "dayStart", "7pm");
        TurnTo(dialog, "Miscellaneous");
        Click(dialog, "findConflicts");
        TurnTo(dialog, "Screen Fonts");
        script.ExpectDialog("All Other Views", [](QDialog& fonts) {
            // The chosen font is light and italic but reads back bold and upright below: family
            // and size are what the choice contributes, as the name shown beside the button
            // suggests.
            static_cast<QFontDialog&>(fonts).setCurrentFont(QFont("Liberation Serif", 18, QFont::Light, true));
            fonts.accept();
        });
        Click(dialog, "otherViews");
        EXPECT_EQ(TextOf(dialog, "otherViewsName"), "Liberation Serif, 18 Point");
        TurnTo(dialog, "Button Bar");
        // Switches off a button that the ribbon showed, which clears the first place in its
        // layout.
        Click(dialog, "command864");
    });
    // Compared before the restart, to show that OK alone changes the open view; the checks after
    // it cover what was stored.
    EXPECT_NE(list.Window().grab().toImage(), before);
    EXPECT_FALSE(Frame().Ribbon().GetLayout()[0]);

    Restart();
    EXPECT_EQ(Preferences().GetFirstDayOfWeek(), Weekday::Monday);
    // AutoSnoozing is on at first, and follows the snooze interval.
    EXPECT_EQ(Preferences().GetAutoSnoozeInterval(), 12);
    EXPECT_EQ(Preferences().GetAudioRepeatInterval(), 1);
    EXPECT_EQ(Preferences().GetBusinessDayStart(), 8 * MinutesPerHour);
    EXPECT_TRUE(Preferences().GetOtherViewsFont().bold());
    EXPECT_FALSE(Preferences().GetOtherViewsFont().italic());
    EXPECT_FALSE(CurrentDatabase().Users().Options().findConflicts);
    EXPECT_FALSE(Frame().Ribbon().GetLayout()[0]);
}

TEST_F(SetupScenario, TheWeekAFontAndANewHolidayShowInAnOpenMonth)
{
    constexpr PackedDateTime Monday{2026, 3, 2, NoTime};
    constexpr PackedDateTime FeastDay{2026, 3, 20, NoTime};
    // Puts a line into Monday's cell, so there is something whose height can be measured.
    AddSchedule(CurrentDatabase(), "Stand-up", Monday.WithMinute(9 * MinutesPerHour));
    Frame().resize(1280, 720);
    auto& month = dynamic_cast<OXMonthlyView&>(OpenView(ViewType::MonthlyPlanner));
    month.Window().showMaximized();
    Settle();
    // The cell number modulo seven is the column: a Monday stands in column 1 when weeks begin on
    // Sunday and in column 0 when they begin on Monday.
    const auto column = [&](PackedDateTime day) { return *month.Grid().CellOfDate(day) % DaysPerWeek; };
    const auto lineHeight = [&] {
        return month.MonthPane().ItemAt({*month.Grid().CellOfDate(Monday), 0})->rect.height();
    };
    ASSERT_EQ(column(Monday), 1);
    const int heightBefore = lineHeight();

    Edit(Command::Preferences, "Preferences", [&](QDialog& dialog) {
        Click(dialog, "monday");
        TurnTo(dialog, "Screen Fonts");
        script.ExpectDialog("Monthly View", [](QDialog& fonts) {
            static_cast<QFontDialog&>(fonts).setCurrentFont(QFont("Liberation Serif", 20));
            fonts.accept();
        });
        Click(dialog, "monthly");
    });
    // No restart and no new view lie between the dialog and these checks, so the open month itself
    // must have followed.
    EXPECT_EQ(column(Monday), 0);
    EXPECT_GT(lineHeight(), heightBefore);

    Settle();
    // Taken after the week and the font have changed, so that the holiday is the one setting that
    // can make the next picture differ.
    const QImage withoutFeast = month.MonthPane().grab().toImage();
    // Fills in the holiday but leaves its dialog open; the caller presses OK.
    const auto addFeast = [&](QDialog& holiday) {
        Type(holiday, "name", "Spring Feast");
        script.ExpectDialog("Add Holiday Date", [](QDialog& date) {
            Type(date, "date", "3/20/2026");
            Click(date, "ok");
        });
        Click(holiday, "newDate");
    };
    Edit(Command::SetupHolidays, "Setup Holidays", [&](QDialog& dialog) {
        Click(dialog, "holidays");
        script.ExpectDialog("Add Holiday", [&](QDialog& holiday) {
            addFeast(holiday);
            Click(holiday, "ok");
        });
        Click(dialog, "add");
    });
    // Separates a holiday that was not stored from one that is stored but not drawn.
    ASSERT_TRUE(CurrentDatabase().Holidays().HolidayOn(FeastDay));
    Settle();
    EXPECT_NE(month.MonthPane().grab().toImage(), withoutFeast);
    SavePicture(month.Window(), "setup-month-after-preferences");
}

TEST_F(SetupScenario, ANewTextFieldFontShowsInOpenNotes)
{
    const EntryId note = AddEntry(CurrentDatabase(), EntryType::Note, "Remember the milk\nand the bread");
    auto& notebook = dynamic_cast<OXListView&>(OpenView(ViewType::Notebook));
    Trigger(Command::GrowShrinkText);
    OpenEntry(note);
    // The dialog is taken from the front of the list below, so there has to be exactly one.
    ASSERT_EQ(EntryDialogs().All().size(), 1U);
    QWidget& dialog = EntryDialogs().All().front()->Window();
    auto& dialogNote = Find<OXTextEditor>(dialog, "note");
    OXTextEditor& areaNote = notebook.TextArea().Editor();
    // The focus goes to the preferences and back, whatever they change.
    Edit(
        Command::Preferences, "Preferences", [](QDialog&) {}, "cancel");
    Settle();
    // Pictures of hidden editors would prove nothing about what the user sees.
    ASSERT_TRUE(dialogNote.isVisible() && areaNote.isVisible());
    const QImage dialogBefore = dialogNote.grab().toImage();
    const QImage areaBefore = areaNote.grab().toImage();

    Edit(Command::Preferences, "Preferences", [&](QDialog& preferences) {
        TurnTo(preferences, "Screen Fonts");
        script.ExpectDialog("Text Field", [](QDialog& fonts) {
            static_cast<QFontDialog&>(fonts).setCurrentFont(QFont("Liberation Serif", 24));
            fonts.accept();
        });
        Click(preferences, "textField");
    });
    Settle();
    EXPECT_NE(dialogNote.grab().toImage(), dialogBefore);
    EXPECT_NE(areaNote.grab().toImage(), areaBefore);
    // The font is a matter of display, so the text and its line break must come through unchanged.
    EXPECT_EQ(dialogNote.Text(), "Remember the milk\nand the bread");
    SavePicture(dialog, "setup-note-font-in-entry-dialog");
    Click(dialog, "cancel");
}

TEST_F(SetupScenario, BusinessHoursPickedOnTheClockKeepTheirStartBeforeTheirEnd)
{
    // The Down key in a time field opens the clock. The picker's answer is queued first and refers
    // to this call's arguments, which are still alive because the key press handles the whole
    // dialog.
    const auto pick = [&](QDialog& dialog, const QString& edit, const QString& time) {
        script.ExpectDialog("Time", [&](QDialog& picker) {
            QTest::keyClicks(picker.focusWidget(), time);
            Click(picker, "ok");
        });
        Find(dialog, edit).setFocus();
        QTest::keyClick(&Find(dialog, edit), Qt::Key_Down);
    };
    Edit(Command::Preferences, "Preferences", [&](QDialog& dialog) {
        TurnTo(dialog, "Business Hours");
        pick(dialog, "dayStart", "7pm");
        // The field shows the picked time, 19 * 60 = 1140 minutes, as long as the page stays open.
        EXPECT_EQ(TextOf(dialog, "dayStart"), FormatTimeOfDay(19 * MinutesPerHour));
        // Leaving the page is what checks the hours: 7pm does not come before the end of the day,
        // so the field is back at 8am on return.
        Choose(dialog, "pageList", "Date");
        Choose(dialog, "pageList", "Business Hours");
        EXPECT_EQ(TextOf(dialog, "dayStart"), FormatTimeOfDay(8 * MinutesPerHour));

        // With the end moved to 6pm first, the 7am start is valid, and the two are stored as 1080
        // and 420 minutes.
        pick(dialog, "dayEnd", "6pm");
        pick(dialog, "dayStart", "7am");
    });
    Restart();
    EXPECT_EQ(Preferences().GetBusinessDayStart(), 7 * MinutesPerHour);
    EXPECT_EQ(Preferences().GetBusinessDayEnd(), 18 * MinutesPerHour);
}

TEST_F(SetupScenario, DialerSettingsAreStoredAndCancelKeepsOnlyTheDdePage)
{
    // The port is chosen by its device.
    const QString modem = TestPath("usb-modem");
    // Ties Com3 to a device, so that the list offers the device's path while the setting stored
    // below is still DialMethod::Com3.
    ASSERT_OK(ProfileFile::System().WriteString("Serial Ports", "Com3", modem));
    Edit(Command::SetupTelephone, "Setup Dialer", [&](QDialog& dialog) {
        TurnTo(dialog, "Local Area Code");
        // One digit too many: three are kept, giving "206".
        Type(dialog, "areaCode", "2065");
        TurnTo(dialog, "Modem Settings");
        const auto& method = Find<QComboBox>(dialog, "method");
        for (int index = 0; index < method.count(); ++index)
            EXPECT_FALSE(method.itemText(index).startsWith("Com")) << method.itemText(index).toStdString();
        Choose(dialog, "method", modem);
        Choose(dialog, "baudRate", "9600");
        // Undoes the 9600 chosen just before, so 1200 is stored. The wait typed after it reads
        // back as 2, not 1.
        Click(dialog, "factory");
        Type(dialog, "wait", "1 second");
        TurnTo(dialog, "Dial Codes");
        Type(dialog, "description", "Outside");
        Type(dialog, "code", "9,");
        Click(dialog, "useAsDefault");
        // The list already shows the new description while the dialog is open; the other three
        // codes are untouched.
        EXPECT_EQ(LinesOf(dialog, "dialCodes"), (QStringList{"Outside", "Unused", "Unused", "Unused"}));
        TurnTo(dialog, "Call Status");
        // The fields count from 1 and the table from 0, so status8 is read back as name 7.
        Type(dialog, "status8", "Wrong Planet");
    });
    const auto changeMore = [](QDialog& dialog) {
        TurnTo(dialog, "DDE Dialing");
        // The fields of the two groups line up.
        const auto left = [&](const char* name) { return Find(dialog, name).mapTo(&dialog, QPoint()).x(); };
        EXPECT_EQ(left("Server"), left("VoiceMailDivertDest"));
        // This switch survives the cancel, unlike the call status changed after it, which must
        // still read "Wrong Planet".
        Click(dialog, "Launch");
        Choose(dialog, "pageList", "Call Status");
        Type(dialog, "status8", "Dropped");
    };
    Edit(Command::SetupTelephone, "Setup Dialer", changeMore, "cancel");

    EXPECT_EQ(Preferences().GetLocalAreaCode(), "206");
    EXPECT_EQ(Preferences().GetDialMethod(), DialMethod::Com3);
    EXPECT_EQ(Preferences().GetModemSettings().baudRate, 1200);
    EXPECT_EQ(Preferences().GetModemSettings().waitForTone, 2);
    EXPECT_EQ(DialCodeByNumber(CurrentDatabase(), Preferences().GetDefaultDialCode()).code, "9,");
    EXPECT_EQ(CurrentDatabase().CallStatuses().GetName(7), "Wrong Planet");
    EXPECT_EQ(ReadSettingString("DDE Dialer", "Launch"), "1");
}

TEST_F(SetupScenario, ADatabasePasswordIsVerifiedNeedsTheOldOneAndHoldsAfterARename)
{
    Edit(Command::SetupDatabase, "Database Options", [&](QDialog& dialog) {
        Type(dialog, "new", "Sesame");
        // The mismatch is reported and leaves the dialog open, so both fields are typed again for
        // the OK that Edit presses.
        Type(dialog, "verify", "other");
        script.ExpectMessage("Password verification failed.");
        Click(dialog, "ok");
        Type(dialog, "new", "Sesame");
        // Differs from the new password in its capital and is accepted: a database password
        // ignores case, as the login with "SESAME" below shows too.
        Type(dialog, "verify", "sesame");
        TurnTo(dialog, "Quarter Start");
        Choose(dialog, "month", "April");
    });
    EXPECT_EQ(CurrentDatabase().Settings().GetQuarterStart().month, 4);

    const auto changeOldAfterwards = [](QDialog& dialog) {
        Type(dialog, "old", "sesame");
        Type(dialog, "new", "stolen");
        Type(dialog, "verify", "stolen");
        // The right old password is replaced by a wrong one after the new one has been typed. OK
        // has to judge the fields as they stand then, not an earlier success.
        Type(dialog, "old", "guess");
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
    };
    Edit(Command::SetupDatabase, "Database Options", changeOldAfterwards, "cancel");

    script.ExpectDialog("Rename Database", [](QDialog& dialog) {
        Type(dialog, "name", "vault");
        Click(dialog, "ok");
    });
    Trigger(Command::RenameDatabase);
    // The renamed database opens at the next start, and only with the password set above.
    script.ExpectDialog("Database Password", [](QDialog& dialog) {
        Type(dialog, "password", "SESAME");
        Click(dialog, "ok");
    });
    // Both the rename and the password prompt are queued or done by now, because the restart opens
    // the database straight away.
    Restart();
    EXPECT_EQ(CurrentDatabase().Name(), "vault");
    EXPECT_TRUE(CurrentDatabase().Settings().CheckPassword("sesame"));

    // Clearing it takes the old password first.
    Edit(Command::SetupDatabase, "Database Options", [](QDialog& dialog) {
        // The button stays disabled until the old password has been entered and the focus has left
        // its field, hence the setFocus before the click.
        EXPECT_FALSE(Find(dialog, "clearPassword").isEnabled());
        Type(dialog, "old", "sesame");
        Find(dialog, "new").setFocus();
        Click(dialog, "clearPassword");
    });
    EXPECT_FALSE(CurrentDatabase().Settings().HasPassword());
}

TEST_F(SetupScenario, RenamedExpenseTypesAndCallStatusesShowInOpenEntryDialogs)
{
    Trigger(Command::NewExpense);
    Trigger(Command::NewPhoneCall);
    // Searches the open entry dialogs for a list of that name. If none has it, the text returned
    // matches no expected value and explains the failure.
    const auto choiceText = [](const QString& name, int index) {
        for (EntryDialog* dialog : EntryDialogs().All()) {
            if (const auto* combo = dialog->Window().findChild<QComboBox*>(name))
                return combo->itemText(index);
        }
        return QString("no open entry dialog has " + name);
    };
    // type16 is index 15 in the open dialog's list, and status8 is index 7.
    Edit(Command::SetupExpenseTypes, "Expense Types", [](QDialog& dialog) { Type(dialog, "type16", "Postage"); });
    Edit(Command::SetupTelephone, "Setup Dialer", [](QDialog& dialog) {
        Choose(dialog, "pageList", "Call Status");
        Type(dialog, "status8", "Wrong Planet");
    });
    EXPECT_EQ(choiceText("expenseType", 15), "Postage");
    EXPECT_EQ(choiceText("status", 7), "Wrong Planet");
    // A copy, since cancelling a dialog takes it off the list that the loop would otherwise be
    // walking.
    const std::vector<EntryDialog*> open = EntryDialogs().All();
    for (EntryDialog* dialog : open)
        Click(dialog->Window(), "cancel");
    EXPECT_TRUE(EntryDialogs().All().empty());
}

TEST_F(SetupScenario, LabelsExpenseTypesAndHolidaysAreStoredByOk)
{
    Edit(Command::SetupCustomFields, "Custom Field Labels", [](QDialog& dialog) {
        Type(dialog, "field1", "Room");
        auto& tabs = Find<TabStrip>(dialog, "tabs");
        // Goes to the fourth tab, whose labels are read back as those of messages; field1 was
        // typed on the first tab, which belongs to schedules.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(3).center());
        Type(dialog, "field12", "A very long label");
        SavePicture(dialog, "setup-custom-fields");
    });
    EXPECT_EQ(CurrentDatabase().CustomLabels().GetLabel(EntryType::Schedule, 0), "Room");
    // Cut to twelve characters, the last of them a blank.
    EXPECT_EQ(CurrentDatabase().CustomLabels().GetLabel(EntryType::Message, 11), "A very long ");

    Edit(Command::SetupExpenseTypes, "Expense Types", [](QDialog& dialog) {
        Type(dialog, "type16", "Postage");
        SavePicture(dialog, "setup-expense-types");
    });
    EXPECT_EQ(CurrentDatabase().ExpenseTypes().GetName(15), "Postage");

    const auto addHoliday = [&](QDialog& holiday) {
        Type(holiday, "name", "Leap Feast");
        script.ExpectDialog("Add Holiday Date", [](QDialog& date) {
            Type(date, "date", "2/29/2028");
            // Stores the date and proposes the same day a year on. 2029 has no 29 February, so OK
            // adds the 28th.
            Click(date, "addAnother");
            Click(date, "ok");
        });
        Click(holiday, "newDate");
        SavePicture(holiday, "setup-holiday");
        // Keeps the first holiday and empties the dialog for another. The same name is then
        // refused, and the cancel drops just this second one.
        Click(holiday, "addAnother");
        Type(holiday, "name", "Leap Feast");
        script.ExpectMessage("Duplicate name");
        Click(holiday, "ok");
        Click(holiday, "cancel");
    };
    Edit(Command::SetupHolidays, "Setup Holidays", [&](QDialog& dialog) {
        SavePicture(dialog, "setup-holidays");
        script.ExpectDialog("Modify Country", [](QDialog& country) {
            SavePicture(country, "setup-country");
            Click(country, "ok");
        });
        Click(dialog, "modify");
        // Answering No keeps the country, so this click must leave nothing to store.
        script.ExpectMessage("Delete Australia and holidays specific to Australia?", Answer::No);
        Click(dialog, "delete");
        Click(dialog, "holidays");
        script.ExpectDialog("Add Holiday", addHoliday);
        Click(dialog, "add");
        // Cancelling with changes pending asks first. No returns to the dialog, and the OK from
        // Edit then stores the holiday.
        script.ExpectMessage("Cancel anyway?", Answer::No);
        Click(dialog, "cancel");
    });
    // Looks the feast up by its second date, and expects to find both dates under the one holiday.
    const Holiday* feast = CurrentDatabase().Holidays().HolidayOn({2029, 2, 28});
    ASSERT_TRUE(feast);
    EXPECT_THAT(feast->dates, testing::ElementsAre(PackedDateTime(2028, 2, 29), PackedDateTime(2029, 2, 28)));
}

TEST_F(SetupScenario, ASaveThatFailsKeepsTheDialogOpenUntilItSucceeds)
{
    // Makes one save fail and then lets the caller go on. The inner block matters: its end opens
    // the directory again before Edit presses OK a second time.
    const auto refusedOnce = [&](QDialog& dialog) {
        {
            const UnwritableDirectory shut(CurrentDatabase().Directory());
            script.ExpectMessage("could not be saved");
            Click(dialog, "ok");
        }
        // A dialog that closed here would have lost the user's input.
        EXPECT_TRUE(dialog.isVisible());
    };
    Edit(Command::SetupCustomFields, "Custom Field Labels", [&](QDialog& dialog) {
        Type(dialog, "field1", "Room");
        refusedOnce(dialog);
    });
    EXPECT_EQ(CurrentDatabase().CustomLabels().GetLabel(EntryType::Schedule, 0), "Room");

    Edit(Command::SetupDatabase, "Database Options", [&](QDialog& dialog) {
        TurnTo(dialog, "Quarter Start");
        Choose(dialog, "month", "July");
        refusedOnce(dialog);
    });
    EXPECT_EQ(CurrentDatabase().Settings().GetQuarterStart().month, 7);
}

TEST_F(SetupScenario, SavedViewsComeBackUntilTheStartupScreenIsChosen)
{
    OpenView(ViewType::GlobalList);
    Edit(
        Command::SaveViewSettings, "Save Settings", [](QDialog& dialog) { SavePicture(dialog, "save-settings"); },
        "yes");
    // The defaults of a view kind are kept in a settings section that bears its name.
    EXPECT_TRUE(OXInitFile().SelectSection("Global List"));

    Edit(Command::SetupStartupScreen, "Startup Screen", [](QDialog& dialog) {
        Click(dialog, "saveCurrent");
        // A toggle: this click turns the minimized start on, and the one after the restart turns
        // it off.
        Click(dialog, "startMinimized");
        SavePicture(dialog, "setup-startup");
    });
    Restart();
    EXPECT_EQ(ActiveViewType(), ViewType::GlobalList);
    EXPECT_TRUE(Frame().windowState().testFlag(Qt::WindowMinimized));
    Edit(Command::SetupStartupScreen, "Startup Screen", [](QDialog& dialog) {
        // Takes the place of saveCurrent, so the next start brings back no view although the
        // settings of the Global List were saved.
        Click(dialog, "useScreen");
        Click(dialog, "startMinimized");
    });
    Restart();
    EXPECT_EQ(ActiveViewType(), ViewType::None);
    EXPECT_FALSE(Frame().windowState().testFlag(Qt::WindowMinimized));
}

TEST_F(SetupScenario, SavedSettingsAreWhatTheNextViewOfTheKindStartsWith)
{
    OpenView(ViewType::MonthlyPlanner);
    Trigger(Command::MonthFiveColumns);
    Edit(
        Command::SaveViewSettings, "Save Settings",
        [](QDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, "question"), "Save current settings as default for Monthly Planner?");
        },
        "yes");
    // The planner has to be closed, because the defaults apply to a newly opened view.
    Trigger(Command::CloseAll);
    EXPECT_EQ(dynamic_cast<OXMonthlyView&>(OpenView(ViewType::MonthlyPlanner)).Grid().Columns(), 5);

    // "No" keeps the defaults as they were.
    Trigger(Command::MonthSevenColumns);
    Edit(
        Command::SaveViewSettings, "Save Settings", [](QDialog&) {}, "no");
    Trigger(Command::CloseAll);
    EXPECT_EQ(dynamic_cast<OXMonthlyView&>(OpenView(ViewType::MonthlyPlanner)).Grid().Columns(), 5);
}

TEST_F(NetworkSetupScenario, AnOrdinaryUserReachesOnlyTheirOwnSettings)
{
    Edit(Command::SetupDatabase, "Database Options", [](QDialog& dialog) {
        // Comparing the whole list shows that the pages about the database itself are missing, not
        // just that this one is there.
        EXPECT_EQ(LinesOf(dialog, "pageList"), QStringList("User Security"));
        TurnTo(dialog, "User Security");
        Click(dialog, "viewable");
    });
    EXPECT_EQ(CurrentDatabase().Users().Record().GetDefaultRights(), DefaultRights::ViewableByEveryone);

    // What the supervisor stores while the dialog is open is not overwritten by OK.
    Edit(Command::SetupTelephone, "Setup Dialer", [&](QDialog& dialog) {
        EXPECT_FALSE(LinesOf(dialog, "pageList").contains("Call Status"));
        Choose(dialog, "pageList", "Dial Codes");
        // Ann can look at the shared dial codes but not edit them, which is why the supervisor's
        // connection makes the change below.
        EXPECT_FALSE(Find(dialog, "code").isEnabled());
        // Stored while Ann's dialog still shows the old codes. The OK that follows must not write
        // those back.
        EXPECT_OK(ChangeTable(DialCodeTable(*supervisor, DialCodeScope::Shared), [](DialCodeTable& codes) {
            codes.Set(0, {"Office", "0"});
        }));
    });
    // Dial codes are numbered from 1, so number 1 is the entry set at index 0.
    EXPECT_EQ(DialCodeByNumber(*supervisor, 1).name, "Office");

    // A second session as Ann locks her user record, which the preferences need. The lock lasts to
    // the end of the test, so the command ends in the message and opens no dialog.
    TestDatabase elsewhere(CurrentDatabase().Path(), "Ann");
    UserRecord held(elsewhere);
    ASSERT_OK(held.Lock());
    script.ExpectMessage("Another user's activity");
    Trigger(Command::Preferences);
}

TEST_F(NetworkSetupScenario, AUsersNewPasswordIsVerifiedWithItsCapitalsAsTheLoginChecksIt)
{
    Edit(Command::SetupDatabase, "Database Options", [&](QDialog& dialog) {
        Type(dialog, "new", "Abc");
        // Differs just in the capital. That is enough to be refused here, whereas a database
        // password would accept it.
        Type(dialog, "verify", "abc");
        script.ExpectMessage("Password verification failed.");
        Click(dialog, "ok");
        ASSERT_TRUE(dialog.isVisible());
        Type(dialog, "new", "Abc");
        Type(dialog, "verify", "Abc");
    });
    // Read through the supervisor's connection, so the check sees what was stored and not what
    // Ann's program holds in memory.
    UserRecord stored(*supervisor, ann);
    ASSERT_OK(stored.Load());
    EXPECT_TRUE(stored.CheckPassword("Abc"));
    EXPECT_FALSE(stored.CheckPassword("abc"));
}

TEST_F(NetworkSetupScenario, TheDatabaseManagerReachesTheManagersPages)
{
    // Ann is made manager from outside while she is logged in; logging in again below is what
    // brings up the demand for a password.
    ASSERT_OK(ChangeTable(DatabaseSettings(*supervisor),
                          [&](DatabaseSettings& settings) { EXPECT_OK(settings.SetManager(ann)); }));
    // Ann had no password; as a manager she must choose one before she manages anything.
    script.ExpectDialog("Database Login", [this](QDialog& dialog) {
        Choose(dialog, "userName", "Ann");
        // Queued inside the login step because the dialog appears when OK is clicked there, before
        // the login itself has finished.
        script.ExpectDialog("Manager Password", [](QDialog& first) {
            SavePicture(first, "manager-password");
            Type(first, "newPassword", "Ann1");
            Type(first, "newPasswordVerify", "Ann1");
            Click(first, "ok");
        });
        Click(dialog, "ok");
    });
    // Opens the same database again, which asks for the user anew.
    ASSERT_OK(App().OpenDatabase(CurrentDatabase().Path()));
    EXPECT_TRUE(CurrentDatabase().Users().HasPassword(ann));
    Edit(Command::SetupDatabase, "Database Options", [](QDialog& dialog) {
        // Two pages more than an ordinary user gets.
        EXPECT_EQ(LinesOf(dialog, "pageList"), QStringList({"User Security", "Database Security", "Quarter Start"}));
        // A manager's password can be changed, never cleared.
        EXPECT_FALSE(Find(dialog, "clearPassword").isVisible());
    });
}

TEST_F(NetworkSetupScenario, TheGuestSetsNoPassword)
{
    script.ExpectDialog("Database Login", [](QDialog& dialog) {
        Choose(dialog, "userName", "Guest");
        Click(dialog, "ok");
    });
    ASSERT_OK(App().OpenDatabase(CurrentDatabase().Path()));
    Edit(Command::SetupDatabase, "Database Options", [](QDialog& dialog) {
        EXPECT_EQ(LinesOf(dialog, "pageList"), QStringList("User Security"));
        // The page is there for the guest, but its password fields do not take input.
        for (const char* edit : {"old", "new", "verify"})
            EXPECT_FALSE(Find(dialog, edit).isEnabled()) << edit;
    });
}

TEST_F(NetworkSetupScenario, HidingTheUsersOwnNameShowsInAnOpenPlanner)
{
    AddEntry(CurrentDatabase(), EntryType::Schedule, "Review", [](EntryRecord& record) {
        // Lies on the day the tests treat as today, so the daily planner shows it when it opens.
        record.entryDate = TestNow.WithMinute(10 * MinutesPerHour);
        record.duration = DurationWord::OfMinutes(MinutesPerHour);
        record.assignees = CurrentDatabase().Users().Record().OwnAssignee();
    });
    View& planner = OpenView(ViewType::DailyPlanner);
    Settle();
    // Collects the Who text of the entries in the planner's panes. Items without an entry are
    // skipped, so the result has one text per entry shown.
    const auto whoTexts = [&] {
        QStringList texts;
        for (OXViewPane* pane : planner.Window().findChildren<OXViewPane*>()) {
            for (const OXCellLoc& row : pane->Rows()) {
                for (const OXEntryLoc& item : row.items) {
                    if (item.HasEntry())
                        texts << item.texts.ReadString(FieldCode::Who);
                }
            }
        }
        return texts;
    };
    // One entry with no name: an entry assigned to the user alone shows nobody until the setting
    // below is switched on.
    EXPECT_THAT(whoTexts(), testing::ElementsAre(""));
    Edit(Command::Preferences, "Preferences", [](QDialog& dialog) {
        TurnTo(dialog, "Miscellaneous");
        Click(dialog, "displayOwnName");
    });
    const QStringList shown = whoTexts();
    // Has to hold before front() is called, which an empty list does not allow.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().startsWith("(A")) << qPrintable(shown.front());
}

TEST_F(NetworkSetupScenario, AProxyForTheSupervisorReachesNoSecurityPage)
{
    // The grant is written into the supervisor's own record, naming Ann as a permitted proxy;
    // without it the login below would not be accepted.
    ASSERT_OK(ChangeTable(UserRecord(*supervisor),
                          [&](UserRecord& user) { EXPECT_OK(user.SetProxyGrants(WhoCatBitSet::OfUser(ann))); }));
    ASSERT_OK(CurrentDatabase().Users().ProxyLogin("Supervisor"));
    // Working as the supervisor lends the supervisor's entries, not the power over the database and its users.
    script.ExpectMessage("Function not available to proxy.");
    // No dialog is queued, so the command has to stop at the message.
    Trigger(Command::SetupDatabase);
}

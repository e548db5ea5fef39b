#include "controls/tabs/TabStrip.h"
#include "engine/settings/OXInitFile.h"
#include "engine/tables/DatabaseSettings.h"
#include "engine/tables/DialCodeTable.h"
#include "engine/tables/KVCustomLabels.h"
#include "engine/tables/NameTable.h"
#include "engine/tables/OXHolidayList.h"
#include "support/TestUsers.h"
#include "support/app/AppTest.h"
#include "ui/KVPreferences.h"
#include "viewkit/ribbon/OXMainRibbon.h"

#include <QFontDialog>
#include <QListWidget>
#include <QTest>

namespace {

QStringList LinesOf(QWidget& dialog, const QString& name)
{
    QStringList lines;
    for (const QListWidgetItem* item : Find<QListWidget>(dialog, name).findItems({}, Qt::MatchContains))
        lines << item->text();
    return lines;
}

void TurnTo(QWidget& dialog, const QString& page)
{
    Choose(dialog, "pageList", page);
    SavePicture(dialog, "setup-" + page.toLower().replace(' ', '-'));
}

class SetupScenario : public AppTest {
protected:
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
        supervisor.emplace(path, "Supervisor");
        ann = AddUser(*supervisor, "Ann");
        script.ExpectDialog("Database Login", [](QDialog& dialog) {
            Choose(dialog, "userName", "Ann");
            Click(dialog, "ok");
        });
        ASSERT_TRUE(Start({"-x" + path}));
    }

    std::optional<TestDatabase> supervisor;
    int ann = 0;
};

} // namespace

TEST_F(SetupScenario, PreferencesTakeEffectAtOnceAndSurviveARestart)
{
    View& list = OpenView(ViewType::GlobalList);
    AddEntry(Database(), EntryType::Note, "A line to look at");
    Settle();
    const QImage before = list.Window().grab().toImage();

    Edit(Command::Preferences, "Preferences", [&](QDialog& dialog) {
        TurnTo(dialog, "Date");
        Click(dialog, "monday");
        TurnTo(dialog, "Alarm Settings");
        Type(dialog, "snooze", "12");
        Type(dialog, "repeat", "often");
        TurnTo(dialog, "Business Hours");
        Type(dialog, "dayStart", "7pm");
        TurnTo(dialog, "Miscellaneous");
        Click(dialog, "findConflicts");
        TurnTo(dialog, "Screen Fonts");
        script.ExpectDialog("All Other Views", [](QDialog& fonts) {
            static_cast<QFontDialog&>(fonts).setCurrentFont(QFont("Liberation Serif", 18));
            fonts.accept();
        });
        Click(dialog, "otherViews");
        EXPECT_EQ(TextOf(dialog, "otherViewsName"), "Liberation Serif, 18 Point");
        TurnTo(dialog, "Button Bar");
        Click(dialog, "command864");
    });
    EXPECT_NE(list.Window().grab().toImage(), before);
    EXPECT_FALSE(Frame().Ribbon().GetLayout()[0]);

    Restart();
    EXPECT_EQ(Preferences().GetFirstDayOfWeek(), Weekday::Monday);
    // AutoSnoozing is on at first, and follows the snooze interval.
    EXPECT_EQ(Preferences().GetAutoSnoozeInterval(), 12);
    EXPECT_EQ(Preferences().GetAudioRepeatInterval(), 1);
    EXPECT_EQ(Preferences().GetBusinessDayStart(), 8 * MinutesPerHour);
    EXPECT_TRUE(Preferences().GetOtherViewsFont().bold());
    EXPECT_FALSE(Database().Users().Options().findConflicts);
    EXPECT_FALSE(Frame().Ribbon().GetLayout()[0]);
}

TEST_F(SetupScenario, DialerSettingsAreStoredAndCancelKeepsOnlyTheDdePage)
{
    Edit(Command::SetupTelephone, "Setup Dialer", [](QDialog& dialog) {
        TurnTo(dialog, "Local Area Code");
        Type(dialog, "areaCode", "2065");
        TurnTo(dialog, "Modem Settings");
        Choose(dialog, "method", "Com3");
        Choose(dialog, "baudRate", "9600");
        Click(dialog, "factory");
        Type(dialog, "wait", "1 second");
        TurnTo(dialog, "Dial Codes");
        Type(dialog, "description", "Outside");
        Type(dialog, "code", "9,");
        Click(dialog, "useAsDefault");
        EXPECT_EQ(LinesOf(dialog, "dialCodes"), (QStringList{"Outside", "Unused", "Unused", "Unused"}));
        TurnTo(dialog, "Call Status");
        Type(dialog, "status8", "Wrong Planet");
    });
    const auto changeMore = [](QDialog& dialog) {
        TurnTo(dialog, "DDE Dialing");
        Click(dialog, "Launch");
        Choose(dialog, "pageList", "Call Status");
        Type(dialog, "status8", "Dropped");
    };
    Edit(Command::SetupTelephone, "Setup Dialer", changeMore, "cancel");

    EXPECT_EQ(Preferences().GetLocalAreaCode(), "206");
    EXPECT_EQ(Preferences().GetDialMethod(), DialMethod::Com3);
    EXPECT_EQ(Preferences().GetModemSettings().baudRate, 1200);
    EXPECT_EQ(Preferences().GetModemSettings().waitForTone, 2);
    EXPECT_EQ(DialCodeByNumber(Database(), Preferences().GetDefaultDialCode()).code, "9,");
    EXPECT_EQ(Database().CallStatuses().GetName(7), "Wrong Planet");
    EXPECT_EQ(ReadSettingString("DDE Dialer", "Launch"), "1");
}

TEST_F(SetupScenario, ADatabasePasswordIsVerifiedNeedsTheOldOneAndHoldsAfterARename)
{
    Edit(Command::SetupDatabase, "Database Options", [&](QDialog& dialog) {
        Type(dialog, "new", "Sesame");
        Type(dialog, "verify", "other");
        script.ExpectMessage("Password verification failed.");
        Click(dialog, "ok");
        Type(dialog, "new", "Sesame");
        Type(dialog, "verify", "sesame");
        TurnTo(dialog, "Quarter Start");
        Choose(dialog, "month", "April");
    });
    EXPECT_EQ(Database().Settings().GetQuarterStart().month, 4);

    const auto changeOldAfterwards = [](QDialog& dialog) {
        Type(dialog, "old", "sesame");
        Type(dialog, "new", "stolen");
        Type(dialog, "verify", "stolen");
        Type(dialog, "old", "guess");
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
    };
    Edit(Command::SetupDatabase, "Database Options", changeOldAfterwards, "cancel");

    ASSERT_OK(Database().Rename(Database().Path() + "2"));
    EXPECT_TRUE(Database().Settings().HasPassword());
    EXPECT_TRUE(Database().Settings().CheckPassword("SESAME"));
}

TEST_F(SetupScenario, LabelsExpenseTypesAndHolidaysAreStoredByOk)
{
    Edit(Command::SetupCustomFields, "Custom Field Labels", [](QDialog& dialog) {
        Type(dialog, "field1", "Room");
        auto& tabs = Find<TabStrip>(dialog, "tabs");
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(3).center());
        Type(dialog, "field12", "A very long label");
        SavePicture(dialog, "setup-custom-fields");
    });
    EXPECT_EQ(Database().CustomLabels().GetLabel(EntryType::Schedule, 0), "Room");
    EXPECT_EQ(Database().CustomLabels().GetLabel(EntryType::Message, 11), "A very long ");

    Edit(Command::SetupExpenseTypes, "Expense Types", [](QDialog& dialog) {
        Type(dialog, "type16", "Postage");
        SavePicture(dialog, "setup-expense-types");
    });
    EXPECT_EQ(Database().ExpenseTypes().GetName(15), "Postage");

    const auto addHoliday = [&](QDialog& holiday) {
        Type(holiday, "name", "Leap Feast");
        script.ExpectDialog("Add Holiday Date", [](QDialog& date) {
            Type(date, "date", "2/29/2028");
            Click(date, "addAnother");
            Click(date, "ok");
        });
        Click(holiday, "newDate");
        SavePicture(holiday, "setup-holiday");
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
        Click(dialog, "holidays");
        script.ExpectDialog("Add Holiday", addHoliday);
        Click(dialog, "add");
        script.ExpectMessage("Cancel anyway?", Answer::No);
        Click(dialog, "cancel");
    });
    const Holiday* feast = Database().Holidays().HolidayOn({2029, 2, 28});
    ASSERT_TRUE(feast);
    EXPECT_THAT(feast->dates, testing::ElementsAre(PackedDateTime(2028, 2, 29), PackedDateTime(2029, 2, 28)));
}

TEST_F(SetupScenario, SavedViewsComeBackUntilTheStartupScreenIsChosen)
{
    OpenView(ViewType::GlobalList);
    Edit(
        Command::SaveViewSettings, "Save Settings", [](QDialog& dialog) { SavePicture(dialog, "save-settings"); },
        "yes");
    EXPECT_TRUE(OXInitFile().SelectSection("Global List"));

    Edit(Command::SetupStartupScreen, "Startup Screen", [](QDialog& dialog) {
        Click(dialog, "saveCurrent");
        SavePicture(dialog, "setup-startup");
    });
    Restart();
    EXPECT_EQ(ActiveViewType(), ViewType::GlobalList);
    Edit(Command::SetupStartupScreen, "Startup Screen", [](QDialog& dialog) { Click(dialog, "useScreen"); });
    Restart();
    EXPECT_EQ(ActiveViewType(), ViewType::None);
}

TEST_F(NetworkSetupScenario, AnOrdinaryUserReachesOnlyTheirOwnSettings)
{
    Edit(Command::SetupDatabase, "Database Options", [](QDialog& dialog) {
        EXPECT_EQ(LinesOf(dialog, "pageList"), QStringList("User Security"));
        TurnTo(dialog, "User Security");
        Click(dialog, "viewable");
    });
    EXPECT_EQ(Database().Users().Record().GetDefaultRights(), DefaultRights::ViewableByEveryone);

    // What the supervisor stores while the dialog is open is not overwritten by OK.
    Edit(Command::SetupTelephone, "Setup Dialer", [&](QDialog& dialog) {
        EXPECT_FALSE(LinesOf(dialog, "pageList").contains("Call Status"));
        Choose(dialog, "pageList", "Dial Codes");
        EXPECT_FALSE(Find(dialog, "code").isEnabled());
        EXPECT_OK(ChangeTable(DialCodeTable(*supervisor, DialCodeScope::Shared), [](DialCodeTable& codes) {
            codes.Set(0, {"Office", "0"});
        }));
    });
    EXPECT_EQ(DialCodeByNumber(*supervisor, 1).name, "Office");

    TestDatabase elsewhere(Database().Path(), "Ann");
    UserRecord held(elsewhere);
    ASSERT_OK(held.Lock());
    script.ExpectMessage("Another user's activity");
    Trigger(Command::Preferences);
}

TEST_F(NetworkSetupScenario, AProxyForTheSupervisorCannotReachUserSecurity)
{
    ASSERT_OK(ChangeTable(UserRecord(*supervisor),
                          [&](UserRecord& user) { EXPECT_OK(user.SetProxyGrants(WhoCatBitSet::OfUser(ann))); }));
    ASSERT_OK(Database().Users().ProxyLogin("Supervisor"));
    Edit(Command::SetupDatabase, "Database Options", [&](QDialog& dialog) {
        TurnTo(dialog, "Database Security");
        script.ExpectMessage("Function not available to proxy.");
        Choose(dialog, "pageList", "User Security");
        EXPECT_FALSE(Find(dialog, "whoCanSchedule").isVisible());
    });
}

/*
 * Builds the pages on which a user sets the calendar's week, alarms, working hours, fonts and
 * options. A page fills its controls from the stored values when it is constructed and writes them
 * back in Store(), so nothing is kept if Store() is not called. Most values go to the shared
 * KVPreferences; the option boxes go to the UserRecord that the caller passes in. Two pages can
 * work on that same record, so each changes just its own options in it. The functions at the end
 * hand the pages out as plain SetupPage pointers.
 */
#include "setup/preferences/PreferencePages.h"

#include "controls/edits/NumberEdits.h"
#include "controls/time/OXTimeEdit.h"
#include "engine/whocat/UserRecord.h"
#include "setup/PagedSetupDialog.h"
#include "setup/SetupControls.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"
#include "ui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int LongestInterval = 0xFFFF;
constexpr int SmallestFontSize = 6;
constexpr int LargestFontSize = 36;

class DatePage : public SetupPage {
public:
    DatePage()
    {
        // m_monday already exists here, because member initializers run before the constructor's
        // body. A stored first day other than Monday shows as Sunday, and Store() then writes
        // Sunday.
        QRadioButton* sunday = CreateRadioButton("sunday", "Sun - Sat", !m_monday->isChecked());
        SetContent(Column({Group("Week", Column({sunday, m_monday}))}));
    }

    Result Store() override
    {
        Preferences().SetFirstDayOfWeek(m_monday->isChecked() ? Weekday::Monday : Weekday::Sunday);
        return Result::Ok;
    }

private:
    QRadioButton* m_monday =
        CreateRadioButton("monday", "Mon - Sun", Preferences().GetFirstDayOfWeek() == Weekday::Monday);
};

class AlarmPage : public SetupPage {
public:
    AlarmPage()
    {
        m_snooze->setText(QString::number(Preferences().GetAlarmSnoozeInterval()));
        m_repeat->setText(QString::number(Preferences().GetAudioRepeatInterval()));
        QFormLayout* form = Form({{"&Snooze Interval:", Row({m_snooze, CreateLabel("minutes"), Stretch})},
                                  {"Audio &Repeat Interval:", Row({m_repeat, CreateLabel("minutes"), Stretch})}});
        SetContent(Column({Group("Alarms", Column({form, m_autoSnooze}))}));
    }

    Result Store() override
    {
        KVPreferences& preferences = Preferences();
        // Text that ReadMinutes() refuses leaves the stored interval as it was: after "abc" or
        // 70000 an interval of 10 stays 10.
        preferences.SetAlarmSnoozeInterval(ReadMinutes(*m_snooze).value_or(preferences.GetAlarmSnoozeInterval()));
        preferences.SetAudioRepeatInterval(ReadMinutes(*m_repeat).value_or(preferences.GetAudioRepeatInterval()));
        // Must come after the snooze interval is stored, because it copies that value: with 15
        // typed and the box checked, both become 15. Zero means off, which is also how the check
        // box reads it on opening, so a snooze interval of 0 leaves the box unchecked next time.
        preferences.SetAutoSnoozeInterval(m_autoSnooze->isChecked() ? preferences.GetAlarmSnoozeInterval() : 0);
        return Result::Ok;
    }

private:
    // Empty text, text that is no whole number and values outside 0 to 65535 give nothing. Zero is
    // accepted.
    static std::optional<int> ReadMinutes(const OXEdit& edit)
    {
        bool isNumber = false;
        const int minutes = edit.text().toInt(&isNumber);
        return isNumber && minutes >= 0 && minutes <= LongestInterval ? std::optional(minutes) : std::nullopt;
    }

    OXIntEdit* m_snooze = Named<OXIntEdit>("snooze");
    OXIntEdit* m_repeat = Named<OXIntEdit>("repeat");
    QCheckBox* m_autoSnooze = CreateCheckBox("autoSnooze", "AutoSnoo&zing", Preferences().GetAutoSnoozeInterval() != 0);
};

class BusinessHoursPage : public SetupPage {
public:
    BusinessHoursPage()
    {
        m_startEdit->SetPickerCaption("Time");
        m_endEdit->SetPickerCaption("Time");
        ShowHours();
        SetContent(Column({Group("Work Week", Form({{"&First Day:", m_firstDay}, {"&Last Day:", m_lastDay}})),
                           Group("Business Day", Form({{"&Start:", m_startEdit}, {"&End:", m_endEdit}}))}));
    }

    /// Hours that are no day at all give way to the last good ones.
    bool MayLeave() override
    {
        // Works on copies, so that m_start and m_end change only as a pair, after both have passed
        // the test.
        int start = m_start;
        int end = m_end;
        m_startEdit->GetTime(start);
        m_endEdit->GetTime(end);
        // Midnight as an end means the close of the day. From 18:00 to 0:00 is thus tested as 1080
        // < 1440, where 1080 < 0 would be refused.
        if (end == 0)
            end = MinutesPerDay;
        // Equal hours are refused too: 9:00 to 9:00 is 540 < 540.
        if (start < end && end != NoTime) {
            m_start = start;
            m_end = end;
        } else {
            ErrorBeep();
        }
        // Needed on both paths: after a refusal it puts the last good hours back into the fields.
        // The page may be left either way.
        ShowHours();
        return true;
    }

    // Writes m_start and m_end, not what stands in the fields, so typed hours count only once
    // MayLeave() has accepted them. The days are read straight from the lists.
    Result Store() override
    {
        KVPreferences& preferences = Preferences();
        preferences.SetFirstWorkDay(static_cast<Weekday>(m_firstDay->currentIndex()));
        preferences.SetLastWorkDay(static_cast<Weekday>(m_lastDay->currentIndex()));
        preferences.SetBusinessDayStart(m_start);
        preferences.SetBusinessDayEnd(m_end);
        return Result::Ok;
    }

private:
    // Adds the days in the order of the Weekday values, from 0 up, so that a list index and a
    // Weekday convert into each other by a plain cast. Sorting the list or starting it on another
    // day would break Store().
    static QComboBox* CreateDayList(const QString& name, Weekday current)
    {
        QStringList days;
        for (int day = 0; day < DaysPerWeek; ++day)
            days << WeekdayName(static_cast<Weekday>(day));
        return CreateComboBox(name, days, static_cast<int>(current));
    }

    void ShowHours()
    {
        m_startEdit->SetTime(m_start);
        m_endEdit->SetTime(m_end);
    }

    int m_start = Preferences().GetBusinessDayStart();
    int m_end = Preferences().GetBusinessDayEnd();
    QComboBox* m_firstDay = CreateDayList("firstWorkDay", Preferences().GetFirstWorkDay());
    QComboBox* m_lastDay = CreateDayList("lastWorkDay", Preferences().GetLastWorkDay());
    OXTimeEdit* m_startEdit = Named<OXTimeEdit>("dayStart");
    OXTimeEdit* m_endEdit = Named<OXTimeEdit>("dayEnd");
};

class ScreenFontsPage : public SetupPage {
public:
    ScreenFontsPage()
    {
        auto* grid = new QGridLayout;
        grid->setColumnStretch(1, 1);
        for (int row = 0; ScreenFont & font : m_fonts) {
            font.label->setObjectName(QString(font.name) + "Name");
            // The handler keeps a reference to this element of m_fonts. The elements stay in place
            // for as long as the page lives, so the button still changes the right font after the
            // loop has ended.
            grid->addWidget(CreateButton(font.name, font.text, this, [&] { ChooseScreenFont(font); }), row, 0);
            grid->addWidget(font.label, row++, 1);
        }
        ShowFontNames();
        SetContent(Column({Group("Screen Fonts", grid)}));
    }

    Result Store() override
    {
        // Writes all the fonts through their setters, including those that were not changed.
        for (const ScreenFont& font : m_fonts)
            (Preferences().*font.store)(font.value);
        return Result::Ok;
    }

private:
    // One row of the page: the working copy of a font, the setter that Store() calls with it, and
    // the label that shows it. The label is created along with the element, so it is there before
    // the constructor lays out the grid.
    struct ScreenFont {
        const char* name;
        const char* text;
        QFont value;
        void (KVPreferences::*store)(const QFont&);
        QLabel* label = CreateLabel({});
    };

    // Changes only the working copy. A cancelled dialog, or a choice equal to the present font,
    // leaves it as it is, without the adjustments below.
    void ChooseScreenFont(ScreenFont& font)
    {
        bool confirmed = false;
        QFont chosen = QFontDialog::getFont(&confirmed, font.value, this, font.text);
        if (!confirmed || chosen.key() == font.value.key())
            return;
        // Qt lets a style name override weight and slant, so it has to go before bold and upright
        // can take effect.
        chosen.setStyleName({});
        chosen.setBold(true);
        chosen.setItalic(false);
        // A choice of 48 points becomes 36, and 4 becomes 6. A font sized in pixels reports -1 and
        // so also becomes 6.
        chosen.setPointSize(std::clamp(chosen.pointSize(), SmallestFontSize, LargestFontSize));
        font.value = chosen;
        ShowFontNames();
    }

    void ShowFontNames()
    {
        // QFontInfo gives the family that the system really uses, which may differ from the one
        // asked for; the size is the one asked for.
        for (const ScreenFont& font : m_fonts)
            font.label->setText(QFontInfo(font.value).family() + QString(", %1 Point").arg(font.value.pointSize()));
    }

    std::array<ScreenFont, 4> m_fonts{{
        {"dailyWeekly", "Daily/Weekly View", Preferences().GetDailyWeeklyFont(), &KVPreferences::SetDailyWeeklyFont},
        {"monthly", "Monthly View", Preferences().GetMonthlyFont(), &KVPreferences::SetMonthlyFont},
        {"otherViews", "All Other Views", Preferences().GetOtherViewsFont(), &KVPreferences::SetOtherViewsFont},
        {"textField", "Text Field", Preferences().GetTextFieldFont(), &KVPreferences::SetTextFieldFont},
    }};
};

/// A page of check boxes for the options that the database keeps for each user.
class UserOptionsPage : public SetupPage {
public:
    UserOptionsPage(UserRecord& user, const QString& title)
        : m_user(user)
    {
        // The layout goes into the group while still empty. Boxes added to m_boxes later appear
        // there, so AddOption() can be called after construction.
        SetContent(Column({Group(title, m_boxes)}));
    }

    // The pointer to member ties a box to its field, both for the first state here and for writing
    // it back in Store().
    void AddOption(const QString& name, const QString& text, bool UserOptions::*option)
    {
        QCheckBox* box = CreateCheckBox(name, text, m_user.Options().*option);
        box->setEnabled(m_user.MayChange());
        m_boxes->addWidget(box);
        m_options.emplace_back(box, option);
    }

    Result Store() override
    {
        // Starts from the options as they are now, not as they were when the page was built.
        // Another page on the same record may have stored its own in the meantime, and only the
        // fields with a box here are overwritten.
        UserOptions options = m_user.Options();
        for (const auto& [box, option] : m_options)
            options.*option = box->isChecked();
        m_user.SetOptions(options);
        return Result::Ok;
    }

protected:
    QBoxLayout* m_boxes = Column({});

private:
    UserRecord& m_user;
    std::vector<std::pair<QCheckBox*, bool UserOptions::*>> m_options;
};

class MiscellaneousPage : public UserOptionsPage {
public:
    explicit MiscellaneousPage(UserRecord& user)
        : UserOptionsPage(user, "Miscellaneous")
    {
        // Added first to stand above the options. This box belongs to KVPreferences and not to the
        // user record, so it stays enabled even if the user's options may not be changed.
        m_boxes->addWidget(m_errorBell);
        AddOption("findConflicts", "Find Conflicts", &UserOptions::findConflicts);
        AddOption("displayOwnName", "Display Own Name", &UserOptions::displayOwnName);
    }

    Result Store() override
    {
        Preferences().SetErrorBell(m_errorBell->isChecked());
        return UserOptionsPage::Store();
    }

private:
    QCheckBox* m_errorBell = CreateCheckBox("errorBell", "Error Bell", Preferences().GetErrorBell());
};

} // namespace

SetupPage* CreateDatePage()
{
    return new DatePage;
}

SetupPage* CreateAlarmPage()
{
    return new AlarmPage;
}

SetupPage* CreateBusinessHoursPage()
{
    return new BusinessHoursPage;
}

SetupPage* CreateScreenFontsPage()
{
    return new ScreenFontsPage;
}

SetupPage* CreateMiscellaneousPage(UserRecord& user)
{
    return new MiscellaneousPage(user);
}

SetupPage* CreateMessagesPage(UserRecord& user)
{
    // Needs no class of its own, since all its boxes are plain user options.
    auto* page = new UserOptionsPage(user, "Notify Assignees Automatically");
    page->AddOption("notifySchedule", "Schedule", &UserOptions::notifyOfSchedule);
    page->AddOption("notifyTasks", "Tasks", &UserOptions::notifyOfTasks);
    return page;
}

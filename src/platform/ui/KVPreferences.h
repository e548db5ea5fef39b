// The options of the operating-system user, kept in the settings store.
#pragma once

#include "os/PackedDateTime.h"
#include "os/Result.h"
#include "ui/ModemSettings.h"

#include <QFont>
#include <QStringList>

enum class StartupStyle { StartupScreen = 0, SavedViews = 1, SaveAtExit = 2 };
enum class DialMethod { Com1 = 0, Com2 = 1, Com3 = 2, Com4 = 3, Dde = 4, Tapi = 5, Tsapi = 6 };

/// A change takes effect at once, and lasts beyond this run after Save.
class KVPreferences {
public:
    /// Reads the stored options; what is missing or out of range has its default.
    KVPreferences();

    /// Stores the options that were changed, and leaves the others as they are in the store.
    Result Save();

    // Calendar and working hours. Times are minutes of the day.
    Weekday GetFirstDayOfWeek() const { return m_values.firstDayOfWeek; }
    void SetFirstDayOfWeek(Weekday value) { m_values.firstDayOfWeek = value; }
    Weekday GetFirstWorkDay() const { return m_values.firstWorkDay; }
    void SetFirstWorkDay(Weekday value) { m_values.firstWorkDay = value; }
    Weekday GetLastWorkDay() const { return m_values.lastWorkDay; }
    void SetLastWorkDay(Weekday value) { m_values.lastWorkDay = value; }
    /// The work week may run over the weekend.
    bool IsWorkDay(PackedDateTime day) const;
    int GetBusinessDayStart() const { return m_values.businessDayStart; }
    void SetBusinessDayStart(int value) { m_values.businessDayStart = value; }
    int GetBusinessDayEnd() const { return m_values.businessDayEnd; }
    void SetBusinessDayEnd(int value) { m_values.businessDayEnd = value; }

    // Alarms, in minutes. An auto-snooze interval of 0 turns auto-snoozing off.
    int GetAlarmSnoozeInterval() const { return m_values.alarmSnoozeInterval; }
    void SetAlarmSnoozeInterval(int value) { m_values.alarmSnoozeInterval = value; }
    int GetAutoSnoozeInterval() const { return m_values.autoSnoozeInterval; }
    void SetAutoSnoozeInterval(int value) { m_values.autoSnoozeInterval = value; }
    int GetAudioRepeatInterval() const { return m_values.audioRepeatInterval; }
    void SetAudioRepeatInterval(int value) { m_values.audioRepeatInterval = value; }
    bool GetErrorBell() const { return m_values.errorBell; }
    void SetErrorBell(bool value) { m_values.errorBell = value; }

    // Screen fonts.
    const QFont& GetDailyWeeklyFont() const { return m_values.dailyWeeklyFont; }
    void SetDailyWeeklyFont(const QFont& value) { m_values.dailyWeeklyFont = value; }
    const QFont& GetMonthlyFont() const { return m_values.monthlyFont; }
    void SetMonthlyFont(const QFont& value) { m_values.monthlyFont = value; }
    const QFont& GetOtherViewsFont() const { return m_values.otherViewsFont; }
    void SetOtherViewsFont(const QFont& value) { m_values.otherViewsFont = value; }
    const QFont& GetTextFieldFont() const { return m_values.textFieldFont; }
    void SetTextFieldFont(const QFont& value) { m_values.textFieldFont = value; }

    // Start-up.
    StartupStyle GetStartupStyle() const { return m_values.startupStyle; }
    void SetStartupStyle(StartupStyle value) { m_values.startupStyle = value; }
    bool GetIncludeSearchWhenSaving() const { return m_values.includeSearchWhenSaving; }
    void SetIncludeSearchWhenSaving(bool value) { m_values.includeSearchWhenSaving = value; }

    // The address dialog's first page, by its tab's caption.
    const QString& GetAddressStartPage() const { return m_values.addressStartPage; }
    void SetAddressStartPage(const QString& value) { m_values.addressStartPage = value; }

    // Dialling. The default dial code is 1 to 8, or 0 for none.
    const QString& GetLocalAreaCode() const { return m_values.localAreaCode; }
    void SetLocalAreaCode(const QString& value) { m_values.localAreaCode = value; }
    bool GetIncludeAreaCode() const { return m_values.includeAreaCode; }
    void SetIncludeAreaCode(bool value) { m_values.includeAreaCode = value; }
    DialMethod GetDialMethod() const { return m_values.dialMethod; }
    void SetDialMethod(DialMethod value) { m_values.dialMethod = value; }
    int GetDefaultDialCode() const { return m_values.defaultDialCode; }
    void SetDefaultDialCode(int value) { m_values.defaultDialCode = value; }
    const QString& GetLastDialedNumber() const { return m_values.lastDialedNumber; }
    void SetLastDialedNumber(const QString& value) { m_values.lastDialedNumber = value; }
    const ModemSettings& GetModemSettings() const { return m_values.modemSettings; }
    void SetModemSettings(const ModemSettings& value) { m_values.modemSettings = value; }

    bool GetStartMinimized() const { return m_values.startMinimized; }
    void SetStartMinimized(bool value) { m_values.startMinimized = value; }

    // These follow the system's locale, unless the profile file says otherwise.
    bool Get24HourClock() const;
    bool GetMonthFirstDates() const;

    // The latest ten of each, newest first. Rates are in hundredths.
    const QStringList& GetSalutations() const { return m_values.salutations; }
    void AddSalutation(const QString& salutation);
    QList<qint64> GetMileageRates() const;
    void AddMileageRate(qint64 rate);

private:
    struct Values {
        Weekday firstDayOfWeek = Weekday::Sunday;
        Weekday firstWorkDay = Weekday::Monday;
        Weekday lastWorkDay = Weekday::Friday;
        int businessDayStart = 8 * MinutesPerHour;
        int businessDayEnd = 17 * MinutesPerHour;
        int alarmSnoozeInterval = 5;
        /// On at first: an alarm left unanswered snoozes itself, so that it neither holds back the alarms after it
        /// nor keeps the program from closing.
        int autoSnoozeInterval = alarmSnoozeInterval;
        int audioRepeatInterval = 1;
        bool errorBell = true;
        QFont dailyWeeklyFont;
        QFont monthlyFont;
        QFont otherViewsFont;
        QFont textFieldFont;
        StartupStyle startupStyle = StartupStyle::StartupScreen;
        bool includeSearchWhenSaving = false;
        QString addressStartPage;
        QString localAreaCode;
        bool includeAreaCode = false;
        DialMethod dialMethod = DialMethod::Com1;
        int defaultDialCode = 0;
        QString lastDialedNumber;
        ModemSettings modemSettings;
        bool startMinimized = false;
        QStringList salutations{"Mr.", "Ms.", "Mrs.", "Miss", "Dr."};
        QStringList mileageRates;
    };

    /// Calls `visit` with the place in the store and the member for every option.
    template <typename Visitor>
    static void ForEachOption(Values& values, Visitor visit);

    void Load();

    Values m_values;
    Values m_stored;
};

/// The program's preferences, read on first use.
KVPreferences& Preferences();

/// Forgets the program's preferences and reads them anew, as a new start of the program does.
void ReloadPreferences();

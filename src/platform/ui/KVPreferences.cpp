/*
 * Moves the user's options between the settings store and memory. ForEachOption is the one table
 * of sections, keys and limits, and both loading and saving walk it, so that they cannot disagree
 * on where an option lies. The constructor loads the values and keeps a copy of them, against
 * which Save later finds what has changed. The clock, the date order and the currency bypass the
 * table: they come from the system and go to the current FormatLocale. The program shares one
 * instance, made on first use and replaced on reload.
 */
#include "ui/KVPreferences.h"

#include "engine/format/FormatLocale.h"
#include "engine/settings/OXInitFile.h"
#include "os/ProfileFile.h"

#include <QLocale>

namespace {

constexpr int MostRemembered = 10;
constexpr int LastDialCode = 8;
constexpr int LargestNumber = 0xFFFF;
constexpr int LastWeekday = static_cast<int>(Weekday::Saturday);

/// Where an option is stored, and the largest value that it may have if it is a number.
struct Place {
    const char* section;
    const char* key;
    int largest = LargestNumber;
};

// Leaves `value` as it is when the store has nothing usable, so the caller must pass in the
// default. A number out of range is dropped, not clamped: a DefaultDialCode of 9 exceeds 8 and
// leaves 0.
template <typename T>
void Read(OXInitFile& store, const Place& place, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        value = store.ReadBool(place.key).value_or(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        value = store.ReadString(place.key).value_or(value);
    } else if constexpr (std::is_same_v<T, QStringList>) {
        // An empty list counts as missing, which keeps the built-in salutations.
        if (const QStringList list = store.ReadList(place.key); !list.isEmpty())
            value = list.mid(0, MostRemembered);
    } else if constexpr (std::is_same_v<T, QFont>) {
        if (const std::optional<QString> description = store.ReadString(place.key))
            value.fromString(*description);
    } else {
        // A missing number becomes -1, which fails the range check just as a negative one does.
        const qint64 number = store.ReadLong(place.key).value_or(-1);
        if (number >= 0 && number <= place.largest)
            value = static_cast<T>(number);
    }
}

// Gives every type a form that Save can compare and Write can store. A bool is integral, so it
// becomes "1" or "0"; a font becomes the text that Read hands to fromString.
template <typename T>
QVariant StoredForm(const T& value)
{
    if constexpr (std::is_same_v<T, QFont>)
        return value.toString();
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return QString::number(static_cast<int>(value));
    else
        return value;
}

void Write(OXInitFile& store, const Place& place, const QVariant& value)
{
    store.CreateSection(place.section);
    if (value.typeId() == QMetaType::QStringList)
        store.WriteList(place.key, value.toStringList());
    else
        store.WriteString(place.key, value.toString());
}

// Removing the item first makes a repeated one move to the front instead of taking two places.
// With ten others in the list, the oldest drops out.
void Remember(QStringList& list, const QString& item)
{
    list.removeAll(item);
    list.prepend(item);
    list = list.mid(0, MostRemembered);
}

// The locale only supplies defaults for the profile's entries. "M/d/yy" has its d after its M, so
// iDate defaults to 0 and the month comes first; "dd/MM/yyyy" gives 1. An iDate of 2 also counts
// as month first.
FormatLocale SystemFormatLocale()
{
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale("en_US") : QLocale();
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    const bool hasAmPm = locale.timeFormat(QLocale::ShortFormat).contains('a', Qt::CaseInsensitive);
    const bool dayFirst = date.indexOf('d') < date.indexOf('M');

    const ProfileFile profile = ProfileFile::System();
    return {.clock24Hour = profile.ReadInt("Intl", "iTime", !hasAmPm) != 0,
            .monthFirst = profile.ReadInt("Intl", "iDate", dayFirst) != 1,
            .currency = CurrencySettings::FromSystem()};
}

// Empty until first use, so that the store is not read during static initialization.
std::optional<KVPreferences> programPreferences;

} // namespace

// An option missing here is neither loaded nor saved. Keys must differ even between sections,
// because Save looks up the old values by key alone. The values are a parameter so that Save can
// walk both the current ones and the snapshot. A number without a limit of its own may go up to
// 65535.
template <typename Visitor>
void KVPreferences::ForEachOption(Values& values, Visitor visit)
{
    const auto general = "Preferences";
    visit({general, "FirstDayOfWeek", static_cast<int>(Weekday::Monday)}, values.firstDayOfWeek);
    visit({general, "FirstWorkDay", LastWeekday}, values.firstWorkDay);
    visit({general, "LastWorkDay", LastWeekday}, values.lastWorkDay);
    visit({general, "BusinessDayStart", MinutesPerDay - 1}, values.businessDayStart);
    // The day may end at midnight, a minute beyond the latest start.
    visit({general, "BusinessDayEnd", MinutesPerDay}, values.businessDayEnd);
    visit({general, "AlarmSnoozeInterval"}, values.alarmSnoozeInterval);
    visit({general, "AutoSnoozeInterval"}, values.autoSnoozeInterval);
    visit({general, "AudioRepeatInterval"}, values.audioRepeatInterval);
    visit({general, "ErrorBell"}, values.errorBell);
    visit({general, "DailyWeeklyFont"}, values.dailyWeeklyFont);
    visit({general, "MonthlyFont"}, values.monthlyFont);
    visit({general, "OtherViewsFont"}, values.otherViewsFont);
    visit({general, "TextFieldFont"}, values.textFieldFont);
    visit({general, "StartupStyle", static_cast<int>(StartupStyle::SaveAtExit)}, values.startupStyle);
    visit({general, "IncludeSearchWhenSaving"}, values.includeSearchWhenSaving);
    visit({general, "AddressStartPage"}, values.addressStartPage);
    visit({general, "Salutations"}, values.salutations);
    visit({general, "MileageRates"}, values.mileageRates);
    visit({"Startup", "StartMinimized"}, values.startMinimized);

    const auto dialer = "Dialer";
    visit({dialer, "LocalAreaCode"}, values.localAreaCode);
    visit({dialer, "IncludeAreaCode"}, values.includeAreaCode);
    visit({dialer, "DialMethod", static_cast<int>(DialMethod::Tsapi)}, values.dialMethod);
    visit({dialer, "DefaultDialCode", LastDialCode}, values.defaultDialCode);
    visit({dialer, "LastDialedNumber"}, values.lastDialedNumber);
    visit({dialer, "BaudRate"}, values.modemSettings.baudRate);
    visit({dialer, "Parity"}, values.modemSettings.parity);
    visit({dialer, "DataBits"}, values.modemSettings.dataBits);
    visit({dialer, "StopBits"}, values.modemSettings.stopBits);
    visit({dialer, "ToneDialing"}, values.modemSettings.toneDialing);
    visit({dialer, "DialingSpeed"}, values.modemSettings.dialingSpeed);
    visit({dialer, "WaitForTone", ModemSettings::LongestWaitForTone}, values.modemSettings.waitForTone);
    visit({dialer, "InitString"}, values.modemSettings.initString);
}

KVPreferences::KVPreferences()
{
    Load();
    // The snapshot is taken after Load has put the defaults in place of bad values, so Save sees
    // those as unchanged and leaves the store's entries alone.
    m_stored = m_values;
    FormatLocale::SetCurrent(SystemFormatLocale());
}

void KVPreferences::Load()
{
    OXInitFile store;
    ForEachOption(m_values, [&](const Place& place, auto& value) {
        if (store.SelectSection(place.section))
            Read(store, place, value);
    });

    // The table checks each time by itself; only here are the two compared. A stored start of 1020
    // without a stored end meets the default end of 1020, so both go back to their defaults, 480
    // and 1020.
    if (m_values.businessDayEnd <= m_values.businessDayStart) {
        m_values.businessDayStart = Values().businessDayStart;
        m_values.businessDayEnd = Values().businessDayEnd;
    }
}

Result KVPreferences::Save()
{
    QVariantHash before;
    ForEachOption(m_stored, [&](const Place& place, const auto& value) { before[place.key] = StoredForm(value); });

    OXInitFile store;
    ForEachOption(m_values, [&](const Place& place, const auto& value) {
        if (StoredForm(value) != before[place.key])
            Write(store, place, StoredForm(value));
    });
    KV_TRY(store.Commit());
    // The snapshot moves on only after the commit: taken earlier, it would make options whose
    // commit failed look unchanged to the next Save.
    m_stored = m_values;
    return Result::Ok;
}

// Compares distances from the first work day. Monday to Friday is 4 days on; Friday to Tuesday is
// -3, which the remainder turns into 4 as well. Equal first and last days give 0, a single work
// day.
bool KVPreferences::IsWorkDay(PackedDateTime day) const
{
    const int lastWorkDay = static_cast<int>(GetLastWorkDay()) - static_cast<int>(GetFirstWorkDay());
    return DateWeekday(day, GetFirstWorkDay()) <= (lastWorkDay + DaysPerWeek) % DaysPerWeek;
}

bool KVPreferences::Get24HourClock() const
{
    return FormatLocale::Current().clock24Hour;
}

bool KVPreferences::GetMonthFirstDates() const
{
    return FormatLocale::Current().monthFirst;
}

void KVPreferences::AddSalutation(const QString& salutation)
{
    if (!salutation.isEmpty())
        Remember(m_values.salutations, salutation);
}

QList<qint64> KVPreferences::GetMileageRates() const
{
    QList<qint64> rates;
    for (const QString& rate : m_values.mileageRates)
        rates << rate.toLongLong();
    return rates;
}

void KVPreferences::AddMileageRate(qint64 rate)
{
    Remember(m_values.mileageRates, QString::number(rate));
}

KVPreferences& Preferences()
{
    if (!programPreferences)
        ReloadPreferences();
    return *programPreferences;
}

// Changes that were not saved are lost. The new object is assigned into the old one's place, so
// references from Preferences() stay valid and see the new values.
void ReloadPreferences()
{
    programPreferences = KVPreferences();
}

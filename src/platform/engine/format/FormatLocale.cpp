/*
 * Supplies the formatting settings: one shared FormatLocale for the program, and currency defaults
 * that come from the system locale with the profile's "Intl" section taking precedence.
 */
#include "engine/format/FormatLocale.h"

#include "os/ProfileFile.h"

#include <QLocale>

namespace {

constexpr char IntlSection[] = "Intl";

FormatLocale& CurrentLocale()
{
    static FormatLocale locale;
    return locale;
}

QLocale RegionalLocale()
{
    const QLocale system = QLocale::system();
    // The C locale has no currency or country of use here, so American English stands in.
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
}

} // namespace

CurrencySettings CurrencySettings::FromSystem()
{
    const QLocale locale = RegionalLocale();
    const ProfileFile profile = ProfileFile::System();
    // Writes the amount 1 and looks at what comes first: "1,00 €" starts with the digit, so the
    // symbol follows, while "$1.00" does not.
    const bool systemSymbolFollows = locale.toCurrencyString(1).startsWith(u'1');

    CurrencySettings currency;
    currency.symbol = profile.ReadString(IntlSection, "sCurrency", locale.currencySymbol()).left(MaxSymbolLength);
    const QString separator = profile.ReadString(IntlSection, "sDecimal", locale.decimalPoint());
    // An empty profile value keeps the default point; of a longer one only the first character
    // counts.
    if (!separator.isEmpty())
        currency.decimalSeparator = separator.front();
    // The odd position codes put the symbol after the number.
    currency.symbolFollows = profile.ReadInt(IntlSection, "iCurrency", systemSymbolFollows ? 1 : 0) % 2 != 0;
    // Taken without a range check; MoneyPattern handles a style that it does not know.
    currency.negativeStyle = profile.ReadInt(IntlSection, "iNegCurr", currency.negativeStyle);
    currency.digits = profile.ReadInt(IntlSection, "iCurrDigits", currency.digits);
    return currency;
}

const FormatLocale& FormatLocale::Current()
{
    return CurrentLocale();
}

void FormatLocale::SetCurrent(const FormatLocale& locale)
{
    CurrentLocale() = locale;
}

QString SystemCountryName()
{
    const QString country = QLocale::territoryToString(RegionalLocale().territory());
    return ProfileFile::System().ReadString(IntlSection, "sCountry", country);
}

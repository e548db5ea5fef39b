// How the user wants dates, times and money written.
#pragma once

#include <QString>

struct CurrencySettings {
    static constexpr int MaxSymbolLength = 4;

    QString symbol = "$";
    QChar decimalSeparator = u'.';
    bool symbolFollows = false;
    /// One of the sixteen patterns that the profile's "iNegCurr" counts; 0 is "($1.00)" and 1 is "-$1.00".
    int negativeStyle = 0;
    int digits = 2;

    /// The system's currency, unless the profile file says otherwise.
    static CurrencySettings FromSystem();

    bool operator==(const CurrencySettings&) const = default;
};

struct FormatLocale {
    bool clock24Hour = false;
    bool monthFirst = true;
    CurrencySettings currency;

    /// What the formatters use unless they are given another. It belongs to the user, not to a database:
    /// the preferences keep it up to date.
    static const FormatLocale& Current();
    static void SetCurrent(const FormatLocale& locale);

    bool operator==(const FormatLocale&) const = default;
};

/// The English name of the system's country, unless the profile file says otherwise.
QString SystemCountryName();

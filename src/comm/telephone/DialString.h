// Turns a stored telephone number into the digits that the line is asked to dial.
#pragma once

#include <QString>

#include <functional>

enum class DialMethod;
class KVPreferences;
class OXDatabase;

/// What decides how a number is dialled: the user's dialling options and the dial codes at hand.
struct DialRules {
    DialMethod method;
    /// Three digits.
    QString localAreaCode;
    bool includeAreaCode = false;
    /// 1 to 8, or 0 for none.
    int defaultDialCode = 0;
    /// The text of dial code 1 to 8, empty when there is no such code.
    std::function<QString(int)> codeText;
};

DialRules DialRulesOf(const OXDatabase& database, const KVPreferences& preferences);

struct AreaCodeSplit {
    QString areaCode;
    /// The number after its area code.
    QString rest;
    /// The number starts with its own long-distance digit, before the area code.
    bool longDistance = false;
};

/// A number of fewer than ten digits has no area code of its own: it gets `localAreaCode`.
AreaCodeSplit SplitAreaCode(const QString& number, const QString& localAreaCode);

/// `dialCode` is that of the phone field: 0 for the default one, 255 or -1 for none. Text after a ':' is never
/// dialled. A dial code's text may hold a '^': what follows it is dialled after the number.
QString BuildDialString(const QString& number, int dialCode, const DialRules& rules);

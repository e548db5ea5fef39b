#include "comm/telephone/DialString.h"

#include "engine/OXDatabase.h"
#include "engine/record/KVPhoneField.h"
#include "engine/tables/DialCodeTable.h"
#include "ui/KVPreferences.h"

namespace {

constexpr int DigitsOfFullNumber = 10;
constexpr int AreaCodeLength = 3;
constexpr char InternationalPrefix[] = "011";
constexpr char NorthAmericanPrefix[] = "1 ";
constexpr char LongDistanceDigit[] = "1";
constexpr char NoAreaCode[] = "000";
constexpr int NoDialCode = -1;
constexpr QChar SuffixMark = u'^';
constexpr QChar NotDialledMark = u':';

bool IsLongDistanceDigit(QChar character)
{
    return character == u'1' || character == u'0';
}

/// A dial code that dials '1' or '0' first, or after a separator, has already asked for long distance.
bool DialsLongDistance(const QString& prefix)
{
    for (qsizetype at = 0; at < prefix.size(); ++at) {
        const bool startsAGroup = at == 0 || QStringView(u"-, ").contains(prefix[at - 1]);
        if (startsAGroup && IsLongDistanceDigit(prefix[at]))
            return true;
    }
    return false;
}

qsizetype NextDigit(const QString& text, qsizetype from)
{
    while (from < text.size() && !text[from].isDigit())
        ++from;
    return from;
}

/// The longest run of digits without a ',' between them: what follows a pause is dialled on its own.
int CountDigits(const QString& number)
{
    int longest = 0;
    int count = 0;
    for (const QChar character : number) {
        if (character == u',')
            count = 0;
        else if (character.isDigit())
            longest = std::max(longest, ++count);
    }
    return longest;
}

int EffectiveDialCode(int dialCode, const DialRules& rules)
{
    const int code = dialCode == KVPhoneField::DefaultDialCode ? rules.defaultDialCode : dialCode;
    if (code == NoDialCode || code == KVPhoneField::NoDialCode || code == KVPhoneField::DefaultDialCode)
        return NoDialCode;
    return code;
}

/// The numbers dialled before and after the number.
struct CodeParts {
    QString prefix;
    QString suffix;
};

CodeParts DialCodeParts(int dialCode, const DialRules& rules)
{
    const int code = EffectiveDialCode(dialCode, rules);
    if (code == NoDialCode || !rules.codeText)
        return {};
    const QString text = rules.codeText(code);
    return {text.section(SuffixMark, 0, 0), text.contains(SuffixMark) ? text.section(SuffixMark, 1) : QString()};
}

/// A number given in the international form, as this side of the ocean dials it.
QString NationalForm(const QString& number)
{
    if (!number.startsWith(u'+'))
        return number;
    if (number.mid(1, 2) == NorthAmericanPrefix)
        return number.mid(3);
    return InternationalPrefix + number.mid(1);
}

QString NumberWithAreaRules(const QString& number, bool longDistance, const DialRules& rules)
{
    if (longDistance && rules.includeAreaCode)
        return number;
    const AreaCodeSplit split = SplitAreaCode(number, rules.localAreaCode);
    longDistance = longDistance || split.longDistance;
    const bool otherArea = split.areaCode != NoAreaCode && split.areaCode != rules.localAreaCode;
    if (otherArea)
        return (longDistance ? QString() : LongDistanceDigit) + number;
    if (longDistance && rules.includeAreaCode)
        return number;
    if (rules.includeAreaCode)
        return LongDistanceDigit + rules.localAreaCode + split.rest;
    return split.rest;
}

} // namespace

DialRules DialRulesOf(const OXDatabase& database, const KVPreferences& preferences)
{
    const bool shared = database.IsNetwork();
    return {.method = preferences.GetDialMethod(),
            .localAreaCode = preferences.GetLocalAreaCode(),
            .includeAreaCode = preferences.GetIncludeAreaCode(),
            .defaultDialCode = preferences.GetDefaultDialCode(),
            .codeText = [&database, shared](int number) {
                // The shared codes belong to the database that everybody uses, and exist only there.
                if (number < DialCodeTable::FirstUserNumber && !shared)
                    return QString();
                return DialCodeByNumber(database, number).code;
            }};
}

AreaCodeSplit SplitAreaCode(const QString& number, const QString& localAreaCode)
{
    const QString dialled = number.section(NotDialledMark, 0, 0);
    const int digits = CountDigits(dialled);
    if (digits < DigitsOfFullNumber)
        return {localAreaCode, dialled, false};

    AreaCodeSplit split;
    qsizetype at = NextDigit(dialled, 0);
    // Only a digit before ten others is a long-distance digit: "000 555 0100" is a local number with area code 000.
    if (digits > DigitsOfFullNumber && IsLongDistanceDigit(dialled[at])) {
        split.longDistance = true;
        at = NextDigit(dialled, at + 1);
    }
    split.areaCode = dialled.mid(at, AreaCodeLength);
    split.rest = dialled.mid(NextDigit(dialled, at + AreaCodeLength));
    return split;
}

QString BuildDialString(const QString& number, int dialCode, const DialRules& rules)
{
    const QString dialled = number.section(NotDialledMark, 0, 0);
    // The telephony service applies its own dialling rules to a number in the international form.
    if (dialled.startsWith(u'+') && rules.method == DialMethod::Tapi)
        return dialled;

    const CodeParts code = DialCodeParts(dialCode, rules);
    return code.prefix + NumberWithAreaRules(NationalForm(dialled), DialsLongDistance(code.prefix), rules) +
           code.suffix;
}

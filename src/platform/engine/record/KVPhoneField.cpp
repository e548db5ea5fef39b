/*
 * Takes a typed telephone number apart and puts it together again for display or indexing.
 * SetNumber cuts off an extension, tries the North American reading, then the international one,
 * and otherwise keeps the text. The country code it stores steers the formatting: 0 returns the
 * local number unchanged, 1 shows no country prefix, and others get a plus sign and the code.
 */
#include "engine/record/KVPhoneField.h"

#include <QRegularExpression>

namespace {

constexpr int AreaDigits = 3;
constexpr int LocalDigits = 7;
constexpr int LineDigits = 4;

QString Digits(QString text)
{
    // Compares with the ASCII digits because QChar::isDigit would also accept those of other
    // scripts.
    text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
    return text;
}

/// Reads "206-555-0142", with or without its area code or a leading 1.
bool ReadNorthAmerican(KVPhoneField& field, const QString& text, const QString& defaultAreaCode)
{
    static const QRegularExpression shape(R"(^(\+1)?[-.() /0-9]+$)");
    if (!shape.match(text).hasMatch())
        return false;

    QString digits = Digits(text);
    // "1 206 555 0142" has eleven digits, so the leading 1 goes and ten remain, area code
    // included.
    if (digits.size() == 1 + AreaDigits + LocalDigits && digits.startsWith(u'1'))
        digits.remove(0, 1);
    const bool hasArea = digits.size() == AreaDigits + LocalDigits;
    // A leading 0 is another country's trunk prefix.
    if ((!hasArea && digits.size() != LocalDigits) || digits.startsWith(u'0'))
        return false;

    // Nothing is stored before every test has passed, so a failed reading leaves the field
    // untouched for the next one.
    field.countryCode = KVPhoneField::NorthAmerica;
    field.areaCode = hasArea ? digits.left(AreaDigits) : Digits(defaultAreaCode);
    field.localNumber = digits.right(LocalDigits);
    return true;
}

/// Reads "+44 (20) 7946 0958" and "[44] 20 7946 0958", where punctuation shows the ends of the two codes.
bool ReadInternational(KVPhoneField& field, const QString& text)
{
    // The optional "0)" skips a trunk zero: "+44 (0)20 7946 0958" gives country 44, area 20 and
    // local number 79460958.
    static const QRegularExpression shape(
        R"(^[+\[]([1-9][0-9]{0,2})[-.\] (]+(?:0\) *)?([0-9]{1,5})[-.) /]+([0-9][-. 0-9]*)$)");
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return false;
    field.countryCode = match.captured(1).toInt();
    field.areaCode = match.captured(2);
    field.localNumber = Digits(match.captured(3));
    return true;
}

QString FormatNumber(const KVPhoneField& field)
{
    if (field.countryCode == 0)
        return field.localNumber;

    QString text = field.localNumber;
    // "5550142" becomes "555-0142"; a number of four digits or fewer gets no hyphen.
    if (text.size() > LineDigits)
        text.insert(text.size() - LineDigits, u'-');
    if (!field.areaCode.isEmpty())
        text = QString("(%1) %2").arg(field.areaCode, text);
    if (field.countryCode != KVPhoneField::NorthAmerica)
        text = QString("+%1 %2").arg(QString::number(field.countryCode), text);
    return text;
}

} // namespace

void KVPhoneField::SetNumber(const QString& text, const QString& defaultAreaCode)
{
    // A digit must come before the "x", so words that end in x are not split. "555-0142 x31"
    // leaves "555-0142" and extension "31".
    static const QRegularExpression trailingExtension(R"((?<=[0-9]) *(?:x|ext\.?) *([0-9]+)$)",
                                                      QRegularExpression::CaseInsensitiveOption);
    QString number = text.trimmed();
    if (const QRegularExpressionMatch match = trailingExtension.match(number); match.hasMatch()) {
        extension = match.captured(1);
        number.truncate(match.capturedStart());
    }
    if (ReadNorthAmerican(*this, number, defaultAreaCode) || ReadInternational(*this, number))
        return;
    // Clearing both codes keeps parts of an earlier number from being joined to this text.
    countryCode = 0;
    areaCode.clear();
    localNumber = number;
}

QString KVPhoneField::GetPart(PhonePart part) const
{
    if (part == PhonePart::Label)
        return label;
    if (part == PhonePart::Number || extension.isEmpty())
        return FormatNumber(*this);
    // With an extension but no number the text would be " x31"; trimming removes the leading
    // blank.
    return QString(FormatNumber(*this) + " x" + extension).trimmed();
}

QString KVPhoneField::IndexDigits() const
{
    // Country code 0 is left out, so text kept as typed is indexed by its digits alone, while
    // "(206) 555-0142" gives "12065550142".
    const QString country = countryCode == 0 ? QString() : QString::number(countryCode);
    return country + areaCode + Digits(localNumber);
}

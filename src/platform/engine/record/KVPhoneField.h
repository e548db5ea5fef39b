// A telephone number taken apart, with its extension, its label and how to dial it.
#pragma once

#include <QString>

enum class PhonePart {
    Number, ///< "(206) 555-0142", or "+44 (20) 7946-0958" outside North America.
    Label,
    Complete, ///< The number and its extension: "(206) 555-0142 x31".
};

/// A text that does not read as a telephone number is kept as typed, in localNumber, with no country code.
struct KVPhoneField {
    static constexpr int NorthAmerica = 1;
    static constexpr int DefaultDialCode = 0;
    static constexpr int NoDialCode = 255;

    int countryCode = 0;
    QString areaCode;
    QString localNumber;
    QString extension;
    QString label;
    int dialCode = DefaultDialCode;
    int callingCard = 0;

    /// A number of seven digits gets the default area code. A trailing "x31" becomes the extension.
    void SetNumber(const QString& text, const QString& defaultAreaCode);
    void SetExtension(const QString& text) { extension = text.trimmed(); }
    void SetLabel(const QString& text) { label = text; }

    bool HasNumber() const { return !localNumber.isEmpty(); }
    bool IsEmpty() const { return !HasNumber() && extension.isEmpty(); }
    QString GetExtension() const { return extension; }
    QString GetPart(PhonePart part) const;
    /// Country code, area code and local number without punctuation: equal however the number was typed.
    QString IndexDigits() const;

    bool operator==(const KVPhoneField&) const = default;
};

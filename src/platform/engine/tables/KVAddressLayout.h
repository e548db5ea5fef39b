// An address format: what the address fields are called, and how they stand on a label or an envelope.
#pragma once

#include <QJsonObject>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct AddressFields;

/// The values are stored.
enum class AddressField {
    LastName,
    FirstName,
    Initial,
    Salutation,
    Nickname,
    JobTitle,
    Company,
    FollowUpDate, ///< It has a caption, but no place in a layout.
    Street,
    City,
    State,
    Zip,
    Country,
    Comma,
    Period,
};

/// The order in which the fields are listed.
inline constexpr std::array AllAddressFields = {
    AddressField::LastName, AddressField::FirstName, AddressField::Initial,      AddressField::Salutation,
    AddressField::Nickname, AddressField::JobTitle,  AddressField::Company,      AddressField::Street,
    AddressField::City,     AddressField::State,     AddressField::Zip,          AddressField::Country,
    AddressField::Comma,    AddressField::Period,    AddressField::FollowUpDate,
};

/// The standard name.
QString AddressFieldName(AddressField field);

enum class AddressPlace { Work, Home };
enum class AddressNames { Shown, Omitted };

class KVAddressLayout {
public:
    static constexpr int MaxNameLength = 99;
    static constexpr int MaxCaptionLength = 19;
    static constexpr int MaxLines = 7;
    static constexpr int MaxFieldsPerLine = 5;
    static constexpr int MaxLineLength = 55;

    using Line = std::vector<AddressField>;

    /// It starts with the standard captions and lines.
    KVAddressLayout(int number, const QString& name);

    int GetNumber() const { return m_number; }
    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name.trimmed().left(MaxNameLength); }

    QString GetFieldCaption(AddressField field) const { return m_captions.value(static_cast<int>(field)); }
    void SetFieldCaption(AddressField field, const QString& caption);

    const std::vector<Line>& GetLines() const { return m_lines; }
    /// Drops empty lines, and what has no place or lies beyond the limits.
    void SetLines(const std::vector<Line>& lines);

    /// The lines of a label, none of them empty. Title and company appear only with the work address.
    QStringList FormatAddress(const AddressFields& address, AddressPlace place,
                              AddressNames names = AddressNames::Shown) const;

    QJsonObject ToJson() const;
    static KVAddressLayout FromJson(const QJsonValue& json);

private:
    int m_number;
    QString m_name;
    QStringList m_captions;
    std::vector<Line> m_lines;
};

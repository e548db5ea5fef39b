// The codes, such as [First Name], that turn a note into a form letter: how they are written and how they are read.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <set>

enum class MergeField {
    MrMs,
    FirstName,
    Nickname,
    LastName,
    Title,
    Organization,
    Address1,
    Address2,
    Address3,
    City,
    State,
    ZipCode,
    Country,
    EmailAddress,
};

struct MergeCode {
    MergeField field;
    const char* name;
    const char* checkBoxText;
    /// The line of an address on which the field stands.
    int line;
    /// What goes before it when it is not the first of its line.
    const char* separator = " ";
};

inline constexpr std::array<MergeCode, 14> MergeCodes{{
    {MergeField::MrMs, "Mr/Ms", "&Mr/Ms", 0},
    {MergeField::FirstName, "First Name", "&First Name", 0},
    {MergeField::Nickname, "Nickname", "&Nickname", 0},
    {MergeField::LastName, "Last Name", "&Last Name", 0},
    {MergeField::Title, "Title", "&Title", 1},
    {MergeField::Organization, "Organization", "&Organization", 2},
    {MergeField::Address1, "Address1", "Address &1", 3},
    {MergeField::Address2, "Address2", "Address &2", 4},
    {MergeField::Address3, "Address3", "Address &3", 5},
    {MergeField::City, "City", "&City", 6},
    {MergeField::State, "State", "&State", 6, ", "},
    {MergeField::ZipCode, "Zip Code", "&Zip Code", 6, "  "},
    {MergeField::Country, "Country", "Countr&y", 7},
    {MergeField::EmailAddress, "E-Mail Address", "&E-Mail Address", 8},
}};

/// The codes of the given fields, laid out like an address.
QString WriteMergeCodes(const std::set<MergeField>& fields);

/// Replaces each code, in any letter case, by its value. Other text in brackets stays, and values are not read again.
QString ExpandMergeCodes(QStringView letter, const std::function<QString(MergeField)>& value);

// A search for addresses by example.
#pragma once

#include "os/PackedDateTime.h"

#include <QString>
#include <QStringList>

#include <array>

struct EntryRecord;

/// An empty field is no criterion. A text matches the beginning of its field whatever the case; it may end in "*", or
/// in a "?" for each further character that the field must have. EmptyMark asks for an empty field. The postal criteria
/// must all hold for the work address, or all for the home address.
struct CustomSearch {
    static constexpr int CustomFieldCount = 12;
    static constexpr QStringView EmptyMark = u"\"\"";

    QString lastName;
    QString firstName;
    QString initial;
    QString salutation;
    QString jobTitle;
    QString company;
    QString email;
    QString nickname;
    PackedDateTime followUp;
    bool withoutFollowUp = false;
    QString addressLine;
    QString city;
    QString state;
    /// Either alone is a pattern; both make a range. A pattern may end in "*", or in one "?" for each character.
    QString zipFrom;
    QString zipTo;
    QString country;
    QString phone; ///< Its digits, anywhere in a number.
    QString extension;
    QString note; ///< Anywhere in the note.
    std::array<QString, CustomFieldCount> customFields;

    bool IsSet() const { return *this != CustomSearch(); }
    bool Matches(const EntryRecord& entry) const;
    /// What Matches asks of the stored fields (the address and the custom fields), without the type, the follow-up
    /// date and the note: an address that fails it fails Matches.
    bool MatchesFields(const EntryRecord& entry) const;
    /// Whether Matches tests more of the entry's header than its type: the follow-up date.
    bool TestsHeader() const { return withoutFollowUp || followUp.HasDate(); }
    /// Texts that the fields of a matching address hold, whatever their case: the fixed beginning of each criterion
    /// that a field must begin with. The note, the phone number and the zip codes are tested otherwise.
    QStringList FieldBeginnings() const;

    /// Whether wildcards stand only at the end, and are of one kind.
    static bool IsValidZipPattern(const QString& pattern);

    bool operator==(const CustomSearch&) const = default;
};

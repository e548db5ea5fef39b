// All the data of one entry, of any type. Fields that its type does not use stay empty.
#pragma once

#include "engine/record/EntryHeader.h"
#include "engine/record/FieldKind.h"
#include "engine/record/KVPhoneField.h"
#include "engine/record/OXAttachment.h"
#include "engine/record/TaskTiming.h"

#include <QUuid>

struct PostalAddress {
    std::array<QString, 3> lines;
    QString city;
    QString state;
    QString zip;
    QString country;

    bool IsEmpty() const { return *this == PostalAddress(); }
    bool operator==(const PostalAddress&) const = default;
};

/// An e-mail or web address.
struct EmailField {
    QString label;
    QString address;

    bool operator==(const EmailField&) const = default;
};

struct AddressFields {
    static constexpr int PhoneCount = 6;
    static constexpr int EmailCount = 4;
    static constexpr int StandardFormat = 1;

    /// Write turns the empty-name mark of older files into an empty name, so readers never meet it.
    QString lastName;
    QString firstName;
    QString initial;
    QString salutation;
    QString nickname;
    QString jobTitle;
    QString company;
    PostalAddress work;
    PostalAddress home;
    std::array<KVPhoneField, PhoneCount> phones;
    std::array<EmailField, EmailCount> emails;
    int format = StandardFormat;

    bool operator==(const AddressFields&) const = default;
};

struct CallFields {
    QString name;
    KVPhoneField phone;

    bool operator==(const CallFields&) const = default;
};

struct ExpenseFields {
    QString location;
    QString with;
    QString purpose;
    int mileage = 0;
    int rate = 0; ///< Hundredths for each unit of mileage.

    bool operator==(const ExpenseFields&) const = default;
};

/// How the editor lays out the note. Widths are hundredths of an inch.
struct NoteLayout {
    static constexpr int WrapAtWindow = 0x7FFF;

    int count = 0;
    int tabWidth = 8;
    int wrapWidth = WrapAtWindow;

    bool operator==(const NoteLayout&) const = default;
};

struct EntryRecord : EntryHeader {
    static constexpr int CustomFieldCount = 12;
    static constexpr int MaxTextLength = 61377;
    static constexpr char16_t IndentMark = 127;

    /// The note, which is also the description of a schedule item or task. Lines end with LF.
    QString text;
    NoteLayout layout;
    /// A note's title or a message's subject.
    QString title;
    AddressFields address;
    CallFields call;
    ExpenseFields expense;
    TaskTiming timing;
    std::array<QString, CustomFieldCount> customFields;
    OXAttachmentList attachments;
    /// The days that a series leaves out, ascending.
    std::vector<QDate> exceptions;

    QUuid uuid;          ///< The same in every copy of the database.
    qint64 revision = 0; ///< New with every write.
    bool linked = false; ///< Set by a read.

    /// The member behind a field that is plain text, or null for any other field.
    QString* TextField(FieldKind kind);
    const QString* TextField(FieldKind kind) const;

    RecurrenceRule Rule(CalendarRules calendar) const { return EntryHeader::Rule(calendar, exceptions); }

    bool operator==(const EntryRecord&) const = default;
};

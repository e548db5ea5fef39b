// Fills the fields of an entry from the texts of a record.
#pragma once

#include "controls/parser/ParsedValue.h"
#include "engine/record/EntryRecord.h"
#include "engine/values/WhoCatKind.h"

#include <map>

class OXDatabase;

/// Assignees and categories that the database does not have become personal ones of the user's.
class TextFieldReader {
public:
    /// By kind, so that a date is read before its times.
    using Values = std::map<FieldKind, QString>;

    explicit TextFieldReader(OXDatabase& database);

    /// A value that does not read as its field is added to the note, under the field's name, so nothing is lost.
    void Fill(EntryRecord& record, const Values& values);

private:
    bool ReadField(EntryRecord& record, FieldKind kind, const QString& text);
    bool ReadDateField(EntryRecord& record, FieldKind kind, const QString& text) const;
    bool ReadTimeField(EntryRecord& record, FieldKind kind, const QString& text) const;
    bool ReadElapsed(EntryRecord& record, const QString& text) const;
    bool ReadSender(EntryRecord& record, const QString& name) const;
    bool ReadAddressees(EntryRecord& record, const QString& text) const;
    bool ReadMembers(WhoCatFamily family, const QString& text, bool sharedOnly, WhoCatBitSet& set);

    OXDatabase& m_database;
    ParseContext m_context;
    QString m_areaCode;
};

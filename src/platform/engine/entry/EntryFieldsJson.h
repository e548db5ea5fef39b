// The stored form of the fields that neither sort nor filter.
#pragma once

#include <QByteArray>

class QJsonObject;
class QString;
struct EntryRecord;

/// A JSON object of the fields outside the header and the note that differ from those of an empty record.
QByteArray EncodeEntryFields(const EntryRecord& record);
/// Fills an empty record. False when the text is not such an object.
bool DecodeEntryFields(QByteArrayView json, EntryRecord& record);
/// What DecodeEntryFields makes of a text in the form that EncodeEntryFields writes, read in one pass without building
/// a document, in a fraction of the time. False for any other form (white space, a repeated or unknown key, null, a
/// fraction, a lone surrogate, bytes that are not UTF-8 and the like), leaving those fields empty: DecodeEntryFields
/// then decides what such a text holds.
bool DecodeWrittenEntryFields(QByteArrayView json, EntryRecord& record);
/// The same, from an object that has been read already.
void DecodeEntryFields(const QJsonObject& json, EntryRecord& record);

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
/// The same, from an object that has been read already.
void DecodeEntryFields(const QJsonObject& json, EntryRecord& record);

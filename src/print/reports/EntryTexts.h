// The texts of an entry that several reports print.
#pragma once

#include "report/books/BookPages.h"

class OXDatabase;
struct AddressFields;
struct EntryRecord;

/// The first line of a text that is not blank.
QString FirstLine(const QString& text);
/// Without tabs and indent marks, for where a note is not laid out as in the editor.
QString FlatText(QString text);

/// The entry's text with the subject, title, caller or purpose that goes before it; not in full, only one line.
QString DescribeEntry(const EntryRecord& record, bool inFull);

/// Those that are set, in the record's order.
std::vector<LabelledValue> PhoneNumbers(const AddressFields& address);
std::vector<LabelledValue> EmailAddresses(const AddressFields& address);
std::vector<LabelledValue> CustomFields(const OXDatabase& database, const EntryRecord& record);

/// One line for each, with the separator between its label and its value.
QStringList JoinLabels(const std::vector<LabelledValue>& values, const QString& separator);

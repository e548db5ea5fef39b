// Texts put together from a record's own fields.
#pragma once

#include <QString>

struct AddressFields;
struct EntryRecord;
struct PostalAddress;

namespace text {
inline constexpr char NoViewingRights[] = "No Viewing Rights.";
} // namespace text

/// "Lee, Ann B.", or the company when there is no name.
QString FormatAddressSummary(const AddressFields& address);
/// "Dr. Ann B. Lee".
QString FormatPersonName(const AddressFields& address);
/// The lines that are not empty, with city, state and zip on one.
QString FormatPostalAddress(const PostalAddress& address);

/// One line that names an entry of any type.
QString FormatEntrySummary(const EntryRecord& record);
/// The lines under an address's name: job title, company, and the work address or else the home address.
QString FormatEntryText(const EntryRecord& record);
/// The lines under its company instead: name, job title and the same address.
QString FormatTextUnderCompany(const AddressFields& address);
/// The fields beside the note that are plain text, one to a line, as they would be written on paper.
QString FormatEntryDetails(const EntryRecord& record);
/// Every text of the record, one to a line, for word searches.
QString FormatFullText(const EntryRecord& record);

/// The note without the editor's indent marks.
QString PlainNoteText(const EntryRecord& record);
/// Joins the texts that are not empty.
QString JoinNonEmpty(QStringList texts, const QString& separator);

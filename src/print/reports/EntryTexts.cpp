/*
 * Turns the fields of an entry into the texts that reports print. DescribeEntry chooses by entry
 * type and leaves expenses to DescribeExpense. The phone, e-mail and custom field functions gather
 * filled-in values as label and value pairs, which JoinLabels makes into lines. Nothing is kept
 * between calls.
 */
#include "print/reports/EntryTexts.h"

#include "engine/OXDatabase.h"
#include "engine/record/EntryRecord.h"
#include "engine/record/EntrySummary.h"
#include "engine/tables/KVCustomLabels.h"

namespace {

constexpr char BlankLine[] = "\n\n";

// The short form uses the first line of the text when there is no purpose. In full, the purpose,
// with and location go on lines of their own, ahead of the text.
QString DescribeExpense(const EntryRecord& record, bool inFull)
{
    const ExpenseFields& expense = record.expense;
    if (!inFull)
        return expense.purpose.isEmpty() ? FirstLine(record.text) : expense.purpose;
    const QString details = JoinNonEmpty({expense.purpose, expense.with, expense.location}, "\n");
    return JoinNonEmpty({details, record.text}, BlankLine);
}

} // namespace

QString FirstLine(const QString& text)
{
    // Trimming comes first, so that blank lines at the top do not count: "\n\n Milk\nEggs" gives
    // "Milk". A blank text gives an empty string.
    return text.trimmed().section(u'\n', 0, 0);
}

QString FlatText(QString text)
{
    // Indent marks go without a trace, but a tab leaves a space to keep the words beside it apart.
    // Line breaks inside the text stay.
    return text.remove(QChar(EntryRecord::IndentMark)).replace(u'\t', u' ').trimmed();
}

QString DescribeEntry(const EntryRecord& record, bool inFull)
{
    const QString text = inFull ? record.text : FirstLine(record.text);
    switch (record.type) {
    case EntryType::Message:
        return inFull ? JoinNonEmpty({record.title, text}, BlankLine) : record.title;
    case EntryType::Note:
        // In the short form a note with a blank title shows the first line of its text, already
        // cut above. A message has no such fallback and shows its title even when that is empty.
        if (inFull || record.title.trimmed().isEmpty())
            return JoinNonEmpty({record.title.trimmed(), text}, BlankLine);
        return record.title;
    case EntryType::Expense:
        return DescribeExpense(record, inFull);
    case EntryType::PhoneCall: {
        const QString party = JoinNonEmpty({record.call.name, record.call.phone.GetPart(PhonePart::Complete)}, ", ");
        return JoinNonEmpty({party, text}, ": ");
    }
    default:
        return text;
    }
}

std::vector<LabelledValue> PhoneNumbers(const AddressFields& address)
{
    std::vector<LabelledValue> numbers;
    for (const KVPhoneField& phone : address.phones) {
        if (!phone.IsEmpty())
            numbers.push_back({phone.label, phone.GetPart(PhonePart::Complete)});
    }
    return numbers;
}

std::vector<LabelledValue> EmailAddresses(const AddressFields& address)
{
    std::vector<LabelledValue> addresses;
    for (const EmailField& email : address.emails) {
        if (!email.address.trimmed().isEmpty())
            addresses.push_back({email.label, email.address.trimmed()});
    }
    return addresses;
}

std::vector<LabelledValue> CustomFields(const OXDatabase& database, const EntryRecord& record)
{
    const KVCustomLabels& labels = database.CustomLabels();
    std::vector<LabelledValue> fields;
    for (int index = 0; index < EntryRecord::CustomFieldCount; ++index) {
        // The index picks both the value and its label. A filled field is still left out if its
        // label is not in use for this entry type.
        if (!record.customFields[index].isEmpty() && labels.IsUsed(record.type, index))
            fields.push_back({labels.GetLabel(record.type, index), record.customFields[index]});
    }
    return fields;
}

QStringList JoinLabels(const std::vector<LabelledValue>& values, const QString& separator)
{
    QStringList lines;
    for (const LabelledValue& value : values)
        lines << JoinNonEmpty({value.label, value.value}, separator);
    return lines;
}

/*
 * Builds the display and search texts of a record from its fields, treating an empty field as
 * absent so that it leaves no stray separator or blank line. JoinNonEmpty does this for the small
 * formatters, which the larger ones nest: parts into a line, then lines into a block.
 * FormatAddressSummary also decides when the company stands in for a missing name, and
 * CompanyIsName relies on that to keep the company from appearing twice.
 */
#include "engine/record/EntrySummary.h"

#include "engine/record/EntryRecord.h"

namespace {

QString JoinLines(const QStringList& lines)
{
    return JoinNonEmpty(lines, "\n");
}

QString Labelled(const QString& label, const QString& value)
{
    // An empty value drops its label too, while an empty label leaves the value without a colon.
    return value.isEmpty() ? QString() : JoinNonEmpty({label, value}, ": ");
}

QString FirstLine(const EntryRecord& record)
{
    // Trimming first skips blank lines at the top, so the first line with words is found. Without
    // a line break indexOf gives -1, for which left returns the whole note.
    const QString note = PlainNoteText(record).trimmed();
    return note.left(note.indexOf(u'\n')).simplified();
}

bool CompanyIsName(const AddressFields& address)
{
    // Also true when name and company are both empty, which does no harm since empty lines are
    // dropped.
    return FormatAddressSummary(address) == address.company;
}

QString MainAddress(const AddressFields& address)
{
    // One filled work field is enough to rule out the home address; the two are not mixed.
    return FormatPostalAddress(address.work.IsEmpty() ? address.home : address.work);
}

QString AddressDetails(const AddressFields& address)
{
    QStringList lines{FormatPersonName(address),
                      address.jobTitle,
                      address.company,
                      FormatPostalAddress(address.work),
                      FormatPostalAddress(address.home),
                      Labelled("Nickname", address.nickname)};
    for (const KVPhoneField& phone : address.phones)
        lines << Labelled(phone.label, phone.GetPart(PhonePart::Complete));
    for (const EmailField& email : address.emails)
        lines << Labelled(email.label, email.address.trimmed());
    return JoinLines(lines);
}

} // namespace

QString JoinNonEmpty(QStringList texts, const QString& separator)
{
    // An empty and a null QString compare equal, so both go. A text of blanks stays and gets its
    // separator.
    texts.removeAll(QString());
    return texts.join(separator);
}

QString PlainNoteText(const EntryRecord& record)
{
    return QString(record.text).remove(QChar(EntryRecord::IndentMark));
}

QString FormatAddressSummary(const AddressFields& address)
{
    const QString given = JoinNonEmpty({address.firstName, address.initial}, " ");
    // "Lee", "Ann" and "B." give "Lee, Ann B."; without a last name the result is "Ann B.", with
    // no leading comma.
    const QString name = JoinNonEmpty({address.lastName, given}, ", ");
    return name.isEmpty() ? address.company : name;
}

QString FormatPersonName(const AddressFields& address)
{
    return JoinNonEmpty({address.salutation, address.firstName, address.initial, address.lastName}, " ");
}

QString FormatPostalAddress(const PostalAddress& address)
{
    // "Seattle", "WA" and "98101" give "Seattle, WA 98101"; without the state it is "Seattle
    // 98101".
    const QString place = JoinNonEmpty({JoinNonEmpty({address.city, address.state}, ", "), address.zip}, " ");
    return JoinLines({address.lines[0], address.lines[1], address.lines[2], place, address.country});
}

QString FormatEntrySummary(const EntryRecord& record)
{
    if (record.type == EntryType::PhoneCall) {
        // A call reads like "Ann Lee, (206) 555-0142: Call back". The extension is left out, and
        // without name and number only the note's first line remains.
        const QString party = JoinNonEmpty({record.call.name, record.call.phone.GetPart(PhonePart::Number)}, ", ");
        return JoinNonEmpty({party, FirstLine(record)}, ": ");
    }
    const QString heading = record.type == EntryType::Address ? FormatAddressSummary(record.address) : record.title;
    return heading.isEmpty() ? FirstLine(record) : heading;
}

QString FormatEntryText(const EntryRecord& record)
{
    const AddressFields& address = record.address;
    return JoinLines({address.jobTitle, CompanyIsName(address) ? QString() : address.company, MainAddress(address)});
}

QString FormatTextUnderCompany(const AddressFields& address)
{
    const QString name = CompanyIsName(address) ? QString() : FormatAddressSummary(address);
    return JoinLines({name, address.jobTitle, MainAddress(address)});
}

QString FormatEntryDetails(const EntryRecord& record)
{
    const ExpenseFields& expense = record.expense;
    return JoinLines({record.title, AddressDetails(record.address), record.call.name,
                      record.call.phone.GetPart(PhonePart::Complete), Labelled("Location", expense.location),
                      Labelled("With", expense.with), Labelled("Purpose", expense.purpose)});
}

QString FormatFullText(const EntryRecord& record)
{
    // Every write of an entry makes it, so it is put together in place rather than joined from a list.
    QString lines;
    const auto addLine = [&lines](const QString& line) {
        if (line.isEmpty())
            return;
        if (!lines.isEmpty())
            lines += u'\n';
        lines += line;
    };
    addLine(record.title);
    addLine(PlainNoteText(record));
    addLine(record.call.phone.GetPart(PhonePart::Complete));
    for (int code = 0; code < static_cast<int>(FieldKind::EmptySlot); ++code) {
        const QString* field = record.TextField(static_cast<FieldKind>(code));
        // Title and text are already in, and comparing addresses rather than contents leaves out
        // just those two members. Codes with no plain text, and the unused 83, give null.
        if (field && field != &record.title && field != &record.text)
            addLine(*field);
    }
    // TextField gives null for phone codes, so the numbers are added here, formatted and without
    // their labels.
    for (const KVPhoneField& phone : record.address.phones)
        addLine(phone.GetPart(PhonePart::Complete));
    return lines;
}

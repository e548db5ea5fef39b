/*
 * Prints the addresses as a phone book or an address book. FormatItems turns each address into a
 * BookEntry and adds it to one BookPages that lasts for the whole run. FormatNames builds the part
 * that both books share, which FormatPhoneEntry may shorten and FormatAddressEntry extends with
 * the job title, postal lines, further values and a note.
 */
#include "print/reports/OXKVAddressReport.h"

#include "engine/OXDatabase.h"
#include "engine/record/EntrySummary.h"
#include "engine/tables/KVAddressCustomization.h"
#include "print/reports/EntryTexts.h"
#include "viewkit/render/OXOutputEntry.h"

namespace {

/// Names that begin with no letter share one heading.
QString LetterOf(const QString& name)
{
    // Decomposing splits an accent from its letter, so "Élan" comes under E; "24 Hours" and an
    // empty name come under #.
    const QString first = name.normalized(QString::NormalizationForm_D).left(1).toUpper();
    return !first.isEmpty() && first.front().isLetter() ? first : "#";
}

} // namespace

OXKVAddressReport::OXKVAddressReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback)
    : OXReport(params, feedback)
{
}

Result OXKVAddressReport::FormatItems()
{
    const bool isPhoneBook = m_params.style == PrintStyle::PhoneBook;
    // Waits for the first address, so a run without any makes no book.
    std::optional<BookPages> book;
    return m_entries.ForEachAddress([&](const OXOutputEntry& entry) {
        if (!book)
            book.emplace(m_document, isPhoneBook ? BookKind::Phones : BookKind::Addresses);
        book->Add(isPhoneBook ? FormatPhoneEntry(entry.Record().address) : FormatAddressEntry(entry.Record()));
        return Result::Ok;
    });
}

BookEntry OXKVAddressReport::FormatNames(const AddressFields& address) const
{
    const bool byOrganization = m_params.sortBy == SortChoice::Organization;
    const bool hasName = !address.lastName.isEmpty() || !address.firstName.isEmpty();
    const QString person =
        m_params.lastNameFirst && hasName ? FormatAddressSummary(address) : FormatPersonName(address);
    // An entry with a person and a company takes the person as its name and the company as its
    // line, or the other way round when sorted by organization. With empty strings removed, the
    // one that is left becomes the name.
    QStringList names{hasName ? person : QString(), address.company};
    if (byOrganization)
        std::ranges::reverse(names);
    names.removeAll(QString());

    BookEntry entry{.name = names.value(0), .lines = names.mid(1), .values = PhoneNumbers(address)};
    if (byOrganization || m_params.sortBy == SortChoice::Name)
        entry.letter = LetterOf(SortName(address, m_params.sortBy));
    // Cut before FormatAddressEntry adds e-mail addresses and custom fields, so the limit counts
    // phone numbers only.
    if (m_params.phoneNumbers != ReportParams::AllPhoneNumbers && std::ssize(entry.values) > m_params.phoneNumbers)
        entry.values.resize(m_params.phoneNumbers);
    return entry;
}

BookEntry OXKVAddressReport::FormatPhoneEntry(const AddressFields& address) const
{
    BookEntry entry = FormatNames(address);
    if (m_params.address != PrintedAddress::Both)
        entry.lines.clear();
    return entry;
}

BookEntry OXKVAddressReport::FormatAddressEntry(const EntryRecord& record) const
{
    const AddressFields& address = record.address;
    BookEntry entry = FormatNames(address);
    // The job title stays next to the person: after the person's line when the company is the
    // name, before the company's line otherwise.
    if (!address.jobTitle.isEmpty())
        entry.lines.insert(entry.name == address.company ? entry.lines.size() : 0, address.jobTitle);
    entry.lines << PostalLines(address);
    std::ranges::move(EmailAddresses(address), std::back_inserter(entry.values));
    std::ranges::move(CustomFields(Database(), record), std::back_inserter(entry.values));
    if (m_params.amountOfText != AmountOfText::None)
        entry.note = FlatText(DescribeEntry(record, m_params.amountOfText != AmountOfText::Critical));
    return entry;
}

QStringList OXKVAddressReport::PostalLines(const AddressFields& address) const
{
    const KVAddressLayout& layout = Database().AddressFormats().SelectLayout(address.format);
    const auto linesAt = [&](AddressPlace place) {
        return layout.FormatAddress(address, place, AddressNames::Omitted);
    };
    const AddressPlace preferred = PreferredPlace(m_params);
    QStringList lines = linesAt(preferred);
    QStringList others = m_params.printBothAddresses ? linesAt(OtherPlace(preferred)) : QStringList();
    // Only the second address is labelled, and only when it has lines, since front() needs one.
    if (!others.isEmpty())
        others.front().prepend(preferred == AddressPlace::Work ? "Home: " : "Work: ");
    return lines + others;
}

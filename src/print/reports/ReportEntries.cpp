#include "print/reports/ReportEntries.h"

#include "engine/query/OXEntryCollector.h"
#include "os/Clock.h"
#include "viewkit/render/OXOutputEntry.h"

namespace {

CollectorKind AddressOrder(const ReportParams& params)
{
    switch (params.sortBy) {
    case SortChoice::Organization:
        return CollectorKind::AddressesByCompany;
    case SortChoice::ZipCode:
        return PreferredPlace(params) == AddressPlace::Work ? CollectorKind::AddressesByWorkZip
                                                            : CollectorKind::AddressesByHomeZip;
    case SortChoice::FollowUpDate:
        return CollectorKind::AddressesByFollowUp;
    case SortChoice::Name:
        break;
    }
    return CollectorKind::AddressesByName;
}

/// 0 when the text does not begin with a digit.
qint64 LeadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    const auto end = std::ranges::find_if_not(trimmed, [](QChar character) { return character.isDigit(); });
    return trimmed.first(end - trimmed.begin()).toLongLong();
}

/// A limit of one letter stands for all the names that begin with it.
int CompareWithLimit(const QString& name, const QString& limit)
{
    return (limit.size() == 1 ? name.left(1) : name).compare(limit, Qt::CaseInsensitive);
}

} // namespace

ReportEntries::ReportEntries(const ReportParams& params, KVTaskFeedbackProtocol& feedback)
    : m_params(params)
    , m_feedback(feedback)
{
}

PackedDateTime ReportEntries::FirstDay() const
{
    return (m_params.fromDate.HasDate() ? m_params.fromDate : DateToday()).StartOfDay();
}

PackedDateTime ReportEntries::LastDay() const
{
    return std::max(FirstDay(), m_params.toDate.StartOfDay());
}

Result ReportEntries::ForEach(const std::vector<OXKey>& keys, const Visitor& visit)
{
    OXOutputEntry entry(m_params.query.Database());
    qint64 count = 0;
    for (const OXKey& key : keys) {
        m_feedback.Begin(QString("Formatting entry %1").arg(++count));
        if (!m_feedback.Step(count, std::ssize(keys)))
            return Result::Cancelled;
        const Result loaded = entry.Load(key);
        if (loaded == Result::NotFound)
            continue;
        KV_TRY(loaded);
        if (entry.CanView())
            KV_TRY(visit(entry));
    }
    return Result::Ok;
}

Result ReportEntries::ForEachInRange(const std::vector<OXKey>& keys, const Visitor& visit)
{
    return ForEach(keys, [&](const OXOutputEntry& entry) { return InRange(entry) ? visit(entry) : Result::Ok; });
}

Result ReportEntries::ForEachAddress(const Visitor& visit)
{
    const OXEntryCollector collector(AddressOrder(m_params), m_params.query);
    const std::vector<OXKey> keys = collector.AllRows();
    KV_TRY(collector.Status());
    return ForEachInRange(keys, visit);
}

bool ReportEntries::InRange(const OXOutputEntry& entry) const
{
    if (m_params.rangeKind != RangeKind::FromTo)
        return true;
    if (m_params.rangeLimits == RangeLimits::Dates || entry.Type() != EntryType::Address)
        return InDateRange(entry);
    const AddressFields& address = entry.Record().address;
    return m_params.rangeLimits == RangeLimits::ZipCodes ? InZipRange(address) : InNameRange(address);
}

bool ReportEntries::InDateRange(const OXOutputEntry& entry) const
{
    const PackedDateTime date = ListedDate(entry);
    return date.HasDate() && DateCompare(date, FirstDay()) >= 0 && DateCompare(date, LastDay()) <= 0;
}

bool ReportEntries::InZipRange(const AddressFields& address) const
{
    const QString& zip = AddressAt(address, PreferredPlace(m_params)).zip;
    const qint64 number = LeadingNumber(zip);
    return !zip.isEmpty() && number >= LeadingNumber(m_params.fromText) &&
           (m_params.toText.isEmpty() || number <= LeadingNumber(m_params.toText));
}

bool ReportEntries::InNameRange(const AddressFields& address) const
{
    const QString name = SortName(address, m_params.sortBy);
    return !name.isEmpty() && CompareWithLimit(name, m_params.fromText) >= 0 &&
           (m_params.toText.isEmpty() || CompareWithLimit(name, m_params.toText) <= 0);
}

PackedDateTime ListedDate(const OXOutputEntry& entry)
{
    return entry.Record().IsSeries() ? entry.ShownDate() : entry.Record().FilingDate();
}

AddressPlace PreferredPlace(const ReportParams& params)
{
    constexpr PrintStyle MailingStyles[] = {PrintStyle::Labels, PrintStyle::Envelopes, PrintStyle::RotaryCards,
                                            PrintStyle::WordProcessorMerge};
    const bool isMailing = std::ranges::count(MailingStyles, params.style) > 0;
    const bool work = isMailing ? params.address == PrintedAddress::Work : params.workAddressFirst;
    return work ? AddressPlace::Work : AddressPlace::Home;
}

AddressPlace OtherPlace(AddressPlace place)
{
    return place == AddressPlace::Work ? AddressPlace::Home : AddressPlace::Work;
}

AddressPlace PlaceWithAddress(const AddressFields& address, AddressPlace wanted)
{
    const AddressPlace other = OtherPlace(wanted);
    return AddressAt(address, wanted).IsEmpty() && !AddressAt(address, other).IsEmpty() ? other : wanted;
}

const PostalAddress& AddressAt(const AddressFields& address, AddressPlace place)
{
    return place == AddressPlace::Work ? address.work : address.home;
}

QString SortName(const AddressFields& address, SortChoice sortBy)
{
    const QString organization = sortBy == SortChoice::Organization ? address.company : QString();
    for (const QString& name : {organization, address.lastName, address.firstName, address.company}) {
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    }
    return {};
}

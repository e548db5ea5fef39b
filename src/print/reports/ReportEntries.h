// Reads the entries of a report one by one, with progress, and tests them against its From/To range.
#pragma once

#include "engine/query/OXKey.h"
#include "engine/tables/KVAddressLayout.h"
#include "print/ReportParams.h"

#include <functional>

class OXOutputEntry;
struct AddressFields;
struct PostalAddress;

class ReportEntries {
public:
    /// A result other than Ok ends the walk.
    using Visitor = std::function<Result(const OXOutputEntry&)>;

    ReportEntries(const ReportParams& params, KVTaskFeedbackProtocol& feedback);

    /// Result::Cancelled when the user stops it. Entries that have gone meanwhile are passed over.
    Result ForEach(const std::vector<OXKey>& keys, const Visitor& visit);
    /// The same, without the entries that lie outside a From/To range.
    Result ForEachInRange(const std::vector<OXKey>& keys, const Visitor& visit);
    /// The addresses in range, in the chosen order.
    Result ForEachAddress(const Visitor& visit);

    /// The first and last day of the run.
    PackedDateTime FirstDay() const;
    PackedDateTime LastDay() const;

private:
    bool InRange(const OXOutputEntry& entry) const;
    bool InDateRange(const OXOutputEntry& entry) const;
    bool InZipRange(const AddressFields& address) const;
    bool InNameRange(const AddressFields& address) const;

    const ReportParams& m_params;
    KVTaskFeedbackProtocol& m_feedback;
};

/// The date of the occurrence that was loaded, or the one that the entry is filed under.
PackedDateTime ListedDate(const OXOutputEntry& entry);

/// The address that the run's style asks for, and sorts and limits by its zip code.
AddressPlace PreferredPlace(const ReportParams& params);
AddressPlace OtherPlace(AddressPlace place);
/// The wanted place, or the other one when only that has an address.
AddressPlace PlaceWithAddress(const AddressFields& address, AddressPlace wanted);
const PostalAddress& AddressAt(const AddressFields& address, AddressPlace place);
/// The name that an address is filed under.
QString SortName(const AddressFields& address, SortChoice sortBy);

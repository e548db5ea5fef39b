/*
 * Turns each address into a MailingItem and hands it to an envelope or to the label sheets.
 * RecipientOf makes the item for envelopes and labels, CardOf the one for rotary cards, and both
 * take their lines from BuildAddressLines. Labels and cards go to the LabelSheets that their
 * shared base class sets up on the report's document.
 */
#include "print/reports/MailingReports.h"

#include "engine/OXDatabase.h"
#include "engine/tables/KVAddressCustomization.h"
#include "print/reports/EntryTexts.h"
#include "report/mailing/Envelope.h"
#include "viewkit/render/OXOutputEntry.h"

namespace {

QStringList BuildAddressLines(const OXEntry& entry, AddressPlace place, AddressNames names = AddressNames::Shown)
{
    const AddressFields& address = entry.Record().address;
    return entry.Database().AddressFormats().SelectLayout(address.format).FormatAddress(address, place, names);
}

MailingItem RecipientOf(const OXEntry& entry, const ReportParams& params)
{
    const AddressFields& address = entry.Record().address;
    // The lines and the zip must come from the same place, so it is settled once for both.
    const AddressPlace place = PlaceWithAddress(address, PreferredPlace(params));
    return {.lines = BuildAddressLines(entry, place),
            .zip = params.postnet ? AddressAt(address, place).zip : QString()};
}

MailingItem CardOf(const OXEntry& entry, PrintedAddress choice)
{
    const AddressFields& address = entry.Record().address;
    // A card asked for one address has the other one when that is all the entry has, like an envelope.
    const AddressPlace first =
        choice == PrintedAddress::Both
            ? AddressPlace::Work
            : PlaceWithAddress(address, choice == PrintedAddress::Home ? AddressPlace::Home : AddressPlace::Work);
    MailingItem card{.lines = BuildAddressLines(entry, first), .phones = JoinLabels(PhoneNumbers(address), " ")};
    // With both addresses the work block comes first and carries the names. The home address
    // follows without them after a blank line, and an empty one adds neither.
    if (choice == PrintedAddress::Both && !address.home.IsEmpty())
        card.lines << QString() << BuildAddressLines(entry, AddressPlace::Home, AddressNames::Omitted);
    return card;
}

} // namespace

OXEnvelopeReport::OXEnvelopeReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback)
    : OXReport(params, feedback, EnvelopePlan(params))
{
}

Result OXEnvelopeReport::FormatItems()
{
    return m_entries.ForEachAddress([this](const OXOutputEntry& entry) {
        FormatEnvelope(m_document, RecipientOf(entry, m_params));
        return Result::Ok;
    });
}

// m_sheets is built on m_document, which exists by then because the base class is constructed
// first.
OXLabelRotaryReport::OXLabelRotaryReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback)
    : OXReport(params, feedback, LabelSheets::PlanOf(params))
    , m_sheets(m_document)
{
}

Result OXLabelReport::FormatItems()
{
    return m_entries.ForEachAddress([this](const OXOutputEntry& entry) {
        const MailingItem label = RecipientOf(entry, m_params);
        // A count of 0 still gives one label; 3 gives three.
        for (int copy = 0; copy < std::max(m_params.labelCopies, 1); ++copy)
            m_sheets.Add(label);
        return Result::Ok;
    });
}

Result OXRotaryReport::FormatItems()
{
    return m_entries.ForEachAddress([this](const OXOutputEntry& entry) {
        m_sheets.Add(CardOf(entry, m_params.address));
        return Result::Ok;
    });
}

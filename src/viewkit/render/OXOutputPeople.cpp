/*
 * Lays out an address over the full height of its item, with name, phones and e-mail addresses
 * side by side as columns of a card. Each card column is first extended to the bottom of the
 * item's last box, because the canvas writes only as many lines as the present box holds. The name
 * function also serves the global list and the timeline, where it writes into the text box without
 * extending it.
 */
#include "viewkit/render/OXOutputPeople.h"

#include "engine/record/EntrySummary.h"
#include "viewkit/render/Fonts.h"

namespace {

constexpr int AddressIndent = 2; ///< In characters.

} // namespace

void OXOutputPeople::DrawBox(FieldCode key)
{
    switch (key) {
    case FieldCode::NameAndAddress:
        ExtendToCard();
        return DrawNameAndAddress();
    case FieldCode::Phone:
        return DrawCardColumn(PhoneLines());
    case FieldCode::EmailAddress:
        return DrawCardColumn(EmailLines());
    default:
        return OXOutputEntryBase::DrawBox(key);
    }
}

/// In the address list the card's columns take these lines. Lists of mixed entries have no such columns.
void OXOutputPeople::DrawTextLines()
{
    if (GetViewType() == ViewType::GlobalList || GetViewType() == ViewType::Timeline)
        DrawNameAndAddress();
}

void OXOutputPeople::ExtendToCard()
{
    Canvas().ExtendBox(Canvas().Item().boxes.back().rect.bottom());
}

void OXOutputPeople::DrawNameAndAddress()
{
    const RenderOptions& options = Entry().Options();
    const AddressFields& address = Record().address;
    const bool isCard = options.viewType == ViewType::AddressList;
    // In every order but that by name, the column is headed "Organization".
    const bool companyFirst = isCard && !options.sortedByName && !address.company.isEmpty();
    QString name = companyFirst ? address.company : Entry().BuildLineText();
    // value(0) gives an empty string when there is no phone, so no check is needed.
    if (options.viewType == ViewType::Timeline)
        name = JoinNonEmpty({name, PhoneLines().value(0)}, " - ");

    UseTextStyle();
    // This has to follow UseTextStyle, whose font it replaces. An entry that may not be viewed
    // keeps the italics instead of the bold.
    if (isCard && Entry().CanView())
        Canvas().SetFont(CreateFontFromDC(Canvas().ListFont(), true));
    if (isCard && !options.sortedByName)
        DrawWithStatusIcons(name);
    else
        Canvas().Write(name);

    if (!options.showsAddresses)
        return;
    // With characters 6 wide, the lines under the name start 12 pixels in.
    const int indent = AddressIndent * Canvas().CharWidth();
    Canvas().SetFont(CreateFontFromDC(Canvas().ListFont(), false));
    Canvas().NewLine(indent);
    // When the company already stands in the first line, the text below comes from the formatter
    // made for that case.
    const QString lines = companyFirst ? FormatTextUnderCompany(address) : FormatEntryText(Record());
    Canvas().WriteLines(lines.split('\n'), indent);
}

void OXOutputPeople::DrawCardColumn(const QStringList& lines)
{
    ExtendToCard();
    Canvas().SetFont(CreateFontFromDC(Canvas().ListFont(), false));
    Canvas().WriteLines(lines);
}

QStringList OXOutputPeople::PhoneLines() const
{
    QStringList lines;
    for (const KVPhoneField& phone : Record().address.phones) {
        if (!phone.IsEmpty())
            lines << JoinNonEmpty({phone.GetPart(PhonePart::Complete), phone.label}, "  ");
    }
    return lines;
}

QStringList OXOutputPeople::EmailLines() const
{
    QStringList lines;
    for (const EmailField& email : Record().address.emails) {
        if (!email.address.isEmpty())
            lines << JoinNonEmpty({email.address, email.label}, " - ");
    }
    return lines;
}

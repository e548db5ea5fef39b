/*
 * Prints one copy of a letter for each address. FormatItems reads the chosen note, cuts the letter
 * out of it with LetterOf, and for each address has MergeNote fill in the codes before PrintText
 * sets the result on the page. The letter is cut once and shared, while the merged text and its
 * ColumnFlow are made anew for each address.
 */
#include "print/reports/MailMergeReport.h"

#include "controls/editor/MergeCodes.h"
#include "os/Messages.h"
#include "print/reports/EntryTexts.h"
#include "print/reports/NotePrinter.h"
#include "report/page/ColumnFlow.h"
#include "report/page/PageFrame.h"
#include "viewkit/render/OXOutputEntry.h"

namespace {

QString FieldValue(const AddressFields& address, const PostalAddress& postal, MergeField field)
{
    switch (field) {
    case MergeField::MrMs:
        return address.salutation;
    case MergeField::FirstName:
        return address.firstName;
    case MergeField::Nickname:
        return address.nickname;
    case MergeField::LastName:
        return address.lastName;
    case MergeField::Title:
        return address.jobTitle;
    case MergeField::Organization:
        return address.company;
    case MergeField::Address1:
    case MergeField::Address2:
    case MergeField::Address3:
        // Address1 to Address3 must stay next to each other and in this order in MergeField:
        // Address2 less Address1 is 1, which picks the second line.
        return postal.lines[static_cast<int>(field) - static_cast<int>(MergeField::Address1)];
    case MergeField::City:
        return postal.city;
    case MergeField::State:
        return postal.state;
    case MergeField::ZipCode:
        return postal.zip;
    case MergeField::Country:
        return postal.country;
    case MergeField::EmailAddress:
        // Leaves the switch for the lookup below, which takes the first e-mail address, or an
        // empty string if there is none.
        break;
    }
    const std::vector<LabelledValue> emails = EmailAddresses(address);
    return emails.empty() ? QString() : emails.front().value;
}

/// The first line names the letter and is no part of it, unless it holds a code: then the letter has begun.
QString LetterOf(const QString& note)
{
    const QString firstLine = note.section(u'\n', 0, 0);
    // Expanding each code to nothing changes the line only if there is a code in it, so a plain
    // title comes back equal.
    const bool holdsCode = ExpandMergeCodes(firstLine, [](MergeField) { return QString(); }) != firstLine;
    // A note of one line without a code leaves an empty letter.
    return holdsCode ? note : note.section(u'\n', 1);
}

} // namespace

MailMergeReport::MailMergeReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback)
    : OXReport(params, feedback)
{
}

Result MailMergeReport::FormatItems()
{
    OXEntry note(Database());
    if (note.ReadById(m_params.mergeNote) != Result::Ok || !note.CanView()) {
        ShowInformation("No note is selected for mail merge. Highlight the note that holds your letter, and choose "
                        "Mail Merge.");
        return Result::Cancelled;
    }
    const QString letter = LetterOf(note.Record().text);
    const auto startPage = [this] {
        m_document.StartAPage();
        return PrintPageFrame(m_document, m_document.AreaWithin(m_params.margins), m_document.Fonts().body);
    };
    return m_entries.ForEachAddress([&](const OXOutputEntry& entry) {
        ColumnFlow flow(startPage);
        PrintText(m_document, flow, MergeNote(entry.Record().address, letter), note.Record().layout);
        return Result::Ok;
    });
}

QString MailMergeReport::MergeNote(const AddressFields& address, const QString& letter) const
{
    // Any choice but Work, Both included, starts from the home address.
    const AddressPlace wanted = m_params.address == PrintedAddress::Work ? AddressPlace::Work : AddressPlace::Home;
    const PostalAddress& postal = AddressAt(address, PlaceWithAddress(address, wanted));
    return ExpandMergeCodes(letter, [&](MergeField field) { return FieldValue(address, postal, field); });
}

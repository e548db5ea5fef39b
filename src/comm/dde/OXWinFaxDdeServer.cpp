/*
 * Serves the address book as a searchable phone book, with one topic that tells whether a database
 * is open and one that holds a search. A partner pokes StartSearch, then if it likes a sort order
 * and a field with its text, and then EndSearch, which collects the ids of the matching entries.
 * Requests read the entry at the current index, which SetIndex, Seek and Inc move. Only ids are
 * kept, so an entry is read afresh from the database for each request about it.
 */
#include "comm/dde/OXWinFaxDdeServer.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/record/EntrySummary.h"
#include "os/CodePages.h"
#include "shell/Shell.h"
#include "ui/KVPreferences.h"

#include <algorithm>

namespace {

enum Topic { SystemTopic, PhonebookTopic };
const QList<OXDdeServer::Topic> ServerTopics{{"System", SystemTopic}, {"WinfaxPhonebook", PhonebookTopic}};

enum SystemItem { PhonebookAvailableItem };
const QList<OXConversation::Item> SystemItems{{"PhonebookAvailable", PhonebookAvailableItem}};

// FullNamePoke must keep the value 3, which the header repeats as LastNameField. An item inserted
// above it would make a search that names no field compare the wrong one.
enum PokeItem {
    StartSearch,
    Sort1,
    FirstName,
    FullNamePoke,
    CompanyPoke,
    BillingCode,
    Notes,
    UserKey1Poke,
    Address1,
    Address2,
    City,
    State,
    ZipCode,
    EndSearch,
    SetIndex,
    SeekPoke
};
const QList<OXConversation::Item> PokeItems{{"StartSearch", StartSearch},
                                            {"Sort1", Sort1},
                                            {"FirstName", FirstName},
                                            {"FullName", FullNamePoke},
                                            {"Company", CompanyPoke},
                                            {"BillingCode", BillingCode},
                                            {"Notes", Notes},
                                            {"UserKey1", UserKey1Poke},
                                            {"Address1", Address1},
                                            {"Address2", Address2},
                                            {"City", City},
                                            {"State", State},
                                            {"ZipCode", ZipCode},
                                            {"EndSearch", EndSearch},
                                            {"SetIndex", SetIndex},
                                            {"Seek", SeekPoke}};

// Phone1 to Phone4 must stay adjacent and in this order, because RequestOfEntry subtracts Phone1
// to find the place in PhoneFieldOfRequest.
enum RequestItem {
    Total,
    LAreaCode,
    LCountryCode,
    Index,
    Inc,
    FullName,
    Company,
    UserKey1,
    Phone1,
    Phone2,
    Phone3,
    Phone4,
    EntireRecord
};
const QList<OXConversation::Item> RequestItems{{"Total", Total},
                                               {"LAreaCode", LAreaCode},
                                               {"LCountryCode", LCountryCode},
                                               {"Index", Index},
                                               {"Inc", Inc},
                                               {"FullName", FullName},
                                               {"Company", Company},
                                               {"UserKey1", UserKey1},
                                               {"Phone1", Phone1},
                                               {"Phone2", Phone2},
                                               {"Phone3", Phone3},
                                               {"Phone4", Phone4},
                                               {"EntireRecord", EntireRecord}};

/// The one text with which the fax program starts and ends a search.
constexpr char SearchMark[] = "P";
// Longer search and seek texts are cut to this length, not refused.
constexpr int MaxSearchLength = 99;
constexpr char NorthAmericaCode[] = "1";

namespace width {
// These widths count characters without the closing zero byte. A longer text is cut to its width.
constexpr int Salutation = 7;
constexpr int LastName = 31;
constexpr int FirstName = 15;
constexpr int Company = 42;
constexpr int AddressLine = 60;
constexpr int City = 40;
constexpr int State = 20;
constexpr int Zip = 15;
constexpr int Note = 79;
constexpr int Email = 96;
constexpr int AreaCode = 4;
constexpr int Extension = 6;
constexpr int Label = 10;
constexpr int PhoneText = 46;
constexpr int FullName = 31;
} // namespace width

/// The phone field that each of "Phone1" to "Phone4" reads.
constexpr int PhoneFieldOfRequest[] = {1, 0, 2, 3};

// The zero byte ends an answer and, within WholeRecord, parts one text from the next. An empty
// text therefore still takes up its place, as a single byte.
QByteArray Text(const QString& text)
{
    return ToWindows1252(text) + '\0';
}

/// The poked text, without the line end that the fax program may add.
QString PokedText(const QByteArray& data)
{
    // Whatever follows the first zero byte is ignored; data without one counts in full.
    const qsizetype terminator = data.indexOf('\0');
    QString text = FromWindows1252(terminator < 0 ? data : data.left(terminator));
    if (text.endsWith("\r\n"))
        text.chop(2);
    return text;
}

/// The text that a search on the poke item compares.
QString SearchedText(const EntryRecord& record, int field)
{
    const AddressFields& address = record.address;
    switch (field) {
    case FirstName:
        return address.firstName;
    // A search on "FullName" compares the last name alone, although the request "FullName" answers
    // with both names.
    case FullNamePoke:
        return address.lastName;
    case CompanyPoke:
        return address.company;
    case Notes:
        return PlainNoteText(record);
    case Address1:
        return address.work.lines[0];
    case Address2:
        return address.work.lines[1];
    case City:
        return address.work.city;
    case State:
        return address.work.state;
    case ZipCode:
        return address.work.zip;
    // BillingCode and UserKey1 can be poked but have no field here, so a search with text for one
    // of them finds nothing.
    default:
        return {};
    }
}

bool BeginsWith(const QString& text, const QString& beginning)
{
    return text.startsWith(beginning, Qt::CaseInsensitive);
}

/// A part of the seek text that the fax program left empty asks nothing of its field, even of one never filled in.
bool PartMatches(const QString& field, const QString& part)
{
    return part.isEmpty() || BeginsWith(field, part);
}

/// Country code, area code, local number and extension; or the whole number in the third place.
QStringList PhoneGroup(const KVPhoneField& phone)
{
    // Each branch returns exactly four texts, since a missing one would shift all later places of
    // WholeRecord.
    if (!phone.HasNumber())
        return {{}, {}, {}, {}};
    if (phone.countryCode != 0) {
        return {QString::number(phone.countryCode), phone.areaCode.left(width::AreaCode), phone.localNumber,
                phone.GetExtension().left(width::Extension)};
    }
    return {{}, {}, phone.GetPart(PhonePart::Number) + " X" + phone.GetExtension(), {}};
}

// A number with a country code reads like "Business [1] (212) 555-1234 X12". The " X" is there
// even when the extension is empty, and the final cut takes away the end of the text, so the
// extension suffers first.
QString PhoneText(const KVPhoneField& phone)
{
    if (!phone.HasNumber())
        return {};
    QString text = phone.label.left(width::Label);
    if (phone.countryCode != 0)
        text += QString(" [%1] (%2) %3").arg(phone.countryCode).arg(phone.areaCode, phone.localNumber);
    else
        text += ' ' + phone.GetPart(PhonePart::Number);
    text += " X" + phone.GetExtension();
    return text.left(width::PhoneText);
}

// The record is 29 texts that are known by their place alone, so unused places are sent as empty
// texts. Places 1 to 12 hold the names, company, work address and note, 13 to 16 the first phone,
// 17 the "F", 18 to 21 the second phone, and 25 the e-mail address.
QByteArray WholeRecord(const EntryRecord& record)
{
    const AddressFields& address = record.address;
    // An empty last or first name goes out as one blank, so these two places always hold a
    // character.
    const auto orBlank = [](const QString& text) { return text.isEmpty() ? QString(' ') : text; };
    QStringList texts{address.salutation.left(width::Salutation),
                      orBlank(address.lastName.left(width::LastName)),
                      orBlank(address.firstName.left(width::FirstName)),
                      address.company.left(width::Company),
                      address.work.lines[0].left(width::AddressLine),
                      address.work.lines[1].left(width::AddressLine),
                      address.work.city.left(width::City),
                      address.work.state.left(width::State),
                      address.work.zip.left(width::Zip),
                      {},
                      PlainNoteText(record).left(width::Note),
                      {}};
    // Phone field 0 comes first here, whereas the request "Phone1" reads field 1.
    texts << PhoneGroup(address.phones[0]) << "F" << PhoneGroup(address.phones[1]);
    texts << QString() << QString() << QString() << address.emails[0].address.left(width::Email);
    texts << QString() << QString() << QString() << QString();
    QByteArray data;
    for (const QString& text : texts)
        data += Text(text);
    return data;
}

} // namespace

OXWinFaxDdeServer::OXWinFaxDdeServer()
    : OXDdeServer(ServiceName, ServerTopics)
{
}

OXWinFaxDdeServer::OXWinFaxDdeServer(QDBusConnection bus)
    : OXDdeServer(ServiceName, ServerTopics, std::move(bus))
{
}

std::unique_ptr<OXConversation> OXWinFaxDdeServer::OnConnectConfirm(int topic)
{
    if (topic == SystemTopic)
        return std::make_unique<OXWFSystemConversation>();
    if (topic == PhonebookTopic)
        return std::make_unique<OXPhonebookConversation>();
    return OXDdeServer::OnConnectConfirm(topic);
}

std::optional<QByteArray> OXWFSystemConversation::OnRequest(const QString& item)
{
    if (ItemIndex(item, SystemItems) != PhonebookAvailableItem)
        return std::nullopt;
    return Text(CurrentDatabase().IsOpen() ? "Ready" : "Busy");
}

bool OXPhonebookConversation::OnPoke(const QString& item, const QByteArray& data)
{
    // Without an open database even the pokes that only prepare a search are refused.
    if (!CurrentDatabase().IsOpen())
        return false;
    const QString text = PokedText(data);
    const int id = ItemIndex(item, PokeItems);
    switch (id) {
    case StartSearch:
        if (text != SearchMark)
            return false;
        // Only the criteria are reset. The previous result and index stay readable until EndSearch
        // replaces them.
        m_byCompany = false;
        m_searchField = LastNameField;
        m_searchText.clear();
        return true;
    case Sort1:
        if (text.compare("Company", Qt::CaseInsensitive) == 0)
            m_byCompany = true;
        else if (text.compare("FullName", Qt::CaseInsensitive) == 0)
            m_byCompany = false;
        else
            return false;
        return true;
    case EndSearch:
        if (text != SearchMark)
            return false;
        RunSearch();
        // The old index may lie beyond the end of the new result, so reading starts again at the
        // first entry.
        m_index = 1;
        return true;
    // An index out of range is refused, yet still moves to the nearest valid place: with 5
    // entries, "9" leaves 5, while "0" or a text that is no number leaves 1. The upper bound is at
    // least 1 because std::clamp needs a range that is not reversed, even for an empty result.
    case SetIndex: {
        const int count = static_cast<int>(m_result.size());
        m_index = text.toInt();
        if (m_index >= 1 && m_index <= count)
            return true;
        m_index = std::clamp(m_index, 1, std::max(count, 1));
        return false;
    }
    case SeekPoke:
        m_seekText = text.left(MaxSearchLength);
        return Seek();
    // An unknown item must not reach the default branch, which would store -1 as the search field.
    case -1:
        return false;
    // Each remaining item names the field to search and gives its text. There is one such pair, so
    // a later poke replaces an earlier one: "Company" followed by "City" searches the city only.
    default:
        m_searchField = id;
        m_searchText = text.left(MaxSearchLength);
        return true;
    }
}

// Fills the result in the collector's order, by company or by name as Sort1 chose. An entry that
// cannot be read is left out when there is a text to compare.
void OXPhonebookConversation::RunSearch()
{
    m_result.clear();
    // From now on OnRequest answers, even if nothing is found; "Total" is then "0".
    m_searched = true;
    KVViewQuery query(CurrentDatabase());
    OXEntryCollector collector(m_byCompany ? CollectorKind::AddressesByCompany : CollectorKind::AddressesByName, query);
    // The returned value is named so that it lives until the walk over the keys is over; a
    // temporary would be destroyed at once.
    const auto held = collector.Open();
    for (auto key = collector.First(); key; key = collector.NextEntry(*key)) {
        // An empty search text takes every key without reading its entry.
        if (!m_searchText.isEmpty()) {
            OXEntry entry(CurrentDatabase());
            if (entry.ReadById(key->id) != Result::Ok ||
                !BeginsWith(SearchedText(entry.Record(), m_searchField), m_searchText))
                continue;
        }
        m_result.push_back(key->id);
    }
}

// The seek text holds last name, first name and company, separated by tabs. "Smith\tJ" finds the
// first entry whose last name begins with "Smith" and first name with "J", whatever its company.
// The walk starts at the top each time, so the same seek finds the same entry again while the data
// is unchanged. If nothing matches, the index stays where it was.
bool OXPhonebookConversation::Seek()
{
    const QStringList parts = m_seekText.split('\t');
    const QString lastName = parts.value(0);
    const QString firstName = parts.value(1);
    const QString company = parts.value(2);
    for (std::size_t at = 0; at < m_result.size(); ++at) {
        OXEntry entry(CurrentDatabase());
        // An entry may have become unreadable since the search ran; it is passed over but keeps
        // its place in the result.
        if (entry.ReadById(m_result[at]) != Result::Ok)
            continue;
        const AddressFields& address = entry.Record().address;
        if (PartMatches(address.lastName, lastName) && PartMatches(address.firstName, firstName) &&
            PartMatches(address.company, company)) {
            m_index = static_cast<int>(at) + 1;
            return true;
        }
    }
    return false;
}

std::optional<QByteArray> OXPhonebookConversation::OnRequest(const QString& item)
{
    // Before the first EndSearch there is no result to speak of, so every request is refused, even
    // those that do not depend on one.
    if (!m_searched || !CurrentDatabase().IsOpen())
        return std::nullopt;
    const int count = static_cast<int>(m_result.size());
    switch (const int id = ItemIndex(item, RequestItems)) {
    case Total:
        return Text(QString::number(count));
    case LAreaCode:
        return Text(Preferences().GetLocalAreaCode());
    case LCountryCode:
        return Text(NorthAmericaCode);
    case Index:
        return Text(QString::number(m_index));
    case Inc:
        // The index moves first and is then reported, and it stops at the last entry: of 3
        // entries, index 3 answers "3" again. The end shows only by comparison with "Total".
        m_index = std::min(m_index + 1, std::max(count, 1));
        return Text(QString::number(m_index));
    case UserKey1:
        return Text({});
    case -1:
        return std::nullopt;
    default:
        return RequestOfEntry(id);
    }
}

std::optional<QByteArray> OXPhonebookConversation::RequestOfEntry(int item)
{
    // The index is 1 even when the result is empty, so this check is what keeps the access to
    // m_result in range.
    if (m_index < 1 || m_index > static_cast<int>(m_result.size()))
        return std::nullopt;
    OXEntry entry(CurrentDatabase());
    if (entry.ReadById(m_result[m_index - 1]) != Result::Ok)
        return std::nullopt;
    const EntryRecord& record = entry.Record();
    const AddressFields& address = record.address;
    switch (item) {
    // Both names give "Smith, Anna"; if one is missing, the other stands without a comma.
    case FullName: {
        QStringList names;
        if (!address.lastName.isEmpty())
            names << address.lastName;
        if (!address.firstName.isEmpty())
            names << address.firstName;
        return Text(names.join(", ").left(width::FullName));
    }
    case Company:
        return Text(address.company.left(width::Company));
    case Phone1:
    case Phone2:
    case Phone3:
    case Phone4:
        // "Phone1" gives place 0 and so phone field 1, "Phone2" gives place 1 and so field 0.
        return Text(PhoneText(address.phones[PhoneFieldOfRequest[item - Phone1]]));
    case EntireRecord:
        return WholeRecord(record);
    default:
        return std::nullopt;
    }
}

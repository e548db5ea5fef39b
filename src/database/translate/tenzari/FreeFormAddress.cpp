/*
 * Guesses the field of each line of a free-text address from its words, its first character and
 * the line before it. PlaceAddress copies the names, then places the lines and the phones, and
 * last finds a name if there is none, which needs the company and street that the lines gave.
 * Among the lines, the one with the city is taken off the end first, so that the others can be
 * given their roles without it.
 */
#include "database/translate/tenzari/FreeFormAddress.h"

#include "database/translate/AddressRules.h"

#include <QRegularExpression>

namespace {

constexpr int MaxLines = 10;

// The roles up to Street2 are also indexes into the field list of PlaceLines. Numbers from
// FirstExtra on are lines without a role of their own, in the order they came.
enum Role { NoRole = -1, Company, Title, Street1, Street2, FirstExtra };

const QStringList TitleWords = QString("President|Pres.|Vice|V.P.|VP|Manager|Mgr|Chairman|Chmn.|Supervisor|Supr.|"
                                       "Assistant|Asst.|Senior|Sr.|Technician|Engineer|Director|Dir.|Secretary|"
                                       "Coordinator|Minister|Attorney at Law|Editor|Publisher|Analyst|Officer|"
                                       "Administrator|Specialist|Associate|Dean|CEO|CFO")
                                   .split('|');
const QStringList CompanyWords = QString("Company|Inc|Incorporated|Corp|Corporation|Ltd|Limited|DBA|GmBH|Association|"
                                         "Associates|Group|Clinic|S.A. de C.V.|P.C.|Office|Department|Dept.|Division|"
                                         "Co.|University|College|Museum")
                                     .split('|');
const QStringList StreetWords = QString("P.O. Box|Post Office Box|Box|Street|St.|St |Road|Rd|Drive|Dr.|Dr |Avenue|Ave|"
                                        "Place|Pl.|Pl |North | N.| N |South | S.| S |East | E.| E |West | W.| W |Lane|"
                                        "Ln|Court|Ct|Boulevard|Blvd|Rural Route|RR|Circle|Camino|Calle|Rue|Highway|"
                                        "Hwy|Route|Rt|Suite|Apartment|Apt|Way|Building|Floor|#|Plaza|Entrance")
                                    .split('|');

using Roles = std::map<int, QString>;

// Matches parts of words and minds the case: "Deanna" holds "Dean", but "dean" does not. Entries
// with blanks, such as " N ", match only where the blanks are there.
bool HoldsWord(const QString& line, const QStringList& words)
{
    return std::ranges::any_of(words, [&](const QString& word) { return line.contains(word); });
}

int RoleOf(const QString& line, const Roles& roles, int previous)
{
    const int freeStreet = !roles.contains(Street1) ? Street1 : !roles.contains(Street2) ? Street2 : NoRole;
    // Comes before the word lists, so that "10 Corporation Way" is a street and not a company. The
    // line must not be empty, which PlaceLines sees to.
    if (line.front().isDigit() && freeStreet != NoRole)
        return freeStreet;
    if (!roles.contains(Title) && HoldsWord(line, TitleWords))
        return Title;
    if (!roles.contains(Company) && HoldsWord(line, CompanyWords))
        return Company;
    if (freeStreet != NoRole && HoldsWord(line, StreetWords))
        return freeStreet;

    // Without a clue the line follows the one before: company leads to street, title to company,
    // street to second street. The first line has -1 before it and so becomes the company.
    const int following = previous == Company ? Street1 : previous == Title ? Company : previous + 1;
    if (!roles.contains(previous + 1) && !roles.contains(following))
        return following;
    // The map cannot be empty here, since a first line returns above. One past the highest role is
    // always free, so no line replaces another.
    return std::max<int>(FirstExtra, roles.rbegin()->first + 1);
}

/// Takes "Springfield, IL 62701", or the same without the zip or the comma, off the end of the lines.
void TakePlaceLine(QStringList& lines, PostalAddress& place)
{
    static const QRegularExpression withComma(R"(^(?<city>[^,]+),\s*(?<state>\D*?)\s*(?<zip>\d[\d/-]*)?$)");
    static const QRegularExpression withZip(R"(^(?<city>\D+?)\s+(?<state>[A-Z]{2})\s+(?<zip>\d[\d/-]*)$)");

    for (const QRegularExpression* form : {&withComma, &withZip}) {
        const QRegularExpressionMatch match = form->match(lines.last());
        const bool hasZip = !match.captured("zip").isEmpty();
        // Without a zip, "Acme, Inc." has the form of a city and a state, so such a line is taken
        // only if it holds none of the listed words.
        if (!match.hasMatch() || (!hasZip && HoldsWord(lines.last(), CompanyWords + TitleWords + StreetWords)))
            continue;
        place.city = match.captured("city").trimmed();
        place.state = match.captured("state");
        place.zip = match.captured("zip");
        lines.removeLast();
        return;
    }
}

void PlaceLines(const QString& text, AddressFields& address)
{
    QStringList lines;
    for (const QString& line : text.split('\n').mid(0, MaxLines))
        lines << line.trimmed();
    lines.removeAll({});
    if (lines.isEmpty())
        return;
    PostalAddress& work = address.work;
    TakePlaceLine(lines, work);

    Roles roles;
    for (int role = NoRole; const QString& line : lines) {
        role = RoleOf(line, roles, role);
        roles[role] = line;
    }

    QString* const fields[] = {&address.company, &address.jobTitle, &work.lines[0], &work.lines[1], &work.city,
                               &work.state,      &work.zip,         &work.country,  &work.lines[2]};
    for (const auto& [role, line] : roles) {
        // The map runs in ascending order, so the lines with a role are placed before an extra one
        // looks for the first empty field.
        const auto firstEmpty = std::ranges::find_if(fields, &QString::isEmpty);
        if (role < FirstExtra)
            *fields[role] = line;
        else if (firstEmpty != std::end(fields))
            **firstEmpty = line;
        else
            work.lines[2] += ' ' + line;
    }
}

void PlaceFreeFormPhones(const std::array<QString, 2>& texts, AddressFields& address)
{
    static const QRegularExpression numberRun(R"(\(?\d[\d ()./-]*)");

    std::optional<PhoneSlot> firstUnlabelled;
    for (int other = FirstOtherPhone; const QString& text : texts) {
        const QString number = numberRun.match(text).captured().trimmed();
        const std::optional<PhoneSlot> named = SlotNamedIn(text);
        const auto fallback = static_cast<PhoneSlot>(other++);
        SetPhone(address, named && !address.phones[*named].HasNumber() ? *named : fallback, number);
        if (!firstUnlabelled && !number.isEmpty() && number == text.trimmed())
            firstUnlabelled = fallback;
    }
    // With "555-1234" and a second number named as fax, the bare one was put in an other slot; it
    // becomes the work phone here.
    if (firstUnlabelled && address.phones[FaxPhone].HasNumber() && !address.phones[WorkPhone].HasNumber())
        std::swap(address.phones[WorkPhone], address.phones[*firstUnlabelled]);
}

} // namespace

AddressFields PlaceAddress(const FreeFormAddress& source)
{
    AddressFields address{.lastName = source.lastName, .firstName = source.firstName};
    PlaceLines(source.lines, address);
    PlaceFreeFormPhones(source.phones, address);

    // A single name is a company's, and without any name the first line has to serve as one.
    if (address.firstName.isEmpty() && address.company.isEmpty())
        address.company = std::exchange(address.lastName, {});
    // The first street line becomes the company and the second moves up in its place.
    if (address.firstName.isEmpty() && address.lastName.isEmpty() && address.company.isEmpty())
        address.company = std::exchange(address.work.lines[0], std::exchange(address.work.lines[1], {}));
    return address;
}

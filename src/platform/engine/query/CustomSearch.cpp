/*
 * Tests an entry record against a search by example. Matches takes addresses alone and needs every
 * criterion to hold. Most texts end up in Begins, where an empty criterion passes and the empty
 * mark asks for an empty field; zip codes, phone digits and the note have rules of their own.
 * FieldBeginnings shares BeginningOf with Begins, so the texts it returns agree with what Begins
 * accepts.
 */
#include "engine/query/CustomSearch.h"

#include "engine/record/EntryRecord.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// std::equal in MatchesFields is given no end for the criteria, so a shorter array there would be
// read past its end.
static_assert(CustomSearch::CustomFieldCount == EntryRecord::CustomFieldCount);

/// What a pattern asks of the beginning of a field: its text before any trailing wildcards, and the field's least
/// length, since each trailing "?" stands for one character and a trailing "*" for any number.
struct Beginning {
    // Points into the pattern, which must outlive it.
    QStringView stem;
    qsizetype shortest = 0;
};

Beginning BeginningOf(QStringView pattern)
{
    if (pattern.endsWith(u'*'))
        pattern.chop(1);
    Beginning beginning{pattern, pattern.size()};
    while (beginning.stem.endsWith(u'?'))
        beginning.stem.chop(1);
    return beginning;
}

bool Begins(const QString& field, const QString& wanted)
{
    if (wanted.isEmpty())
        return true;
    if (wanted == CustomSearch::EmptyMark)
        return field.isEmpty();
    const Beginning beginning = BeginningOf(wanted);
    if (field.size() < beginning.shortest)
        return false;
    return beginning.stem.isEmpty() || field.startsWith(beginning.stem, Qt::CaseInsensitive);
}

/// One of the items must pass, except that the empty mark asks it of all of them.
template <typename Items, typename Test>
bool Among(const Items& items, const QString& wanted, Test test)
{
    if (wanted == CustomSearch::EmptyMark)
        return std::all_of(items.begin(), items.end(), test);
    return std::any_of(items.begin(), items.end(), test);
}

QString Digits(QString text)
{
    return text.removeIf([](QChar character) { return !character.isDigit(); });
}

/// Compares no more characters than the pattern spells out.
int CompareZip(const QString& zip, const QString& pattern)
{
    // The zip code is cut to the stem's length, so "12999" equals "12" and a range up to "12"
    // includes it. The order is that of text, not of numbers: "9" comes after "10000".
    const QString stem = QString(pattern).remove(u'*').remove(u'?');
    return zip.left(stem.size()).compare(stem, Qt::CaseInsensitive);
}

bool MatchesZipPattern(const QString& zip, const QString& pattern)
{
    if (pattern.isEmpty() || pattern == CustomSearch::EmptyMark)
        return Begins(zip, pattern);
    const qsizetype shortest = pattern.endsWith(u'?') ? pattern.size() : 1;
    return zip.size() >= shortest && CompareZip(zip, pattern) == 0;
}

bool MatchesZip(const QString& zip, const CustomSearch& search)
{
    // With one of the two empty, joining them yields the other; with both empty the pattern is
    // empty and passes.
    if (search.zipFrom.isEmpty() || search.zipTo.isEmpty())
        return MatchesZipPattern(zip, search.zipFrom + search.zipTo);
    // The empty zip code is refused separately, since it would equal a lower bound of "*", whose
    // stem is empty.
    return !zip.isEmpty() && CompareZip(zip, search.zipFrom) >= 0 && CompareZip(zip, search.zipTo) <= 0;
}

bool MatchesPostal(const PostalAddress& postal, const CustomSearch& search)
{
    const auto lineMatches = [&](const QString& line) { return Begins(line, search.addressLine); };
    return Among(postal.lines, search.addressLine, lineMatches) && Begins(postal.city, search.city) &&
           Begins(postal.state, search.state) && Begins(postal.country, search.country) &&
           MatchesZip(postal.zip, search);
}

bool MatchesPlace(const AddressFields& address, const CustomSearch& search)
{
    // An address that was never filled in must not answer a search for an empty field while the other one has it.
    if (address.work.IsEmpty() || address.home.IsEmpty())
        return MatchesPostal(address.work.IsEmpty() ? address.home : address.work, search);
    return MatchesPostal(address.work, search) || MatchesPostal(address.home, search);
}

bool MatchesName(const AddressFields& address, const CustomSearch& search)
{
    return Begins(address.lastName, search.lastName) && Begins(address.firstName, search.firstName) &&
           Begins(address.initial, search.initial) && Begins(address.salutation, search.salutation) &&
           Begins(address.jobTitle, search.jobTitle) && Begins(address.company, search.company) &&
           Begins(address.nickname, search.nickname);
}

bool MatchesContacts(const AddressFields& address, const CustomSearch& search)
{
    // The mark or "*" has no digits and is tested by Begins; "(555) 12" is sought as "55512"
    // within the number's index digits.
    const QString digits = Digits(search.phone);
    const auto numberMatches = [&](const KVPhoneField& phone) {
        return digits.isEmpty() ? Begins(phone.localNumber, search.phone) : phone.IndexDigits().contains(digits);
    };
    const auto extensionMatches = [&](const KVPhoneField& phone) { return Begins(phone.extension, search.extension); };
    const auto emailMatches = [&](const EmailField& email) { return Begins(email.address, search.email); };
    // Each criterion is tested on its own, so the phone may hold for one number and the extension
    // for another.
    return Among(address.phones, search.phone, numberMatches) &&
           Among(address.phones, search.extension, extensionMatches) &&
           Among(address.emails, search.email, emailMatches);
}

bool MatchesFollowUp(const EntryRecord& entry, const CustomSearch& search)
{
    // This takes precedence over a follow-up date, and a series counts as having a follow-up.
    if (search.withoutFollowUp)
        return !entry.entryDate.HasDate() && !entry.IsSeries();
    return !search.followUp.HasDate() || IsSameDay(entry.entryDate, search.followUp);
}

bool MatchesNote(const QString& note, const QString& wanted)
{
    if (wanted.isEmpty())
        return true;
    if (wanted == CustomSearch::EmptyMark)
        return note.isEmpty();
    // The first place of the words is the one with the most text after it.
    const Beginning beginning = BeginningOf(wanted);
    const qsizetype found = note.indexOf(beginning.stem, 0, Qt::CaseInsensitive);
    return found >= 0 && found + beginning.shortest <= note.size();
}

} // namespace

bool CustomSearch::Matches(const EntryRecord& entry) const
{
    return entry.type == EntryType::Address && MatchesFields(entry) && MatchesFollowUp(entry, *this) &&
           MatchesNote(entry.text, note);
}

bool CustomSearch::MatchesFields(const EntryRecord& entry) const
{
    return MatchesName(entry.address, *this) && MatchesPlace(entry.address, *this) &&
           MatchesContacts(entry.address, *this) &&
           std::equal(entry.customFields.begin(), entry.customFields.end(), customFields.begin(), Begins);
}

QStringList CustomSearch::FieldBeginnings() const
{
    QStringList beginnings;
    const auto add = [&](const QString& wanted) {
        if (wanted.isEmpty() || wanted == EmptyMark)
            return;
        const Beginning beginning = BeginningOf(wanted);
        // A pattern of wildcards alone, such as "*", promises no text and adds nothing, so the
        // list may be empty though criteria are set.
        if (!beginning.stem.isEmpty())
            beginnings << beginning.stem.toString();
    };
    for (const QString* wanted : {&lastName, &firstName, &initial, &salutation, &jobTitle, &company, &email, &nickname,
                                  &addressLine, &city, &state, &country, &extension})
        add(*wanted);
    for (const QString& wanted : customFields)
        add(wanted);
    return beginnings;
}

bool CustomSearch::IsValidZipPattern(const QString& pattern)
{
    static const QRegularExpression valid(R"(^[^*?]*(\*|\?*)$)");
    return valid.match(pattern).hasMatch();
}

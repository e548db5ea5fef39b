/*
 * Describes an address format as lines of fields and turns an address into printable text with it.
 * FormatAddress passes each line to LineText, which joins the texts that FieldText finds for the
 * chosen place. Layouts enter through SetLines, from callers and from JSON alike, so the same
 * limits apply to both. Field values double as indexes of names and captions and as stored
 * numbers, so the order of AddressField must not change.
 */
#include "engine/tables/KVAddressLayout.h"

#include "engine/record/EntryRecord.h"
#include "engine/tables/RecordJson.h"

namespace {

using enum AddressField;

QStringList StandardNames()
{
    return {"Last",    "First", "Initial", "Mr/Ms", "Nickname", "Title", "Company", "Follow-Up",
            "Address", "City",  "State",   "Zip",   "Country",  "Comma", "Period"};
}

bool HasPlaceInLayout(AddressField field)
{
    // Also turns away numbers from JSON that are no field at all. FollowUpDate lies inside the
    // range but has no text in an address.
    return field >= LastName && field <= Period && field != FollowUpDate;
}

QString StreetLines(const PostalAddress& postal)
{
    QStringList lines(postal.lines.begin(), postal.lines.end());
    // An empty middle line leaves no gap: "1 Main St", "" and "Suite 4" give two lines.
    // FormatAddress later splits them at the line break.
    lines.removeAll(QString());
    return lines.join(u'\n');
}

QString FieldText(AddressField field, const AddressFields& address, AddressPlace place)
{
    const bool work = place == AddressPlace::Work;
    const PostalAddress& postal = work ? address.work : address.home;
    switch (field) {
    case LastName:
        return address.lastName;
    case FirstName:
        return address.firstName;
    case Initial:
        return address.initial;
    case Salutation:
        return address.salutation;
    case Nickname:
        return address.nickname;
    case JobTitle:
        // Job title and company belong to the work address only, so a home address leaves their
        // lines empty.
        return work ? address.jobTitle : QString();
    case Company:
        return work ? address.company : QString();
    case Street:
        return StreetLines(postal);
    case City:
        return postal.city;
    case State:
        return postal.state;
    case Zip:
        return postal.zip;
    case AddressField::Country:
        return postal.country;
    case Comma:
        return ",";
    case Period:
        return ".";
    case FollowUpDate:
        break;
    }
    return {};
}

QString LineText(const KVAddressLayout::Line& line, const AddressFields& address, AddressPlace place,
                 AddressNames names)
{
    QString text;
    // Tells whether the last field that is not a mark gave any text. For City, Comma, State, Zip
    // it yields "Salem, OR 97301", but without a city "OR 97301", with no stray comma.
    bool followsText = false;
    for (AddressField field : line) {
        // Relies on the name fields, job title and company coming first in the enum, up to
        // Company.
        const bool omitted = names == AddressNames::Omitted && field <= Company;
        const QString part = omitted ? QString() : FieldText(field, address, place);
        if (field == Comma || field == Period) {
            // The mark belongs to the field before it: no initial, no period.
            if (followsText)
                text += part;
            continue;
        }
        followsText = !part.isEmpty();
        if (followsText)
            text += text.isEmpty() ? part : u' ' + part;
    }
    return text;
}

} // namespace

QString AddressFieldName(AddressField field)
{
    return StandardNames().value(static_cast<int>(field));
}

KVAddressLayout::KVAddressLayout(int number, const QString& name)
    : m_number(number)
    , m_captions(StandardNames())
    , m_lines{{Salutation, FirstName, Initial, LastName},
              {JobTitle},
              {Company},
              {Street},
              {City, Comma, State, Zip},
              {Country}}
{
    SetName(name);
}

void KVAddressLayout::SetFieldCaption(AddressField field, const QString& caption)
{
    m_captions[static_cast<int>(field)] = caption.left(MaxCaptionLength);
}

void KVAddressLayout::SetLines(const std::vector<Line>& lines)
{
    std::vector<Line> kept;
    for (Line line : lines) {
        // Unsuitable fields go before the line is cut, so they do not use up its places. A line
        // left empty is dropped and does not count towards MaxLines.
        std::erase_if(line, std::not_fn(HasPlaceInLayout));
        line.resize(std::min<std::size_t>(line.size(), MaxFieldsPerLine));
        if (!line.empty() && kept.size() < MaxLines)
            kept.push_back(line);
    }
    m_lines = kept;
}

QStringList KVAddressLayout::FormatAddress(const AddressFields& address, AddressPlace place, AddressNames names) const
{
    QStringList result;
    for (const Line& line : m_lines) {
        // One layout line can give several lines of output, because a street holds line breaks, or
        // none when its fields are empty. The length limit applies to each piece after the split.
        for (const QString& text : LineText(line, address, place, names).split(u'\n', Qt::SkipEmptyParts))
            result.append(text.left(MaxLineLength));
    }
    return result;
}

QJsonObject KVAddressLayout::ToJson() const
{
    QJsonArray lines;
    for (const Line& line : m_lines) {
        QJsonArray fields;
        for (AddressField field : line)
            fields.append(static_cast<int>(field));
        lines.append(fields);
    }
    return {
        {"number", m_number}, {"name", m_name}, {"captions", QJsonArray::fromStringList(m_captions)}, {"lines", lines}};
}

KVAddressLayout KVAddressLayout::FromJson(const QJsonValue& json)
{
    std::vector<Line> lines;
    for (const QJsonValue fields : json["lines"].toArray()) {
        Line& line = lines.emplace_back();
        // The number is cast unchecked here; SetLines below removes values outside the layout's
        // range.
        for (const QJsonValue field : fields.toArray())
            line.push_back(static_cast<AddressField>(field.toInt()));
    }
    KVAddressLayout layout(json["number"].toInt(), json["name"].toString());
    layout.m_captions = TextsFromJson(json["captions"], StandardNames());
    // Replaces the lines that the constructor put in, even when none were stored.
    layout.SetLines(lines);
    return layout;
}

/*
 * Keeps countries and holidays in two lists sorted by name, and answers which holidays fall on a
 * day. A holiday holds the ids of its countries, so deleting a country also has to mend the
 * holidays. Additions and edits pass through a private Put step that normalises the value, then
 * through one shared routine that checks the name and finds the place. The first element of the
 * country list stands for everywhere, and sorting, saving and loading rely on it being there.
 */
#include "engine/tables/OXHolidayList.h"

#include <QJsonArray>

namespace {

Country Everywhere()
{
    return {Country::AllCountries, "All Countries", {}, true};
}

template <typename Item>
const Item* FindById(const std::vector<Item>& items, int id)
{
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? nullptr : &*found;
}

// One above the highest id in use: ids 1, 4 and 2 give 5. A deleted highest id is given out again,
// so DeleteCountry has to take it out of the holidays too.
template <typename Item>
int NextId(const std::vector<Item>& items)
{
    return items.empty() ? 1 : std::ranges::max_element(items, {}, &Item::id)->id + 1;
}

/// Adds or replaces the item, keeping the order by name after the first `fixedCount` items.
template <typename Item>
Result PutByName(std::vector<Item>& items, Item item, int fixedCount)
{
    item.name = item.name.trimmed().left(Item::MaxNameLength);
    if (item.name.isEmpty())
        return Result::InvalidArgument;
    const auto order = [&](const Item& other) { return other.name.compare(item.name, Qt::CaseInsensitive); };
    // The item's own id is left out, so that an edit can keep its name or change just the case.
    // The check comes after trimming and cutting but before anything is erased, so a refused item
    // leaves the list as it was.
    if (std::ranges::any_of(items, [&](const Item& other) { return other.id != item.id && order(other) == 0; }))
        return Result::NameExists;

    // The old entry goes first, as a new name may move the item. The place is looked up
    // afterwards, because erasing invalidates iterators.
    std::erase_if(items, [&](const Item& other) { return other.id == item.id; });
    const auto place =
        std::find_if(items.begin() + fixedCount, items.end(), [&](const Item& other) { return order(other) > 0; });
    items.insert(place, std::move(item));
    return Result::Ok;
}

QJsonObject HolidayToJson(const Holiday& holiday)
{
    QJsonArray countries;
    for (int country : holiday.countries)
        countries.append(country);
    QJsonArray dates;
    for (PackedDateTime date : holiday.dates)
        dates.append(static_cast<qint64>(date.Raw()));
    return {{"id", holiday.id},
            {"name", holiday.name},
            {"vacationDay", holiday.vacationDay},
            {"countries", countries},
            {"dates", dates}};
}

Holiday HolidayFromJson(const QJsonValue& json)
{
    Holiday holiday{json["id"].toInt(), json["name"].toString(), json["vacationDay"].toBool(), {}, {}};
    for (const QJsonValue country : json["countries"].toArray())
        holiday.countries.insert(country.toInt());
    for (const QJsonValue date : json["dates"].toArray())
        holiday.dates.insert(PackedDateTime::FromRaw(static_cast<quint32>(date.toInteger())));
    return holiday;
}

} // namespace

bool Holiday::IsObservedIn(int country) const
{
    return countries.contains(country) || countries.contains(Country::AllCountries);
}

OXHolidayList::OXHolidayList(OXDatabase& database)
    : KVGenericRecord(database, RecordKind::Holidays)
    , m_countries{Everywhere()}
{
}

std::vector<const Holiday*> OXHolidayList::HolidaysOn(PackedDateTime day) const
{
    std::vector<const Holiday*> found;
    for (const Holiday& holiday : m_holidays) {
        // Dates are stored at the start of their day, so a time such as 14:30 has to be cut off
        // before the lookup.
        if (holiday.dates.contains(day.StartOfDay()) && IsShown(holiday))
            found.push_back(&holiday);
    }
    // Stable, so that vacation days and the others both stay in the list's order by name.
    // HolidayOn relies on this when it takes the first.
    std::ranges::stable_partition(found, &Holiday::vacationDay);
    return found;
}

const Holiday* OXHolidayList::HolidayOn(PackedDateTime day) const
{
    const std::vector<const Holiday*> found = HolidaysOn(day);
    return found.empty() ? nullptr : found.front();
}

bool OXHolidayList::IsShown(const Holiday& holiday) const
{
    // The entry for "All Countries" is shown, so its holidays appear even if no other country is.
    return std::ranges::any_of(
        m_countries, [&](const Country& country) { return country.shown && holiday.IsObservedIn(country.id); });
}

const Country* OXHolidayList::FindCountry(int id) const
{
    return FindById(m_countries, id);
}

Fallible<int> OXHolidayList::AddCountry(Country country)
{
    // The "All Countries" entry counts too, which leaves room for 249 others.
    if (std::ssize(m_countries) >= MaxCountries)
        return Result::TableFull;
    country.id = NextId(m_countries);
    KV_TRY(PutCountry(country));
    return country.id;
}

Result OXHolidayList::ModifyCountry(Country country)
{
    if (country.id == Country::AllCountries)
        return Result::InvalidArgument;
    return FindCountry(country.id) ? PutCountry(std::move(country)) : Result::NotFound;
}

Result OXHolidayList::PutCountry(Country country)
{
    country.abbreviation.truncate(Country::MaxAbbreviationLength);
    // The 1 keeps "All Countries" in front, even of a name like "Albania" that sorts before it.
    // ToJson skips the first element on that ground.
    return PutByName(m_countries, std::move(country), 1);
}

Result OXHolidayList::DeleteCountry(int id)
{
    if (id == Country::AllCountries)
        return Result::InvalidArgument;
    std::erase_if(m_countries, [&](const Country& country) { return country.id == id; });
    // Must run before the id is taken out below, or these holidays would be left with an empty
    // set. For id 3, a holiday with {3} goes, {3, 5} becomes {5}, and {0} stays.
    std::erase_if(m_holidays, [&](const Holiday& holiday) { return holiday.countries == std::set{id}; });
    for (Holiday& holiday : m_holidays)
        holiday.countries.erase(id);
    return Result::Ok;
}

void OXHolidayList::SetCountryHolidays(int country, const std::set<int>& holidays)
{
    for (Holiday& holiday : m_holidays) {
        const bool observes = holidays.contains(holiday.id);
        if (observes == holiday.IsObservedIn(country))
            continue;
        if (observes) {
            holiday.countries.insert(country);
            continue;
        }
        // "All Countries" has to be written out as single ids before one can be taken away. With
        // countries 0 to 3, {0} becomes {0, 1, 2, 3}, then {1, 2, 3}, and giving up country 2
        // leaves {1, 3}. A country added later is not among them.
        if (holiday.countries.contains(Country::AllCountries)) {
            for (const Country& other : m_countries)
                holiday.countries.insert(other.id);
            holiday.countries.erase(Country::AllCountries);
        }
        holiday.countries.erase(country);
    }
}

const Holiday* OXHolidayList::FindHoliday(int id) const
{
    return FindById(m_holidays, id);
}

Fallible<int> OXHolidayList::AddHoliday(Holiday holiday)
{
    if (std::ssize(m_holidays) >= MaxHolidays)
        return Result::TableFull;
    holiday.id = NextId(m_holidays);
    KV_TRY(PutHoliday(holiday));
    return holiday.id;
}

Result OXHolidayList::ModifyHoliday(Holiday holiday)
{
    return FindHoliday(holiday.id) ? PutHoliday(std::move(holiday)) : Result::NotFound;
}

Result OXHolidayList::PutHoliday(Holiday holiday)
{
    std::erase_if(holiday.countries, [&](int country) { return !FindCountry(country); });
    // The elements of a set cannot be changed in place, so the dates are moved out and put back at
    // the start of their day. Two times on one day become one date.
    for (PackedDateTime date : std::exchange(holiday.dates, {}))
        holiday.dates.insert(date.StartOfDay());
    return PutByName(m_holidays, std::move(holiday), 0);
}

void OXHolidayList::DeleteHoliday(int id)
{
    std::erase_if(m_holidays, [&](const Holiday& holiday) { return holiday.id == id; });
}

QJsonObject OXHolidayList::ToJson() const
{
    QJsonArray countries;
    // The first entry is left out, since the constructor and FromJson both put it there
    // themselves.
    for (const Country& country : std::span(m_countries).subspan(1)) {
        countries.append(QJsonObject{{"id", country.id},
                                     {"name", country.name},
                                     {"abbreviation", country.abbreviation},
                                     {"shown", country.shown}});
    }
    QJsonArray holidays;
    for (const Holiday& holiday : m_holidays)
        holidays.append(HolidayToJson(holiday));
    return {{"countries", countries}, {"holidays", holidays}};
}

void OXHolidayList::FromJson(const QJsonObject& json)
{
    m_countries = {Everywhere()};
    // Items are appended as they come, so the order by name is the one that ToJson wrote.
    for (const QJsonValue country : json["countries"].toArray()) {
        m_countries.push_back({country["id"].toInt(), country["name"].toString(), country["abbreviation"].toString(),
                               country["shown"].toBool()});
    }
    m_holidays.clear();
    for (const QJsonValue holiday : json["holidays"].toArray())
        m_holidays.push_back(HolidayFromJson(holiday));
}

// The holidays of a database, with their dates and the countries that observe them.
#pragma once

#include "engine/KVGenericRecord.h"
#include "os/PackedDateTime.h"

#include <set>
#include <vector>

struct Country {
    /// What this country observes is observed everywhere. It cannot be changed or deleted.
    static constexpr int AllCountries = 0;
    static constexpr int MaxNameLength = 30;
    static constexpr int MaxAbbreviationLength = 3;

    int id = AllCountries;
    QString name;
    QString abbreviation;
    /// Whether calendars show its holidays.
    bool shown = false;
};

struct Holiday {
    static constexpr int MaxNameLength = 40;

    int id = 0;
    QString name;
    bool vacationDay = false;
    std::set<int> countries = {Country::AllCountries};
    /// At minute 0.
    std::set<PackedDateTime> dates;

    bool IsObservedIn(int country) const;
};

/// Adding and modifying give NameExists for a name that is taken, and adding gives TableFull.
class OXHolidayList : public KVGenericRecord {
public:
    static constexpr int MaxCountries = 250;
    static constexpr int MaxHolidays = 2000;

    explicit OXHolidayList(OXDatabase& database);

    /// The holidays that calendars show on a day, vacation days first. The pointers are for immediate use.
    std::vector<const Holiday*> HolidaysOn(PackedDateTime day) const;
    /// The first of those, or null.
    const Holiday* HolidayOn(PackedDateTime day) const;

    /// By name, after "All Countries".
    const std::vector<Country>& Countries() const { return m_countries; }
    const Country* FindCountry(int id) const;
    /// Gives the new country's id.
    Fallible<int> AddCountry(Country country);
    Result ModifyCountry(Country country);
    /// The holidays that no other country observes go with it.
    Result DeleteCountry(int id);
    /// Makes a country observe exactly these holidays. One that it gives up stays with every other country that had it.
    void SetCountryHolidays(int country, const std::set<int>& holidays);

    /// By name.
    const std::vector<Holiday>& Holidays() const { return m_holidays; }
    const Holiday* FindHoliday(int id) const;
    /// Gives the new holiday's id.
    Fallible<int> AddHoliday(Holiday holiday);
    Result ModifyHoliday(Holiday holiday);
    void DeleteHoliday(int id);

private:
    QJsonObject ToJson() const override;
    void FromJson(const QJsonObject& json) override;

    Result PutCountry(Country country);
    Result PutHoliday(Holiday holiday);
    bool IsShown(const Holiday& holiday) const;

    std::vector<Country> m_countries;
    std::vector<Holiday> m_holidays;
};

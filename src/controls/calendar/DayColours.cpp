#include "controls/calendar/DayColours.h"

#include "engine/OXDatabase.h"
#include "engine/tables/OXHolidayList.h"
#include "shell/Shell.h"
#include "ui/Theme.h"

namespace {

const Holiday* FindHoliday(PackedDateTime day)
{
    return Shell::Exists() && CurrentDatabase().IsOpen() ? CurrentDatabase().Holidays().HolidayOn(day) : nullptr;
}

} // namespace

QColor ColorOfDay(PackedDateTime day, bool inMonth)
{
    if (const Holiday* holiday = FindHoliday(day))
        return holiday->vacationDay ? Theme::Red : HolidayColour;
    return inMonth ? Theme::Ink : OtherMonthColour;
}

QString HolidayName(PackedDateTime day)
{
    const Holiday* holiday = FindHoliday(day);
    return holiday ? holiday->name : QString();
}

/*
 * Looks a day up among the open database's holidays and derives its colour and name from that.
 * Without a shell or an open database no day is a holiday.
 */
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
    // A holiday comes before inMonth: it keeps its colour in a neighbouring month too.
    if (const Holiday* holiday = FindHoliday(day))
        return Theme::Legible(holiday->vacationDay ? Theme::Red : HolidayColour, Theme::Paper());
    return inMonth ? Theme::Ink() : OtherMonthColour();
}

QColor OtherMonthColour()
{
    constexpr QColor OnLightPaper{0xa3, 0xa8, 0xae};
    return Theme::IsDark() ? Theme::FaintInk() : OnLightPaper;
}

QString HolidayName(PackedDateTime day)
{
    const Holiday* holiday = FindHoliday(day);
    return holiday ? holiday->name : QString();
}

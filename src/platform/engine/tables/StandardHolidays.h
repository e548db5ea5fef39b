// The countries and holidays that a new database starts with.
#pragma once

#include "os/Result.h"

class OXHolidayList;

/// The dates run from last year to twenty years ahead. Of the countries, only the home country is shown.
Result AddStandardHolidays(OXHolidayList& list, int thisYear, const QString& homeCountry);

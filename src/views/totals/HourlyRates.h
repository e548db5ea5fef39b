// The last five hourly rates that the user has totalled with, kept in the settings. Rates are hundredths.
#pragma once

#include "os/Result.h"

#include <QList>

/// The latest comes first. A rate of 0 is left out.
QList<qint64> LoadHourlyRates();
Result SaveHourlyRate(qint64 rate);

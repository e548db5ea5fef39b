/*
 * Keeps recent rates as a list in the settings, newest first.
 */
#include "views/totals/HourlyRates.h"

#include "engine/settings/OXInitFile.h"

namespace {

constexpr char Section[] = "Misc";
constexpr char RatesList[] = "HourlyRates";
constexpr int MaxRates = 5;

} // namespace

QList<qint64> LoadHourlyRates()
{
    OXInitFile settings;
    settings.SelectSection(Section);
    QList<qint64> rates;
    for (const QString& item : settings.ReadList(RatesList)) {
        // Text that is not a number converts to 0 and is skipped as well.
        if (const qint64 rate = item.toLongLong(); rate != 0)
            rates << rate;
    }
    return rates;
}

Result SaveHourlyRate(qint64 rate)
{
    OXInitFile settings;
    settings.CreateSection(Section);
    QStringList items = settings.ReadList(RatesList);
    items.prepend(QString::number(rate));
    // The first of two equals stays, so saving 50 to 40, 50, 60 gives 50, 40, 60.
    items.removeDuplicates();
    settings.WriteList(RatesList, items.mid(0, MaxRates));
    return settings.Commit();
}

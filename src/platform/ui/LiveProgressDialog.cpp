/*
 * Times the gaps between steps, so that a fast loop does not handle events at each one.
 */
#include "ui/LiveProgressDialog.h"

namespace {

constexpr int MillisecondsBetweenEvents = 30;

} // namespace

LiveProgressDialog::LiveProgressDialog(QWidget* parent, const QString& title)
    : OXThermoDialogBase(parent, title)
{
    m_sinceEvents.start();
}

bool LiveProgressDialog::Step(qint64 done, qint64 total)
{
    if (!isVisible() && m_sinceEvents.hasExpired(MillisecondsBetweenEvents)) {
        HandleEventsButInput();
        // The time that the handling took does not count towards the next interval.
        m_sinceEvents.restart();
    }
    return OXThermoDialogBase::Step(done, total);
}

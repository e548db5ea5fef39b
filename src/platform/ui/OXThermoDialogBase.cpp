/*
 * Shows the progress of work that runs on the same thread as the window. The work calls Begin,
 * then Step repeatedly, then End; Step handles events at intervals, and this is when a click on
 * Cancel reaches reject. That only sets a flag, which Step hands back as false, so the work itself
 * must stop. While events are handled, a flag shared by all these dialogs marks the work as
 * interrupted.
 */
#include "ui/OXThermoDialogBase.h"

#include "os/SlowWork.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

constexpr int MillisecondsBeforeShowing = 250;
constexpr int MillisecondsBetweenUpdates = 40;
constexpr int FullGauge = 100;
constexpr int GaugeWidth = 360;

bool workInterrupted = false;

} // namespace

OXThermoDialogBase::OXThermoDialogBase(QWidget* parent, const QString& title)
    : OXDialog(help::None, parent, title, QDialogButtonBox::Cancel)
    , m_text(CreateWrappedLabel({}))
    , m_gauge(Named<QProgressBar>("gauge"))
{
    setObjectName("progress");
    setModal(true);
    // Only Cancel and Escape end the work: a stray Enter must not.
    Button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    m_text->setObjectName("text");
    m_gauge->setMinimumWidth(GaugeWidth);
    Body()->addLayout(Column({m_text, m_gauge}));
    m_sinceShown.start();
}

void OXThermoDialogBase::Begin(const QString& text)
{
    SetText(text);
    m_gauge->setValue(0);
}

void OXThermoDialogBase::SetText(const QString& text)
{
    m_text->setText(text);
}

bool OXThermoDialogBase::Step(qint64 done, qint64 total)
{
    // The same timer serves two waits: 250 ms before the dialog first appears, then 40 ms between
    // repaints, so that quick steps spend little time on drawing.
    if (m_sinceShown.hasExpired(isVisible() ? MillisecondsBetweenUpdates : MillisecondsBeforeShowing))
        ShowProgress(done, total);
    return !m_cancelled;
}

void OXThermoDialogBase::End()
{
    hide();
    // The dialog can serve another operation, which again gets the full delay before it appears.
    m_sinceShown.restart();
}

void OXThermoDialogBase::reject()
{
    m_cancelled = true;
    Button(QDialogButtonBox::Cancel)->setEnabled(false);
}

bool OXThermoDialogBase::IsWorkInterrupted()
{
    return workInterrupted || IsSlowWorkRunning();
}

void OXThermoDialogBase::HandleEventsDuringWork()
{
    // The old value is put back, not false, so a nested call does not end the outer interruption.
    const QScopedValueRollback interrupted(workInterrupted, true);
    QCoreApplication::processEvents();
}

void OXThermoDialogBase::HandleEventsButInput()
{
    const QScopedValueRollback interrupted(workInterrupted, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void OXThermoDialogBase::ShowProgress(qint64 done, qint64 total)
{
    // An unknown total makes the gauge sweep.
    m_gauge->setMaximum(total > 0 ? FullGauge : 0);
    // With 150 of 200 done the gauge shows 75; done beyond the total stays at 100.
    if (total > 0)
        m_gauge->setValue(static_cast<int>(std::min(done, total) * FullGauge / total));
    show();
    HandleEventsDuringWork();
    // Restarted after the events, so the time they took does not count toward the next interval.
    m_sinceShown.restart();
}

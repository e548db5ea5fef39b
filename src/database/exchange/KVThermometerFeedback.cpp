/*
 * Shows the progress of work that runs on the same thread as its dialog. Start greys the controls
 * and starts a timer, which also marks the work as running. Begin and Step then let waiting events
 * through, so that the gauge is painted and a click on Cancel arrives, and Step tells the work
 * whether to go on.
 */
#include "database/exchange/KVThermometerFeedback.h"

#include "ui/Controls.h"
#include "ui/OXThermoDialogBase.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int MillisecondsBetweenUpdates = 40;

} // namespace

KVThermometerFeedback::KVThermometerFeedback()
    : m_text(CreateLabel({}))
    , m_gauge(Named<QProgressBar>("gauge"))
{
    setLayout(Column({Stretch, m_text, m_gauge, Stretch}));
    layout()->setContentsMargins({});
}

void KVThermometerFeedback::Start(const QList<QWidget*>& controls, QDialogButtonBox& buttons)
{
    for (QWidget* control : controls)
        control->setEnabled(false);
    for (QAbstractButton* button : buttons.buttons())
        button->setEnabled(buttons.standardButton(button) == QDialogButtonBox::Cancel);
    // Cancel may have had the focus, or take it once the other buttons are greyed, and with it Enter, which must not
    // end the work.
    if (QPushButton* cancel = buttons.button(QDialogButtonBox::Cancel)) {
        cancel->setAutoDefault(false);
        cancel->setDefault(false);
    }
    // IsRunning is true from here on. End does not stop the timer, so the state lasts as long as
    // the widget.
    m_sinceShown.start();
}

void KVThermometerFeedback::Begin(const QString& text)
{
    m_text->setText(text);
    m_gauge->setValue(0);
    OXThermoDialogBase::HandleEventsDuringWork();
}

bool KVThermometerFeedback::Step(qint64 done, qint64 total)
{
    // Steps that come within 40 ms of the last update only return the cancel flag, so the work may
    // call this as often as it likes.
    if (m_sinceShown.hasExpired(MillisecondsBetweenUpdates)) {
        // With a maximum of 100, 50 done of 200 gives 25. The product is 64 bits wide and is
        // narrowed only after the division. An unknown total of zero keeps the gauge empty.
        m_gauge->setValue(total > 0 ? static_cast<int>(done * m_gauge->maximum() / total) : 0);
        OXThermoDialogBase::HandleEventsDuringWork();
        m_sinceShown.restart();
    }
    // Read after the events were handled, so a Cancel among them stops the work at this very step.
    return !m_cancelled;
}

void KVThermometerFeedback::End()
{
    m_gauge->setValue(m_gauge->maximum());
}

/*
 * Runs the units one after another while the dialog shows how many are done, and stops at the
 * first failure or when the user cancels.
 */
#include "controls/KVGauge.h"

#include "ui/MessageBoxes.h"

#include <QKeyEvent>
#include <QScopeGuard>

namespace {

/// Esc and Return cancel, as in any dialog whose only button is Cancel; F1 gives help.
bool IsDialogKey(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F1;
}

} // namespace

KVGauge::KVGauge(QWidget* parent, const QString& caption)
    : OXThermoDialogBase(parent, caption)
{
}

Result KVGauge::Run(int total, const Unit& unit)
{
    // Ends the dialog on every way out, also when KV_TRY returns early.
    const QScopeGuard hideAtEnd([this] { End(); });
    m_total = total;
    for (m_done = 0; m_done < m_total; ++m_done) {
        ShowProgress(m_done, m_total);
        // Asked before each unit, never after the last: a Cancel during the last unit still gives
        // Ok.
        if (WasCancelled())
            return Result::Cancelled;
        KV_TRY(unit(m_done));
    }
    return Result::Ok;
}

void KVGauge::SetTextAndPump(const QString& text)
{
    SetText(text);
    ShowProgress(m_done, m_total);
}

void KVGauge::keyPressEvent(QKeyEvent* event)
{
    if (IsDialogKey(event->key()))
        OXThermoDialogBase::keyPressEvent(event);
    else
        ErrorBeep();
}

void KVGauge::mousePressEvent(QMouseEvent*)
{
    ErrorBeep();
}

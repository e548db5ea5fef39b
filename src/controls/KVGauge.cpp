#include "controls/KVGauge.h"

#include <QScopeGuard>

KVGauge::KVGauge(QWidget* parent, const QString& caption)
    : OXThermoDialogBase(parent, caption)
{
}

Result KVGauge::Run(int total, const Unit& unit)
{
    const QScopeGuard hideAtEnd([this] { End(); });
    m_total = total;
    for (m_done = 0; m_done < m_total; ++m_done) {
        ShowProgress(m_done, m_total);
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

/*
 * Keeps one shared instance, created on first use, that hands each report to its presenter or else
 * logs it.
 */
#include "os/KVErrorMgr.h"

#include <QDebug>

KVErrorMgr& KVErrorMgr::Instance()
{
    static KVErrorMgr instance;
    return instance;
}

void KVErrorMgr::SetPresenter(Presenter presenter)
{
    m_presenter = std::move(presenter);
}

Answer KVErrorMgr::ShowError(const ErrorReport& report) const
{
    if (m_presenter)
        return m_presenter(report);
    qWarning().noquote() << report.caption + ": " + report.text;
    // AskYesNo and AskOkCancel both turn this answer into false.
    return Answer::Cancel;
}

// The dialling dialog of the built-in components: it hands the call's address to the desktop, says whether the
// desktop took it, and offers to log the call.
#pragma once

#include "comm/telephone/components/DialRequest.h"
#include "comm/telephone/components/TelephonyComponent.h"
#include "ui/OXDialog.h"

#include <QUrl>

class QLabel;

class HandedCallDialog : public OXDialog {
    Q_OBJECT

public:
    /// `through` says in a few words what takes the call, for the status line.
    HandedCallDialog(QUrl address, QString through, const DialRequest& request, TelephonyCallbacks& callbacks,
                     QWidget* parent);

    /// Cancel, or OK once the desktop took the call.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void HandOver();
    void ReportNotHanded();
    void CmLogCall();

    QUrl m_address;
    QString m_through;
    DialRequest m_request;
    TelephonyCallbacks& m_callbacks;
    bool m_handed = false;
    bool m_dialled = false;

    QLabel* m_status;
    QPushButton* m_logCall;
};

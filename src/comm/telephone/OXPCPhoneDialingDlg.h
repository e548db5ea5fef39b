// Hands a number to the telephone program to dial. It closes by itself when the program took it; otherwise it says
// so, and the user may still log the call.
#pragma once

#include "comm/telephone/PhoneLog.h"
#include "ui/OXDialog.h"

class QLabel;

class OXPCPhoneDialingDlg : public OXDialog {
    Q_OBJECT

public:
    enum Outcome { Handed = 2, Logged = 105 };

    /// `entry` and `phone` may be null. Remembers the call, so that the log that the telephone program asks for
    /// names the address that was called.
    OXPCPhoneDialingDlg(QString number, const OXEntry* entry, const KVPhoneField* phone, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Dial();
    void CmLogCall();

    QString m_number;
    QString m_name;
    CallParty m_party;
    QLabel* m_status;
    bool m_started = false;
};

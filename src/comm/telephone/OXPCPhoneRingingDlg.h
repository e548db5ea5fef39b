// Tells the user that the telephone program has a call ringing, and who may be calling.
#pragma once

#include "ui/OXDialog.h"

class QLabel;
class QListWidget;
struct OXPCPhoneCall;

class OXPCPhoneRingingDlg : public OXDialog {
    Q_OBJECT

public:
    /// How the dialog ended; any other result refuses the call.
    enum Outcome { Answer = 104, AnswerAndLog = 105, ToVoiceMail = 106 };

    OXPCPhoneRingingDlg(OXPCPhoneCall& call, QWidget* parent);
    ~OXPCPhoneRingingDlg() override;

    /// The telephone program learnt the caller's name meanwhile.
    void ShowCallerName(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EndWith(Outcome outcome);
    static void PlayRingSound();

    OXPCPhoneCall& m_call;
    QLabel* m_name;
    QListWidget* m_callers;
    bool m_rung = false;
};

// The dialog that dials through a modem and waits while the user takes up the telephone.
#pragma once

#include "comm/telephone/PhoneLog.h"
#include "drivers/modem/ModemLine.h"
#include "ui/OXDialog.h"

class QLabel;
class QTimer;

class OXDialANumber : public OXDialog {
    Q_OBJECT

public:
    /// How the dialog ended: the number was dialled or the call logged, or the user gave up.
    enum Outcome { Done = 1, Cancelled = 2 };

    /// `port` is 0 to 3, Com1 to Com4.
    OXDialANumber(int port, QString dialString, CallParty party, QWidget* parent);

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class State { NotReady, Initializing, Dialing, Dialled, HangingUp, HungUp };

    void Start();
    void OnAnswer(ModemAnswer answer);
    void Advance(ModemAnswer answer);
    void Continue();
    void SendDialCommand();
    void HangUp();
    void Finish();
    void CmLogCall();
    void ShowFailure(const QString& text);

    int m_port;
    QString m_dialString;
    CallParty m_party;
    ModemSettings m_settings;
    ModemLine m_line;
    State m_state = State::NotReady;
    std::optional<Outcome> m_outcome;
    bool m_started = false;

    QLabel* m_status;
    QPushButton* m_logCall;
    QTimer* m_silence;
    QTimer* m_unanswered;
};

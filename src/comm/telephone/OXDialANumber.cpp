/*
 * Dials a number through a modem and hangs up again before the dialog closes. Showing the dialog
 * opens the port and sends the initialization; from then on the modem's answers drive it. OnAnswer
 * sets the status text, Advance picks the next state from the answer, and Continue sends or
 * schedules what that state needs. Accept and reject both go through HangUp to Finish, which
 * closes the line and ends the dialog with the outcome noted on the way. Timers limit the wait for
 * a silent modem.
 */
#include "comm/telephone/OXDialANumber.h"

#include "comm/telephone/components/DialingDialogs.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"
#include "ui/MessageBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The pause between the OK to the initialization and the dial command, and between the OK to the
// hang-up and the closing of the line.
constexpr int SettleMilliseconds = 500;
/// A modem that does not answer the hang-up does not keep the dialog open.
constexpr int HangUpPatienceMilliseconds = 3000;
/// A port with no modem behind it never answers the initialization: after this, the user is told.
constexpr int InitializationPatienceMilliseconds = 5000;

namespace status {
constexpr char PortFailed[] =
    "Unable to initialize port.  Check port setting or disable other applications that may be using the comm port.";
constexpr char Initializing[] = "Initializing...";
constexpr char Dialing[] = "Dialing Number...";
constexpr char Dialled[] = "Number Dialed Successfully";
} // namespace status

QString AnswerText(ModemAnswer answer)
{
    switch (answer) {
    case ModemAnswer::Error:
        return "Unable to dial.";
    case ModemAnswer::NoDialTone:
        return "No dial tone detected.";
    case ModemAnswer::Busy:
        return "Busy...";
    case ModemAnswer::Ok:
        break;
    }
    return {};
}

} // namespace

OXDialANumber::OXDialANumber(int port, QString dialString, CallParty party, QWidget* parent)
    : OXDialog(help::Dialing, parent, "Dialing...", QDialogButtonBox::Cancel)
    , m_port(port)
    , m_dialString(std::move(dialString))
    , m_party(std::move(party))
    , m_settings(Preferences().GetModemSettings())
    , m_status(Named<QLabel>("status", "Initializing port..."))
    , m_silence(new QTimer(this))
    , m_unanswered(new QTimer(this))
{
    m_status->setWordWrap(true);
    m_status->setMinimumWidth(DialingStatusWidth);
    Body()->addWidget(m_status);
    m_logCall = AddButton("logCall", "&Log Call", [this] { CmLogCall(); });
    m_logCall->setEnabled(false);

    m_silence->setSingleShot(true);
    m_silence->setInterval(HangUpPatienceMilliseconds);
    connect(m_silence, &QTimer::timeout, this, &OXDialANumber::Finish);
    m_unanswered->setSingleShot(true);
    m_unanswered->setInterval(InitializationPatienceMilliseconds);
    connect(m_unanswered, &QTimer::timeout, this, [this] {
        // Only the text changes: the state stays Initializing, so a late OK still leads on to
        // dialling, and Cancel closes at once.
        if (m_state == State::Initializing)
            ShowFailure(status::PortFailed);
    });
    connect(&m_line, &ModemLine::Answered, this, &OXDialANumber::OnAnswer);
}

void OXDialANumber::showEvent(QShowEvent* event)
{
    OXDialog::showEvent(event);
    // A dialog can be shown more than once, but dials once. The zero timer lets this event finish
    // before Start opens the port.
    if (!std::exchange(m_started, true))
        QTimer::singleShot(0, this, &OXDialANumber::Start);
}

void OXDialANumber::Start()
{
    if (m_line.Open(m_port, m_settings) != Result::Ok) {
        ShowFailure(status::PortFailed);
        return;
    }
    m_status->setText(status::Initializing);
    m_state = State::Initializing;
    m_line.SendCommand(InitializationCommand(m_settings));
    m_unanswered->start();
}

void OXDialANumber::OnAnswer(ModemAnswer answer)
{
    m_unanswered->stop();
    if (m_state == State::Dialing) {
        if (answer == ModemAnswer::Ok) {
            ErrorBeep();
            m_status->setText(status::Dialled);
            Button(QDialogButtonBox::Cancel)->setText("OK");
            // The relabelled button keeps its reject role. With the outcome set here, value_or in
            // reject keeps Done.
            m_outcome = Done;
        } else {
            ShowFailure(AnswerText(answer));
        }
        // A busy line or a failed dial is a call that the user may want to log as well.
        m_logCall->setEnabled(true);
    }
    // The texts above go by the state in which the answer came, so the state moves on only now,
    // and Continue acts on the new one.
    Advance(answer);
    Continue();
}

/// An OK moves on to the next step; a failed dial leaves the line to the user.
void OXDialANumber::Advance(ModemAnswer answer)
{
    if (answer != ModemAnswer::Ok) {
        if (m_state == State::Dialing)
            m_state = State::Dialled;
        return;
    }
    switch (m_state) {
    case State::Initializing:
        m_state = State::Dialing;
        break;
    case State::Dialing:
        m_state = State::Dialled;
        break;
    case State::Dialled:
        m_state = State::Initializing;
        break;
    case State::HangingUp:
        m_state = State::HungUp;
        break;
    case State::NotReady:
    case State::HungUp:
        break;
    }
}

// A refused initialization or hang-up leaves the state as it was, so the same command goes out
// again.
void OXDialANumber::Continue()
{
    switch (m_state) {
    case State::HungUp:
        // Otherwise an answer after 2800 ms would leave only 200 of the 500 ms pause before the
        // patience timer called Finish.
        m_silence->stop();
        QTimer::singleShot(SettleMilliseconds, this, &OXDialANumber::Finish);
        break;
    case State::HangingUp:
        m_line.SendCommand(HangUpCommand());
        break;
    case State::Dialing:
        m_status->setText(status::Dialing);
        QTimer::singleShot(SettleMilliseconds, this, &OXDialANumber::SendDialCommand);
        break;
    case State::Initializing:
        m_line.SendCommand(InitializationCommand(m_settings));
        break;
    case State::NotReady:
    case State::Dialled:
        break;
    }
}

void OXDialANumber::SendDialCommand()
{
    // The user may have cancelled during the 500 ms pause; the dial command would then follow the
    // hang-up.
    if (m_state == State::Dialing)
        m_line.SendCommand(DialCommand(m_dialString, m_settings));
}

void OXDialANumber::accept()
{
    m_outcome = m_outcome.value_or(Done);
    HangUp();
}

void OXDialANumber::reject()
{
    m_outcome = m_outcome.value_or(Cancelled);
    HangUp();
}

void OXDialANumber::HangUp()
{
    // With no open line, or a modem still initializing, there is no call to end. Otherwise Finish
    // waits for the modem's OK or for m_silence.
    if (!m_line.IsOpen() || m_state == State::Initializing) {
        Finish();
        return;
    }
    if (m_state == State::HangingUp || m_state == State::HungUp)
        return;
    m_state = State::HangingUp;
    m_line.SendCommand(HangUpCommand());
    m_silence->start();
}

void OXDialANumber::Finish()
{
    m_line.Close();
    done(m_outcome.value_or(Cancelled));
}

void OXDialANumber::CmLogCall()
{
    // Unlike HangUp, this does not wait for an answer: Finish closes the line in the same call.
    if (m_line.IsOpen())
        m_line.SendCommand(HangUpCommand());
    StartPhoneLogEntry(m_party, false);
    m_outcome = Done;
    Finish();
}

void OXDialANumber::ShowFailure(const QString& text)
{
    ErrorBeep();
    m_status->setText(text);
}

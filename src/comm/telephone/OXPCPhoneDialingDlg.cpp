/*
 * Passes a number to the telephone program once the dialog is shown, and closes when the program
 * takes it. The constructor first notes the call in the shared record behind PendingDialled, so
 * that it is there before the program is asked to dial. When the program is absent or refuses, the
 * dialog stays open with the failure text.
 */
#include "comm/telephone/OXPCPhoneDialingDlg.h"

#include "comm/telephone/PhoneProgram.h"
#include "comm/telephone/components/DialingDialogs.h"
#include "engine/OXEntry.h"
#include "ui/Controls.h"
#include "ui/MessageBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

namespace status {
constexpr char Dialing[] = "Dialing...";
constexpr char Succeeded[] = "Inter-Tel Axxessory Connect Dialing Successful.";
constexpr char Failed[] = "Unable to execute Inter-Tel Axxessory Connect.";
} // namespace status

} // namespace

// m_party is built from m_number because number has been moved from by then, so m_number must stay
// declared before m_party.
OXPCPhoneDialingDlg::OXPCPhoneDialingDlg(QString number, const OXEntry* entry, const KVPhoneField* phone,
                                         QWidget* parent)
    : OXDialog(help::Dialing, parent, "Dialing via Inter-Tel Axxessory Connect ...", QDialogButtonBox::Cancel)
    , m_number(std::move(number))
    , m_name(entry ? CallerNameOf(entry->Record()) : QString())
    , m_party(CallPartyOf(entry, phone, m_number))
    , m_status(Named<QLabel>("status", status::Dialing))
{
    m_status->setWordWrap(true);
    m_status->setMinimumWidth(DialingStatusWidth);
    Body()->addWidget(m_status);
    AddButton("logCall", "&Log Call", [this] { CmLogCall(); });

    // The log that the telephone program asks for names the address or phone call that was dialled.
    PendingDialledCall& pending = PendingDialled();
    // A call without a stored entry writes 0 and empty texts, so that nothing of an earlier call
    // remains.
    pending.entry = m_party.entry;
    pending.name = m_party.entry != 0 ? m_party.name : QString();
    pending.number = m_party.entry != 0 ? m_party.number : QString();
}

void OXPCPhoneDialingDlg::showEvent(QShowEvent* event)
{
    OXDialog::showEvent(event);
    // Dial can close the dialog, so it waits until the show event is over.
    if (!std::exchange(m_started, true))
        QTimer::singleShot(0, this, &OXPCPhoneDialingDlg::Dial);
}

/// The telephone program dials and reports the call; this dialog has nothing more to do then.
void OXPCPhoneDialingDlg::Dial()
{
    PhoneProgram* program = PhoneProgram::Get();
    if (program && program->SendDialNumber({}, m_number, m_name, {})) {
        m_status->setText(status::Succeeded);
        done(Handed);
        return;
    }
    ErrorBeep();
    m_status->setText(status::Failed);
}

void OXPCPhoneDialingDlg::CmLogCall()
{
    StartPhoneLogEntry(m_party, false);
    done(Logged);
}

#include "comm/telephone/components/HandedCallDialog.h"

#include "comm/telephone/components/DialingDialogs.h"
#include "engine/OXEntry.h"
#include "ui/Controls.h"
#include "ui/MessageBoxes.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

EntryId IdOf(const OXEntry* entry)
{
    return entry && !entry->IsNew() ? entry->Id() : NoEntry;
}

} // namespace

HandedCallDialog::HandedCallDialog(QUrl address, QString through, const DialRequest& request,
                                   TelephonyCallbacks& callbacks, QWidget* parent)
    : OXDialog(help::Dialing, parent, "Dialing...", QDialogButtonBox::Cancel)
    , m_address(std::move(address))
    , m_through(std::move(through))
    , m_request(request)
    , m_callbacks(callbacks)
    , m_status(Named<QLabel>("status", "Dialing Number..."))
{
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setMinimumWidth(DialingStatusWidth);
    Body()->addWidget(m_status);
    m_logCall = AddButton("logCall", "&Log Call", [this] { CmLogCall(); });
    m_logCall->setEnabled(false);
}

void HandedCallDialog::showEvent(QShowEvent* event)
{
    OXDialog::showEvent(event);
    if (!std::exchange(m_handed, true))
        QTimer::singleShot(0, this, &HandedCallDialog::HandOver);
}

/// The desktop's program rings the number; this dialog stays while the user takes up the call.
void HandedCallDialog::HandOver()
{
    if (!m_address.isValid() || !QDesktopServices::openUrl(m_address)) {
        ErrorBeep();
        m_status->setText(QString("No program of this desktop takes %1: addresses. Set one up for them, or choose "
                                  "another way of dialling in Setup > Telephone.")
                              .arg(m_address.scheme()));
        return;
    }
    m_status->setText(QString("Number Dialed Successfully\n%1 was handed to %2.").arg(m_request.dialString, m_through));
    m_logCall->setEnabled(true);
    Button(QDialogButtonBox::Cancel)->setText("OK");
    m_dialled = true;
}

void HandedCallDialog::reject()
{
    done(m_dialled ? TelephonyComponent::Done : TelephonyComponent::Cancelled);
}

void HandedCallDialog::CmLogCall()
{
    m_callbacks.TelCreateCallLog(false, IdOf(m_request.entry), m_request.entry, m_request.phone, {},
                                 m_request.dialString);
    done(TelephonyComponent::Done);
}

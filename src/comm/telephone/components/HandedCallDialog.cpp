/*
 * Hands the call's address to the desktop as soon as the dialog is on screen, and fits the status
 * line and buttons to what came of it. showEvent queues HandOver, which counts the call as dialled
 * at once; the opener's callback may later run ReportNotHanded, which takes that back. m_dialled
 * carries the state between them and decides in reject() whether closing means Done or Cancelled.
 */
#include "comm/telephone/components/HandedCallDialog.h"

#include "comm/telephone/components/DialingDialogs.h"
#include "drivers/Programs.h"
#include "engine/OXEntry.h"
#include "ui/Controls.h"
#include "ui/MessageBoxes.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// A null entry, or a new one that is not stored yet, gives NoEntry, so that the call log links to
// nothing.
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
    // The text holds the dialled number, which must not be read as markup.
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
    // Only the first showing dials. The zero timer lets the event loop run before the hand-over,
    // and drops the call if the dialog is destroyed first.
    if (!std::exchange(m_handed, true))
        QTimer::singleShot(0, this, &HandedCallDialog::HandOver);
}

/// The desktop's program rings the number; this dialog stays while the user takes up the call. The desktop's opener
/// may stay until that program ends, so the call counts as handed over until the opener says that it found none.
void HandedCallDialog::HandOver()
{
    if (!m_address.isValid()) {
        ReportNotHanded();
        return;
    }
    m_status->setText(QString("Number Dialed Successfully\n%1 was handed to %2.").arg(m_request.dialString, m_through));
    m_logCall->setEnabled(true);
    Button(QDialogButtonBox::Cancel)->setText("OK");
    // Set before the opener runs, so that a failure, whether it is reported at once or much later,
    // has the last word.
    m_dialled = true;
    // The callback may come after the dialog is gone, which the QPointer then tells.
    OpenWithDesktop(QString::fromLatin1(m_address.toEncoded()), [dialog = QPointer(this)](Result) {
        if (dialog)
            dialog->ReportNotHanded();
    });
}

void HandedCallDialog::ReportNotHanded()
{
    ErrorBeep();
    m_status->setText(QString("No program of this desktop takes %1: addresses. Set one up for them, or choose "
                              "another way of dialling in Setup > Telephone.")
                          .arg(m_address.scheme()));
    m_logCall->setEnabled(false);
    Button(QDialogButtonBox::Cancel)->setText("Cancel");
    m_dialled = false;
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

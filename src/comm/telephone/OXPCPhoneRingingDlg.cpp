#include "comm/telephone/OXPCPhoneRingingDlg.h"

#include "comm/telephone/CallerLookup.h"
#include "comm/telephone/OXPCPhoneCall.h"
#include "engine/OXDatabase.h"
#include "os/Product.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr char Caption[] = ": Inter-Tel Axxessory Connect CALL RINGING";
constexpr int RingBeeps = 4;
/// Room in the title bar for the window's icon and buttons, besides the caption.
constexpr int TitleBarRoom = 160;

/// Wide enough that the title bar shows the whole caption, which says what is ringing.
int ListWidthFor(const QString& caption)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + TitleBarRoom;
}

} // namespace

OXPCPhoneRingingDlg::OXPCPhoneRingingDlg(OXPCPhoneCall& call, QWidget* parent)
    : OXDialog(HelpContext{}, parent, QString(text::ProductTitle) + Caption, QDialogButtonBox::Cancel)
    , m_call(call)
    , m_name(Named<QLabel>("callerName", call.callerName))
    , m_callers(Named<QListWidget>("callers"))
{
    auto* number = Named<QLabel>("callerNumber", call.callerNumber);
    // The telephone program's texts are shown as they come, never read as markup.
    number->setTextFormat(Qt::PlainText);
    m_name->setTextFormat(Qt::PlainText);
    auto* callersLabel = new QLabel("&Possible Callers (From Database):");
    callersLabel->setBuddy(m_callers);
    m_callers->setMinimumWidth(ListWidthFor(windowTitle()));
    Body()->addLayout(Form({{"Number:", number}, {"Name:", m_name}}));
    Body()->addWidget(callersLabel);
    Body()->addWidget(m_callers);

    const int matches =
        CurrentDatabase().IsOpen()
            ? FillCallerList(*m_callers, FindCallersByNumber(CurrentDatabase(), call.callerNumber), true)
            : FillCallerList(*m_callers, {}, true);
    const int selected = matches == 1 ? 0 : m_callers->count() - 1;
    m_callers->setCurrentRow(selected);

    AddButton("answer", "&Answer", [this] { EndWith(Answer); })->setDefault(true);
    AddButton("answerLog", "Answer, &Log", [this] { EndWith(AnswerAndLog); });
    AddButton("voiceMail", "To &Voice Mail", [this] { EndWith(ToVoiceMail); });
}

OXPCPhoneRingingDlg::~OXPCPhoneRingingDlg()
{
    m_call.ringingDialog = nullptr;
}

void OXPCPhoneRingingDlg::ShowCallerName(const QString& name)
{
    m_name->setText(name);
}

void OXPCPhoneRingingDlg::showEvent(QShowEvent* event)
{
    OXDialog::showEvent(event);
    if (!std::exchange(m_rung, true))
        PlayRingSound();
}

/// The closing item, and no item at all, stand for no one.
void OXPCPhoneRingingDlg::EndWith(Outcome outcome)
{
    const QListWidgetItem* item = m_callers->currentItem();
    if (outcome != ToVoiceMail)
        m_call.chosenEntry = item ? item->data(Qt::UserRole).toInt() : 0;
    done(outcome);
}

/// There is no system sound here for a question, so the warning beeps ring instead.
void OXPCPhoneRingingDlg::PlayRingSound()
{
    for (int beep = 0; beep < RingBeeps; ++beep)
        QApplication::beep();
}

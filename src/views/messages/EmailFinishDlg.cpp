/*
 * Builds a dialog whose question depends on the kind of incoming message, while the reply choices
 * stay the same for every kind. The constructor creates the controls and keeps pointers to those
 * that decide the answer; Response() later reads them into a plain value. A question that was not
 * asked leaves its pointer null and counts as a no.
 */
#include "views/messages/EmailFinishDlg.h"

#include "shell/ViewType.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int IconSize = 40;
constexpr int SectionGap = 12;

QString TitleOf(IncomingKind kind)
{
    if (kind == IncomingKind::Message)
        return "Incoming Message";
    return kind == IncomingKind::MeetingNotification ? "Meeting Notification Response" : "Message Response";
}

// Types without a case of their own fall back to the global list, so the label always has a view
// to name.
ViewType ViewShowing(EntryType type)
{
    switch (type) {
    case EntryType::Schedule:
        return ViewType::DailyPlanner;
    case EntryType::Task:
        return ViewType::TaskList;
    case EntryType::Address:
        return ViewType::AddressList;
    case EntryType::Note:
        return ViewType::Notebook;
    default:
        return ViewType::GlobalList;
    }
}

QLabel* CreateWhereLabel(EntryType type)
{
    QLabel* label = CreateLabel(QString("This entry may be found in the %1.").arg(ViewTypeName(ViewShowing(type))));
    label->setObjectName("where");
    return label;
}

} // namespace

EmailFinishDlg::EmailFinishDlg(QWidget* parent, IncomingKind kind, EntryType type)
    : OXDialog(help::MessageResponse, parent, TitleOf(kind))
{
    QBoxLayout* icon = Column({CreateIconLabel("views/messages", IconSize), Stretch});
    QBoxLayout* row = Row({icon, Column({CreateQuestion(kind, type), CreateReplyGroup()})});
    row->setSpacing(SectionGap);
    // The icon column keeps its width; the column with the questions, at index 1, takes all the
    // extra room.
    row->setStretch(1, 1);
    Body()->addLayout(row);
}

QLayout* EmailFinishDlg::CreateQuestion(IncomingKind kind, EntryType type)
{
    if (kind == IncomingKind::Message) {
        m_keepOrAttend = Named<QCheckBox>("saveToHistory", "&Save To History");
        m_createTask = Named<QCheckBox>("createTask", "&Create Task");
        return Column({m_keepOrAttend, m_createTask});
    }
    if (kind == IncomingKind::EntryNotification)
        return Column({CreateWhereLabel(type)});

    m_keepOrAttend = Named<QRadioButton>("attend", "Yes");
    m_keepOrAttend->setChecked(true);
    // The No button needs no member, since Response() takes an unchecked Yes as declining.
    QBoxLayout* answers = Row({m_keepOrAttend, Named<QRadioButton>("decline", "No"), Stretch});
    return Column({CreateWhereLabel(EntryType::Schedule), Group("&Can You Attend?", answers)});
}

QWidget* EmailFinishDlg::CreateReplyGroup()
{
    m_noReply = Named<QRadioButton>("noReply", "No");
    m_withText = Named<QRadioButton>("withText", "Include Original Text");
    m_noReply->setChecked(true);
    return Group("Send &Reply",
                 Column({m_noReply, m_withText, Named<QRadioButton>("withoutText", "Without Original Text")}));
}

MessageResponse EmailFinishDlg::Response() const
{
    // One flag has two meanings: saving to the history for a message, attending for a meeting. For
    // the notification of another entry both pointers are null, so both flags are false.
    MessageResponse response{.keepOrAttend = m_keepOrAttend && m_keepOrAttend->isChecked(),
                             .createTask = m_createTask && m_createTask->isChecked()};
    // The third choice is found by elimination: neither "No" nor "Include Original Text" is
    // checked.
    if (!m_noReply->isChecked())
        response.reply = m_withText->isChecked() ? ReplyMode::WithOriginalText : ReplyMode::WithoutOriginalText;
    return response;
}

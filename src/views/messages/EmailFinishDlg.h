// Asks how to deal with a message, a meeting notification or the notification of another entry.
#pragma once

#include "engine/KVDBListener.h"
#include "ui/OXDialog.h"

class QAbstractButton;

namespace help {
inline constexpr HelpContext MessageResponse{523};
} // namespace help

class EmailFinishDlg : public OXDialog {
public:
    /// `type` is that of the entry that a notification is about.
    EmailFinishDlg(QWidget* parent, IncomingKind kind, EntryType type);

    MessageResponse Response() const;

private:
    QLayout* CreateQuestion(IncomingKind kind, EntryType type);
    QWidget* CreateReplyGroup();

    /// Null where the dialog does not ask.
    QAbstractButton* m_keepOrAttend = nullptr;
    QAbstractButton* m_createTask = nullptr;

    QAbstractButton* m_noReply = nullptr;
    QAbstractButton* m_withText = nullptr;
};

// The task that a message asks for, made from the message's dialog.
#pragma once

#include "entry/messages/PreparedEntryDialog.h"

class OXAddTaskFromEmail : public PreparedEntryDialog {
public:
    /// `source` is the dialog of the message, whose entry is `message`.
    OXAddTaskFromEmail(const OXEntry& message, OXEntryModify& source);

    /// A new task whose note is the message's subject, an empty line and as much of the message's text as fits.
    Result Init() override;

private:
    const OXEntry& m_message;
};

/// The note of a task made from a message with this subject and text.
QString TaskTextFromMessage(const QString& subject, const QString& text);

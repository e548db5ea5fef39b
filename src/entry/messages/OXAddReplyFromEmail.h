// The reply to a message, written from the message's dialog.
#pragma once

#include "entry/messages/PreparedEntryDialog.h"

class OXAddReplyFromEmail : public PreparedEntryDialog {
public:
    /// `source` is the dialog of the message, whose entry is `message`.
    OXAddReplyFromEmail(const OXEntry& message, OXEntryModify& source);

    /// The message as it is stored, turned by the engine into an answer to its writer that quotes it.
    Result Init() override;

private:
    EntryId m_message;
};

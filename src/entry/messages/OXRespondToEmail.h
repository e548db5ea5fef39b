// The answer to a message, meeting or task that was sent to the user, offered once the user has dealt with it in the
// messages view or in its dialog.
#pragma once

#include "engine/record/EntryBatch.h"
#include "entry/messages/PreparedEntryDialog.h"

class OXRespondToEmail : public PreparedEntryDialog {
public:
    /// `notification` is the entry that was sent, as it was read.
    OXRespondToEmail(OXEntry notification, ReplyMode reply);

    /// The notification itself becomes the answer to its writer, quoting it when the user asked for that.
    Result Init() override;

private:
    ReplyMode m_reply;
};

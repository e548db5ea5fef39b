// The answer to a meeting or task that was sent to the user, offered after it was changed in the messages view.
#pragma once

#include "engine/entry/EntryBatch.h"
#include "entry/messages/PreparedEntryDialog.h"

class OXRespondToEmail : public PreparedEntryDialog {
public:
    /// `notification` is the entry that was sent, as read after the user dealt with it.
    OXRespondToEmail(OXEntry notification, ReplyMode reply);

    /// The notification itself becomes the answer to its writer, quoting it when the user asked for that.
    Result Init() override;

private:
    ReplyMode m_reply;
};

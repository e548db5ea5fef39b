#include "entry/messages/OXAddReplyFromEmail.h"

#include "entry/OXEntryModify.h"

OXAddReplyFromEmail::OXAddReplyFromEmail(OXEntryModify& source)
    : PreparedEntryDialog(source.Entry().Database(), &source)
    , m_message(source.Entry().Id())
{
}

Result OXAddReplyFromEmail::Init()
{
    KV_TRY(Entry().ReadById(m_message));
    Entry().LoadMessage(true);
    return Result::Ok;
}

/*
 * Starts a new task whose text is the message's subject followed by its text, cut to what fits.
 */
#include "entry/messages/OXAddTaskFromEmail.h"

// The message is held by reference, so it must still exist when Init runs.
OXAddTaskFromEmail::OXAddTaskFromEmail(const OXEntry& message, OXEntryModify& source)
    : PreparedEntryDialog(message.Database(), &source)
    , m_message(message)
{
}

Result OXAddTaskFromEmail::Init()
{
    Entry().InitNew(EntryType::Task);
    Entry().Record().text = TaskTextFromMessage(m_message.Record().title, m_message.Record().text);
    return Result::Ok;
}

QString TaskTextFromMessage(const QString& subject, const QString& text)
{
    // The subject stays whole; the text gives way.
    const QString head = subject + "\n\n";
    // Were the limit 100 and the head 30, 70 characters of text would fit. The lower bound of 0
    // matters because left() returns the whole string for a negative count.
    return head + text.left(std::max<qsizetype>(EntryRecord::MaxTextLength - head.size(), 0));
}

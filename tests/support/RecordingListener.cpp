#include "support/RecordingListener.h"

#include "engine/OXEntry.h"

void RecordingListener::NotifyFrame(const OXEntry* entry)
{
    changes.push_back(entry ? entry->Id() : NoEntry);
}

Result RecordingListener::AskLogin(LoginKind kind, OXDatabase& database, const QString& proposedUser)
{
    return login ? login(kind, database, proposedUser) : Result::LoginRefused;
}

std::optional<SeriesScope> RecordingListener::AskRecurringScope(const OXEntry&, PackedDateTime day)
{
    scopeQuestions.push_back(day);
    return scope;
}

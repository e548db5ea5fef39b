#include "support/RecordingListener.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/whocat/OXUsers.h"

Result RecordingListener::AskLogin(LoginKind kind, OXDatabase& database, const QString& proposedUser)
{
    return login ? login(kind, database, proposedUser) : database.Users().Login(proposedUser, {});
}

std::optional<SeriesScope> RecordingListener::AskRecurringScope(const OXEntry&, PackedDateTime day)
{
    scopeQuestions.push_back(day);
    return scope;
}

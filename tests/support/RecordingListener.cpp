/*
 * Answers the engine's questions about logins and series with what the test has set; a login
 * without a handler uses the tests' common password.
 */
#include "support/RecordingListener.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/whocat/OXUsers.h"
#include "support/TestDatabase.h"

Result RecordingListener::AskLogin(LoginKind kind, OXDatabase& database, const QString& proposedUser)
{
    if (login)
        return login(kind, database, proposedUser);
    return database.Users().Login(proposedUser, SupervisorPassword, SupervisorPassword);
}

std::optional<SeriesScope> RecordingListener::AskRecurringScope(const OXEntry&, PackedDateTime day)
{
    // The day is noted even when `scope` is empty, so a test can also check a question that gets
    // no answer.
    scopeQuestions.push_back(day);
    return scope;
}

/*
 * Adds users and other items through the database's WhoCat manager; a refusal fails the test and
 * gives a default item.
 */
#include "support/TestUsers.h"

OXWhoCatItem AddWhoCat(OXDatabase& database, const WhoCatEditRecord& record)
{
    const Fallible<OXWhoCatItem> item = database.WhoCat().AddItem(record);
    EXPECT_OK(item.Status()) << record.name.toStdString();
    return item.ValueOr({});
}

// A user is a shared assignee name with isUser set, known to the caller by its slot.
int AddUser(OXDatabase& database, const QString& name, const QString& password)
{
    return AddWhoCat(database, {.kind = SharedAssigneeNames, .name = name, .isUser = true, .password = password}).slot;
}

/*
 * Reads a list view through the items in the first row of its pane, and answers the login of a
 * network database through the dialog script.
 */
#include "support/app/ListTest.h"

void ListTest::StartShared()
{
    const QString path = CreateDatabase("office", DatabaseKind::Network);
    // The login must be expected before Start, because the dialog appears while Start runs.
    ExpectLogin();
    ASSERT_TRUE(Start({"-x" + path}));
}

void ListTest::ExpectLogin(const QString& user)
{
    script.ExpectDialog("Database Login", [user](QDialog& dialog) {
        Choose(dialog, "userName", user);
        if (user == "Supervisor")
            Type(dialog, "password", SupervisorPassword);
        Click(dialog, "ok");
    });
}

std::vector<EntryId> ListTest::ListedIn(OXListView& list)
{
    std::vector<EntryId> ids;
    for (const OXEntryLoc& item : list.Pane().Rows().front().items) {
        // Lines without an entry are skipped, so positions here can differ from LinePoint's line
        // numbers.
        if (item.HasEntry())
            ids.push_back(item.entry.id);
    }
    return ids;
}

bool ListTest::Shows(FieldCode column)
{
    return std::ranges::count(List().Pane().Columns(), column, &OXPaneColumn::key) > 0;
}

QPoint ListTest::LinePoint(int line)
{
    return List().Pane().Rows().front().items.at(line).rect.center();
}

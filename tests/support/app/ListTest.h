// The fixture for scenarios in list views. All its helpers mean the active view.
#pragma once

#include "support/app/AppTest.h"
#include "viewkit/OXListView.h"
#include "viewkit/panes/OXViewPane.h"

class ListTest : public AppTest {
protected:
    /// Starts the program on a new shared database, as the supervisor.
    void StartShared();
    /// Expects the login dialog, and answers it.
    void ExpectLogin(const QString& user = "Supervisor");

    static OXListView& List() { return dynamic_cast<OXListView&>(*ActiveView()); }
    /// The entries in sight, from the top.
    static std::vector<EntryId> Listed() { return ListedIn(List()); }
    static std::vector<EntryId> ListedIn(OXListView& list);
    static bool Shows(FieldCode column);
    /// The middle of a line of the pane.
    static QPoint LinePoint(int line);
};

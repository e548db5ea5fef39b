// The fixture that runs the whole application, in the test's own home and on its stopped clock.
#pragma once

#include "app/OXApp.h"
#include "app/frame/KVFrame.h"
#include "support/DialogScript.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"

/// Each test begins with the program running on a new single-user database, with no view open. One that needs another
/// beginning overrides SetUp and calls Start itself. CurrentDatabase(), Selection() and the rest of the shell work as
/// usual.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    void SetUp() override;

    /// Makes a database in the files directory, and returns its path. A network database's supervisor has
    /// SupervisorPassword.
    static QString CreateDatabase(const QString& name, DatabaseKind kind = DatabaseKind::SingleUser);

    /// Starts the program with these arguments, and returns whether it is running afterwards.
    bool Start(const QStringList& arguments = {});
    /// Chooses Exit, and returns whether the program ended.
    bool Exit();
    /// Exits, and starts again without arguments.
    void Restart();

    OXApp& App() { return *m_application; }
    KVFrame& Frame() { return m_application->Frame(); }

    /// Chooses a command, which must be enabled, and lets everything that it sets off happen.
    static void Trigger(Command command);
    /// Opens the view by its command.
    static View& OpenView(ViewType type);
    /// Selects stored entries as a view would.
    static void Select(const std::vector<EntryId>& ids);
    /// Moves the clock, and runs one tick of the main timer.
    void PassTime(std::chrono::milliseconds span);
    /// Handles the waiting events, and deletes the windows that have closed.
    static void Settle();

    DialogScript script;
    /// The start-up's view chooser is cancelled unless a test asks for it here, and then expects it in its script.
    bool wantsViewChooser = false;

private:
    std::unique_ptr<QObject> m_chooserCanceller;
    std::unique_ptr<OXApp> m_application;
};

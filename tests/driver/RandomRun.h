// A seeded random run of the whole program over a sample database, ending with a check of the databases.
#pragma once

#include "ActionLog.h"
#include "Dice.h"
#include "app/CommandLine.h"

#include <QObject>

#include <chrono>
#include <memory>

class DialogAnswerer;
class OXApp;
class RandomUser;
class Sandbox;
class Watchdog;

struct RunOptions {
    unsigned long long seed = 1;
    int actions = 1000;
    int sampleEntries = 300;
    bool network = false;
    /// Who logs in to the network database; empty for a single-user one.
    QString userName;
    /// The sample database is made a file of the first version, which the program upgrades when it opens it.
    bool firstVersion = false;
    int keptActions = 40;
    std::chrono::seconds patience{20};
    std::chrono::seconds actionPatience{120};
    /// Prints every action as it starts, not only the last ones on a failure.
    bool verbose = false;
};

class RandomRun : public QObject {
public:
    RandomRun(RunOptions options, Sandbox& sandbox);
    ~RandomRun() override;

    /// Makes the sample database and starts the program; false when either fails.
    bool Prepare();
    /// Runs the actions from the event loop, then ends the program and checks the databases. Returns the exit code.
    int Run();

private:
    bool MakeSampleDatabase(const QString& path);
    bool StartProgram();
    bool TryToStart();
    void Step();
    void StartAgainIfEnded();
    /// Fails the run when the program wrote beside the temporary folder, where it must not.
    void CheckForStrays();
    void Finish();
    bool EndProgram();

    RunOptions m_options;
    Sandbox& m_sandbox;
    Dice m_dice;
    ActionLog m_log;
    CommandLine m_commandLine;
    std::unique_ptr<OXApp> m_application;
    std::unique_ptr<DialogAnswerer> m_answerer;
    std::unique_ptr<RandomUser> m_user;
    std::unique_ptr<Watchdog> m_watchdog;
    int m_done = 0;
    int m_starts = 0;
    int m_popupWaits = 0;
    int m_exitCode = 0;
};

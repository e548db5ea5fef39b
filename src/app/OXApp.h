// The application: it owns the database, the main window and the timer, and leads through start-up and shutdown.
#pragma once

#include "app/CommandLine.h"
#include "app/KVAPPListener.h"
#include "app/MainTimer.h"
#include "app/alarms/AlarmClock.h"
#include "app/commands/Feature.h"
#include "engine/OXDatabase.h"
#include "shell/Services.h"
#include "shell/Shell.h"

class KVFrame;

class OXApp : public QObject, public DatabaseHost {
    Q_OBJECT

public:
    explicit OXApp(CommandLine commandLine);
    ~OXApp() override;

    /// Shows the main window and opens a database. Returns false when the program is to end at once.
    [[nodiscard]] bool InitInstance();
    /// Shuts down, unless an alarm, a call, an unsaved entry or a view stands in the way.
    void Exit();
    bool HasExited() const { return m_exited; }

    /// Carries out a request of another program: "raise", "command" and a command's number, or a message's number.
    void HandleRequest(const QByteArray& request);

    Result OpenDatabase(const QString& path, const QString& proposedUser = {}) override;
    void CloseDatabase() override;
    bool RequireDatabase() override;
    QString UserName() const override { return m_userName; }
    bool IsPopupMode() const override { return m_commandLine.popupMode; }

    /// A shared database's login proposes the name of the last one; the status bar shows whom the user works as.
    void SetUserName(const QString& name, const QString& workingAs);

    KVFrame& Frame() const { return *m_frame; }
    AlarmClock& Alarms() { return m_alarms; }
    MainTimer& Timer() { return m_timer; }

signals:
    void Exited();

private:
    bool OpenStartupDatabase();
    Result OpenRecentDatabase();
    /// A login proposes `userName`; a single-user database goes by `ownName`.
    Result TryToOpen(const QString& path, const QString& userName, const QString& ownName);
    /// Tells why the database did not open, or offers to rebuild a damaged one: Result::Ok when it is open after all.
    Result Explain(Result failure, const QString& path);
    void RunOutsideCommand(int number);
    bool CanClose();

    CommandLine m_commandLine;
    QString m_userName;
    Shell m_shell;
    KVAPPListener m_listener{*this};
    OXDatabase m_database{m_listener};
    AlarmClock m_alarms{m_database};
    MainTimer m_timer{m_database, m_alarms};
    std::unique_ptr<KVFrame> m_frame;
    Features m_features;
    bool m_running = false;
    bool m_exited = false;
};

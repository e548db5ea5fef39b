// Answers the engine: passes its news on to the windows, and puts its questions to the user.
#pragma once

#include "engine/KVDBListener.h"

class OXApp;

// The engine sees only the KVDBListener interface, so it can call these methods without depending
// on the windows behind them.
class KVAPPListener : public KVDBListener {
public:
    explicit KVAPPListener(OXApp& application);

    void NotifyFrame() override;
    void NotifyUi(const QString& text) override;
    void SetUserName(const QString& name, const QString& workingAs) override;
    void NotifyNewMessage(bool waiting, EntryId message) override;
    void ReportDateTime(PackedDateTime alarmTime) override;

    // Returns only once the login dialog has closed. Events are handled meanwhile, so other code
    // of the program can run before the answer is there.
    Result AskLogin(LoginKind kind, OXDatabase& database, const QString& proposedUser) override;
    bool ConfirmDeleteDatabase(const QString& name) override;
    std::optional<SeriesScope> AskRecurringScope(const OXEntry& entry, PackedDateTime day) override;
    std::optional<MessageResponse> ShowIncomingMessage(IncomingKind kind, EntryType type) override;

    QString GetLocalAreaCode() const override;
    Weekday GetFirstDayOfWeek() const override;
    std::optional<PackedDateTime> GetActiveViewDate() const override;

    bool IsExternalMailAvailable() const override;
    void SendExternalMail(const ExternalMail& mail) override;

private:
    // Not owned: the application has to outlive the listener, since nearly all the news goes
    // through it.
    OXApp& m_application;
};

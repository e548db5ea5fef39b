// The listener of a database that is opened beside the user's own, to read or write it as a whole.
#pragma once

#include "engine/KVDBListener.h"

/// Passes the questions to the user on, through the application's listener, but keeps the news of that database from
/// the windows, which show the user's own database: its changes, its user, its messages and its alarms.
class SecondDatabaseListener : public KVDBListener {
public:
    explicit SecondDatabaseListener(KVDBListener& application)
        : m_application(application)
    {
    }

    void NotifyFrame() override {}
    void NotifyUi(const QString&) override {}
    void SetUserName(const QString&, const QString&) override {}
    void NotifyNewMessage(bool, EntryId) override {}
    void ReportDateTime(PackedDateTime) override {}

    Result AskLogin(LoginKind kind, OXDatabase& database, const QString& proposedUser) override
    {
        return m_application.AskLogin(kind, database, proposedUser);
    }
    bool ConfirmDeleteDatabase(const QString& name) override { return m_application.ConfirmDeleteDatabase(name); }
    std::optional<SeriesScope> AskRecurringScope(const OXEntry& entry, PackedDateTime day) override
    {
        return m_application.AskRecurringScope(entry, day);
    }
    std::optional<MessageResponse> ShowIncomingMessage(IncomingKind kind, EntryType type) override
    {
        return m_application.ShowIncomingMessage(kind, type);
    }
    QString GetLocalAreaCode() const override { return m_application.GetLocalAreaCode(); }
    Weekday GetFirstDayOfWeek() const override { return m_application.GetFirstDayOfWeek(); }
    std::optional<PackedDateTime> GetActiveViewDate() const override { return m_application.GetActiveViewDate(); }
    bool IsExternalMailAvailable() const override { return m_application.IsExternalMailAvailable(); }
    void SendExternalMail(const ExternalMail& mail) override { m_application.SendExternalMail(mail); }

private:
    KVDBListener& m_application;
};

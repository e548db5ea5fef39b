// An engine listener that notes what it is told, and answers what the test has set.
#pragma once

#include "engine/KVDBListener.h"

#include <functional>
#include <vector>

struct RecordingListener : KVDBListener {
    /// How often it heard that entries or tables were written.
    int writes = 0;
    QString databaseName;
    /// Whom the user works as, and who logged in.
    QString userName;
    QString loginName;
    bool messagesWaiting = false;
    std::vector<PackedDateTime> alarmTimes;
    std::vector<ExternalMail> mails;
    /// The day proposed in each question about a series.
    std::vector<PackedDateTime> scopeQuestions;

    /// Without it, the proposed user logs in without a password.
    std::function<Result(LoginKind, OXDatabase&, const QString&)> login;
    bool confirmDelete = true;
    std::optional<SeriesScope> scope = SeriesScope();
    std::optional<MessageResponse> response = MessageResponse();
    std::optional<PackedDateTime> viewDate;
    Weekday firstDayOfWeek = Weekday::Sunday;

    void NotifyFrame() override { ++writes; }
    void NotifyUi(const QString& text) override { databaseName = text; }
    void SetUserName(const QString& name, const QString& workingAs) override
    {
        loginName = name;
        userName = workingAs;
    }
    void NotifyNewMessage(bool waiting, EntryId) override { messagesWaiting = waiting; }
    void ReportDateTime(PackedDateTime alarmTime) override { alarmTimes.push_back(alarmTime); }
    Result AskLogin(LoginKind kind, OXDatabase& database, const QString& proposedUser) override;
    bool ConfirmDeleteDatabase(const QString&) override { return confirmDelete; }
    std::optional<SeriesScope> AskRecurringScope(const OXEntry& entry, PackedDateTime day) override;
    std::optional<MessageResponse> ShowIncomingMessage(IncomingKind, EntryType) override { return response; }
    QString GetLocalAreaCode() const override { return "206"; }
    Weekday GetFirstDayOfWeek() const override { return firstDayOfWeek; }
    std::optional<PackedDateTime> GetActiveViewDate() const override { return viewDate; }
    bool IsExternalMailAvailable() const override { return true; }
    void SendExternalMail(const ExternalMail& mail) override { mails.push_back(mail); }
};

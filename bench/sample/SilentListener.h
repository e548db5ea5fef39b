// An engine listener for programs without a user: it ignores every notice and cancels every question.
#pragma once

#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"

class SilentListener : public KVDBListener {
public:
    /// `password` is given for every user, and as the first password of a manager who has none yet.
    explicit SilentListener(QString password = {})
        : m_password(std::move(password))
    {
    }

    void NotifyFrame() override {}
    void NotifyUi(const QString&) override {}
    void SetUserName(const QString&, const QString&) override {}
    void NotifyNewMessage(bool, EntryId) override {}
    void ReportDateTime(PackedDateTime) override {}

    /// Tries the proposed user, with the password given.
    Result AskLogin(LoginKind kind, OXDatabase& database, const QString& proposedUser) override
    {
        return kind == LoginKind::User ? database.Users().Login(proposedUser, m_password, m_password)
                                       : Result::LoginRefused;
    }
    bool ConfirmDeleteDatabase(const QString&) override { return false; }
    std::optional<SeriesScope> AskRecurringScope(const OXEntry&, PackedDateTime) override { return {}; }
    std::optional<MessageResponse> ShowIncomingMessage(IncomingKind, EntryType) override { return {}; }

    QString GetLocalAreaCode() const override { return {}; }
    Weekday GetFirstDayOfWeek() const override { return Weekday::Sunday; }
    std::optional<PackedDateTime> GetActiveViewDate() const override { return {}; }
    bool IsExternalMailAvailable() const override { return false; }
    void SendExternalMail(const ExternalMail&) override {}

private:
    QString m_password;
};

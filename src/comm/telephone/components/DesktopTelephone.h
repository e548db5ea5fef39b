// The built-in components, which hand a call to the desktop's program for telephone or SIP addresses. The desktop's
// program reports nothing back, so these never see an incoming call.
#pragma once

#include "comm/telephone/components/TelephonyComponent.h"
#include "os/Result.h"

#include <QUrl>

#include <optional>

/// "tel:" and the number. Blanks become the telephone address's visual separator '-'; everything but digits, '+',
/// '*' and the separators is percent-encoded, so no character of the number can end or extend the address.
QUrl TelAddress(const QString& number);
/// "sip:", the number without its separators and encoded in the same way, '@' and the server, which must be a plain
/// host name with an optional port. An invalid address for another server.
QUrl SipAddress(const QString& number, const QString& server);
bool IsServerName(const QString& server);

/// Where the SIP component keeps its server and the user or device it calls as.
struct TsapiAccount {
    static constexpr char Section[] = "TSAPI";

    QString server;
    QString user;

    bool IsComplete() const { return IsServerName(server) && !user.isEmpty(); }
    static TsapiAccount Stored();
    [[nodiscard]] bool Store() const;
    /// Takes away what is stored, so that the component asks again when it next starts.
    [[nodiscard]] static Result Forget();
    /// Asks the user, offering what is stored; nothing when the user gave up.
    static std::optional<TsapiAccount> Ask(QWidget* parent);
};

std::unique_ptr<TapiComponent> CreateTelHandlerComponent();
std::unique_ptr<TelephonyComponent> CreateSipHandlerComponent();

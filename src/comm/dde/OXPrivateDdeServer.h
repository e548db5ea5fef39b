// The service by which a companion program on the same database says that an entry changed, and learns which
// database and user are open here.
#pragma once

#include "dde/OXDdeServer.h"

class OXPrivateDdeServer : public OXDdeServer {
public:
    static constexpr char ServiceName[] = "KVPrivateServer";

    OXPrivateDdeServer();
    explicit OXPrivateDdeServer(QDBusConnection bus);

protected:
    std::unique_ptr<OXConversation> OnConnectConfirm(int topic) override;
    /// A partner must name the service and the topic.
    bool AnswersWildConnect() const override { return false; }
};

/// The topic "System": the poke "EntryChanged" and the request "Defaults".
class OXPrivateSystemConversation : public OXConversation {
public:
    /// The poke's data begins with the entry's id, four bytes, low byte first. Shorter data is refused.
    bool OnPoke(const QString& item, const QByteArray& data) override;
    /// "Defaults": the database's path, "|" and the user's name, in the Windows code page.
    std::optional<QByteArray> OnRequest(const QString& item) override;
};

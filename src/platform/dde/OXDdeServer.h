// A service that other programs reach on the session bus: they connect to one of its topics, and then poke, request
// and execute in that conversation until they disconnect.
#pragma once

#include "dde/OXConversation.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

#include <map>
#include <memory>

class QDBusServiceWatcher;

class OXDdeServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kelvane.Dde")

public:
    struct Topic {
        const char* name;
        int id;
    };

    /// The service on a connection of its own to the session bus: each connection serves one object at the root
    /// path, and the program may serve several services.
    OXDdeServer(QString service, QList<Topic> topics);
    /// The service on a connection that serves nothing else.
    OXDdeServer(QString service, QList<Topic> topics, QDBusConnection bus);
    ~OXDdeServer() override;

    /// Takes the service's bus name. False without a bus, or when another program has the name.
    bool Register();
    void Unregister();

    const QString& Service() const { return m_service; }

public slots:
    // These are called over the bus. A refusal is the error org.kelvane.Dde.Refused.

    /// The topics that a program may connect to; none when the server does not answer such questions.
    QStringList Topics();
    /// Starts a conversation on the topic, named without regard to case, and gives its number.
    uint Connect(const QString& topic);
    void Disconnect(uint conversation);
    bool Poke(uint conversation, const QString& item, const QByteArray& data);
    QByteArray Request(uint conversation, const QString& item);
    bool Execute(uint conversation, const QByteArray& command);

    // A program that has one thing to say may name the topic in place of a conversation: the call is then a
    // conversation of its own, which ends with it. That is how a command line tool, whose every call comes from
    // another connection, talks to the service.
    bool Poke(const QString& topic, const QString& item, const QByteArray& data);
    QByteArray Request(const QString& topic, const QString& item);
    bool Execute(const QString& topic, const QByteArray& command);

protected:
    /// The conversation for a topic that was accepted. The base has one that refuses everything.
    virtual std::unique_ptr<OXConversation> OnConnectConfirm(int topic);
    /// Whether Topics names them to anyone who asks.
    virtual bool AnswersWildConnect() const { return true; }

    /// The id of the topic whose name matches without regard to case, or -1.
    int TopicIndex(const QString& name) const;

private:
    struct Partner {
        /// The bus's name for the program that connected: only it may speak in the conversation.
        QString sender;
        std::unique_ptr<OXConversation> conversation;
    };

    /// The caller's conversation of that number, or null after refusing the call.
    OXConversation* FindConversation(uint number);
    /// A new conversation on the topic, or null after refusing the call.
    std::unique_ptr<OXConversation> OpenConversation(const QString& topic);
    bool PokeIn(OXConversation* partner, const QString& item, const QByteArray& data);
    QByteArray RequestIn(OXConversation* partner, const QString& item);
    bool ExecuteIn(OXConversation* partner, const QByteArray& command);
    void Refuse(const QString& why);
    void EndConversationsOf(const QString& sender);

    QString m_service;
    QList<Topic> m_topics;
    QDBusConnection m_bus;
    QDBusServiceWatcher* m_partners;
    std::map<uint, Partner> m_conversations;
    uint m_lastNumber = 0;
    bool m_registered = false;
    bool m_ownsConnection = false;
};

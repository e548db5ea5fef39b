// One conversation of a server with a program that connected to one of its topics.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class OXConversation {
public:
    /// A name and the id that the conversation knows it by.
    struct Item {
        const char* name;
        int id;
    };

    virtual ~OXConversation() = default;

    /// Whether the data was taken. Refuses unless a derived conversation knows the item.
    virtual bool OnPoke(const QString& item, const QByteArray& data);
    /// The data of the item, or nothing to refuse.
    virtual std::optional<QByteArray> OnRequest(const QString& item);
    virtual bool OnExecute(const QByteArray& command);

protected:
    /// The id of the item whose name matches without regard to case, or -1.
    static int ItemIndex(const QString& name, const QList<Item>& items);
};

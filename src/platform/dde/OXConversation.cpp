/*
 * Supplies the refusals that a conversation gives until a derived class overrides them, and the
 * name lookup that turns an item into its id.
 */
#include "dde/OXConversation.h"

bool OXConversation::OnPoke(const QString&, const QByteArray&)
{
    return false;
}

std::optional<QByteArray> OXConversation::OnRequest(const QString&)
{
    return std::nullopt;
}

bool OXConversation::OnExecute(const QByteArray&)
{
    return false;
}

int OXConversation::ItemIndex(const QString& name, const QList<Item>& items)
{
    for (const Item& item : items) {
        if (name.compare(QLatin1StringView(item.name), Qt::CaseInsensitive) == 0)
            return item.id;
    }
    return -1;
}

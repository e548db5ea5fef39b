#include "comm/dde/OXPrivateDdeServer.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/whocat/OXUsers.h"
#include "os/CodePages.h"
#include "shell/Shell.h"

#include <QtEndian>

namespace {

enum Topic { SystemTopic };
enum PokeItem { EntryChangedItem };
enum RequestItem { DefaultsItem };

const QList<OXDdeServer::Topic> ServerTopics{{"System", SystemTopic}};
const QList<OXConversation::Item> PokeItems{{"EntryChanged", EntryChangedItem}};
const QList<OXConversation::Item> RequestItems{{"Defaults", DefaultsItem}};

constexpr qsizetype EntryIdSize = 4;

/// The views that show the entry show it anew; one that can no longer be read may have gone from any of them.
void ShowEntryChanged(EntryId id)
{
    if (!CurrentDatabase().IsOpen())
        return;
    OXEntry entry(CurrentDatabase());
    BroadcastEntryChange(entry.ReadById(id) == Result::Ok ? &entry : nullptr);
    RefreshViews();
}

} // namespace

OXPrivateDdeServer::OXPrivateDdeServer()
    : OXDdeServer(ServiceName, ServerTopics)
{
}

OXPrivateDdeServer::OXPrivateDdeServer(QDBusConnection bus)
    : OXDdeServer(ServiceName, ServerTopics, std::move(bus))
{
}

std::unique_ptr<OXConversation> OXPrivateDdeServer::OnConnectConfirm(int topic)
{
    if (topic == SystemTopic)
        return std::make_unique<OXPrivateSystemConversation>();
    return OXDdeServer::OnConnectConfirm(topic);
}

bool OXPrivateSystemConversation::OnPoke(const QString& item, const QByteArray& data)
{
    if (ItemIndex(item, PokeItems) != EntryChangedItem || data.size() < EntryIdSize)
        return false;
    ShowEntryChanged(qFromLittleEndian<quint32>(data.constData()));
    return true;
}

std::optional<QByteArray> OXPrivateSystemConversation::OnRequest(const QString& item)
{
    if (ItemIndex(item, RequestItems) != DefaultsItem)
        return std::nullopt;
    const OXDatabase& database = CurrentDatabase();
    const QString defaults = database.IsOpen() ? database.Path() + '|' + database.Users().CurrentUserName() : "|";
    return ToWindows1252(defaults) + '\0';
}

/*
 * Serves one topic, "System", whose conversation takes a change notice as a poke and tells the
 * open database and user on request. The conversation keeps nothing between calls, so pokes and
 * requests may come in any order.
 */
#include "comm/dde/OXPrivateDdeServer.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "os/CodePages.h"
#include "shell/Shell.h"

namespace {

enum Topic { SystemTopic };
enum PokeItem { EntryChangedItem };
enum RequestItem { DefaultsItem };

const QList<OXDdeServer::Topic> ServerTopics{{"System", SystemTopic}};
const QList<OXConversation::Item> PokeItems{{"EntryChanged", EntryChangedItem}};
const QList<OXConversation::Item> RequestItems{{"Defaults", DefaultsItem}};

constexpr qsizetype EntryIdSize = 4;

/// What the other program wrote is in the database's change log, with the entry. The views hear of it now rather
/// than at the next tick.
void ShowEntryChanged()
{
    Changes().Follow();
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
    // The data must be long enough to hold an id, but the id's value is not read, because the
    // change log is followed as a whole.
    if (ItemIndex(item, PokeItems) != EntryChangedItem || data.size() < EntryIdSize)
        return false;
    ShowEntryChanged();
    return true;
}

std::optional<QByteArray> OXPrivateSystemConversation::OnRequest(const QString& item)
{
    if (ItemIndex(item, RequestItems) != DefaultsItem)
        return std::nullopt;
    const OXDatabase& database = CurrentDatabase();
    // With no database open the answer is a lone "|", so the partner still finds both parts, each
    // of them empty.
    const QString defaults = database.IsOpen() ? database.Path() + '|' + database.Users().CurrentUserName() : "|";
    return ToWindows1252(defaults) + '\0';
}

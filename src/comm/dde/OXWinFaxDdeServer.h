// The address book offered as a phone book to the fax program: it searches the addresses, and reads them one by one.
#pragma once

#include "dde/OXDdeServer.h"
#include "engine/record/EntryType.h"

#include <vector>

class OXEntry;

class OXWinFaxDdeServer : public OXDdeServer {
public:
    static constexpr char ServiceName[] = "KVO_WinFax";

    /// On a session bus connection of its own.
    OXWinFaxDdeServer();
    explicit OXWinFaxDdeServer(QDBusConnection bus);

protected:
    std::unique_ptr<OXConversation> OnConnectConfirm(int topic) override;
};

/// The topic "System": the request "PhonebookAvailable" says "Ready" while a database is open, else "Busy".
class OXWFSystemConversation : public OXConversation {
public:
    std::optional<QByteArray> OnRequest(const QString& item) override;
};

/// The topic "WinfaxPhonebook": pokes set up and run a search; requests read the result at the current index.
class OXPhonebookConversation : public OXConversation {
public:
    bool OnPoke(const QString& item, const QByteArray& data) override;
    std::optional<QByteArray> OnRequest(const QString& item) override;

private:
    void RunSearch();
    /// Makes the first entry of the result whose names begin with the seek text's parts the current one.
    bool Seek();
    std::optional<QByteArray> RequestOfEntry(int item);

    /// A search compares the last name unless a poke names another field.
    static constexpr int LastNameField = 3;

    bool m_byCompany = false;
    int m_searchField = LastNameField;
    QString m_searchText;
    QString m_seekText;
    /// 1-based, into the result.
    int m_index = 1;
    std::vector<EntryId> m_result;
    bool m_searched = false;
};

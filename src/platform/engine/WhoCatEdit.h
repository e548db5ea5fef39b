// One addition or change of an assignee or category, with its membership, password and mail name: all or nothing.
#pragma once

#include "engine/sql/Transaction.h"
#include "engine/values/WhoCatKind.h"

class KVWhoCatMgr;
class OXDatabase;
struct WhoCatEditRecord;

/// Within a transaction: Reserved when the table is shared and another login has locked its family.
Result CheckNotReserved(OXDatabase& database, WhoCatKind kind);

class WhoCatEdit {
public:
    WhoCatEdit(OXDatabase& database, const WhoCatEditRecord& record);

    Fallible<OXWhoCatItem> Add();
    Result Modify(const OXWhoCatItem& item);

private:
    Result Begin(WhoCatKind kind);
    Result Finish(const OXWhoCatItem& item, bool isUser);
    Result CheckName(const OXWhoCatItem& item) const;
    Result StoreRow(const OXWhoCatItem& item, bool isUser);
    Result StoreMembership(const OXWhoCatItem& item, bool isUser);
    Result StoreAccount(int user);

    OXDatabase& m_database;
    const KVWhoCatMgr& m_whoCat;
    const WhoCatEditRecord& m_record;
    Transaction m_transaction;
};

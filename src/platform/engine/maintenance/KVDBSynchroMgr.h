// Brings two copies of a database back together: each gets the other's new, changed and deleted entries, and the
// entries changed in both are settled by a rule that the user may override entry by entry.
#pragma once

#include "engine/OXDatabase.h"
#include "engine/maintenance/SecondDatabaseListener.h"
#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

#include <QStringList>
#include <QUuid>

#include <map>
#include <set>

#include <memory>
#include <optional>
#include <vector>

class OXDatabase;

/// What the manager shows of the entry changed in both that is being looked at.
class KVDBSynchroMgrListener {
public:
    virtual ~KVDBSynchroMgrListener() = default;
    virtual void ShowEntryType(const QString& type) = 0;
    virtual void ShowModified(const QString& central, const QString& remote) = 0;
    /// The two versions side by side, a line of each at a time. The first pair of an entry clears the lists.
    virtual void AddLinePair(const QString& central, const QString& remote, bool first) = 0;
    virtual void ShowProgress(const QString& text) = 0;
};

class SqlConnection;

/// The tables in which a database remembers its synchronisations. They are made by the first one.
inline constexpr const char* SyncTables[] = {"sync_history", "sync_links"};
Result CreateSyncTables(SqlConnection& sql);

/// What the comparison found, when it could be made.
enum class SyncPreparation {
    Ready,
    /// Two copies that were never synchronised, and hold the same.
    Duplicates,
    /// The very file that is open, whatever its name.
    SameDatabase,
};

enum class SyncSide { Remote = 0, Central = 1 };

/// The values are the order of the choices offered.
enum class SyncRule { KeepNewest = 0, KeepOldest = 1, KeepCentral = 2, KeepRemote = 3 };

/// A change on both sides since their last common version. A side without an entry has deleted it.
struct SyncConflict {
    QUuid uuid;
    std::optional<int> central;
    std::optional<int> remote;
    qint64 centralModifiedMs = 0;
    qint64 remoteModifiedMs = 0;
    /// Unset until the user chooses; the rule decides then.
    std::optional<bool> keepCentral;
    std::optional<bool> keepRemote;
    /// Both versions say the same, so there is nothing to choose.
    bool settled = false;
};

/// A change on one side only, to be copied to the other.
struct SyncChange {
    QUuid uuid;
    SyncSide from = SyncSide::Central;
    /// In the database it comes from; none for a deletion.
    std::optional<int> source;
    /// In the other database; none when it is new there.
    std::optional<int> target;
};

/// The entries of one database by UUID, and its links, each pair in the order of its UUIDs.
struct SyncLinkState {
    std::map<QUuid, int> ids;
    std::set<std::pair<QUuid, QUuid>> links;
};

class KVDBSynchroMgr {
public:
    KVDBSynchroMgr(OXDatabase& central, KVDBSynchroMgrListener& listener);
    ~KVDBSynchroMgr();

    /// Opens the remote database, which asks for its login, and compares.
    Fallible<SyncPreparation> Prepare(const QString& remotePath, KVTaskFeedbackProtocol& feedback = NoFeedback());
    /// Empty before the first synchronisation of these two.
    QString GetLastSyncDate() const;
    /// The central database's name, and the remote one's.
    std::pair<QString, QString> GetNames() const;

    /// The changes that go from that side to the other, counting those in both.
    int CountChanged(SyncSide side) const;
    int CountInBoth() const { return int(m_conflicts.size()); }
    /// Of those in both, the ones whose versions say the same.
    int CountSettled() const;

    int GetIndex() const { return m_index; }
    /// What the rule or the user keeps of the entry being looked at.
    std::pair<bool, bool> GetKeep(SyncRule rule) const;
    void SetKeep(std::optional<bool> central, std::optional<bool> remote);
    void NextEntry();
    void PreviousEntry();

    /// Leaves both databases with the same entries.
    Result Run(SyncRule rule, KVTaskFeedbackProtocol& feedback = NoFeedback());

    /// The entries that the last run left alone: in use, or not the user's to change.
    int Refused() const { return m_refused; }

    const std::vector<SyncConflict>& Conflicts() const { return m_conflicts; }
    const std::vector<SyncChange>& Changes() const { return m_changes; }
    OXDatabase& Remote() const { return *m_remote; }

private:
    using LinkPair = std::pair<QUuid, QUuid>;
    using SideLinks = SyncLinkState;
    /// A link to make or take away in one of the databases.
    struct LinkStep {
        LinkPair link;
        SyncSide target;
        LinkKind kind;
    };

    Fallible<std::vector<LinkStep>> PlanLinks(SideLinks& central, SideLinks& remote);
    Result Compare(KVTaskFeedbackProtocol& feedback);
    Result ApplyAll(SyncRule rule, KVTaskFeedbackProtocol& feedback);
    void ShowEntry();
    std::pair<bool, bool> Keep(const SyncConflict& conflict, SyncRule rule) const;
    Result CountRefusal(Result result);
    Result Apply(const SyncChange& change);
    Result Resolve(const SyncConflict& conflict, SyncRule rule);
    Result CopyEntry(SyncSide from, int source, std::optional<int> target, bool asNew = false);
    Result DeleteEntry(SyncSide side, int id);
    Result CopyLinks();
    Result NoteSynchronised();

    OXDatabase& m_central;
    SecondDatabaseListener m_remoteListener;
    std::unique_ptr<OXDatabase> m_remote;
    KVDBSynchroMgrListener& m_listener;
    std::vector<SyncChange> m_changes;
    std::vector<SyncConflict> m_conflicts;
    int m_index = -1;
    /// To make or take away: in the remote database, and in the central one.
    std::pair<int, int> m_linkChanges{0, 0};
    /// Links that a side lacked when the comparison was made because it lacked one of their entries.
    std::set<std::pair<LinkPair, SyncSide>> m_linksOfDeletedEntries;
    int m_refused = 0;
};

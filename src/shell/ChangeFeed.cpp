#include "shell/ChangeFeed.h"

#include "engine/OXDatabase.h"
#include "engine/tables/StoredTables.h"
#include "shell/Shell.h"
#include "ui/OXThermoDialogBase.h"

void ChangeFeed::SkipChangesSoFar()
{
    const OXDatabase& database = CurrentDatabase();
    m_stamp = database.ChangeStamp();
    m_tablesGeneration = database.Tables().Generation();
}

void ChangeFeed::NoteOwnWrite()
{
    if (std::exchange(m_followScheduled, true))
        return;
    QMetaObject::invokeMethod(this, &ChangeFeed::FollowOwnWrites, Qt::QueuedConnection);
}

void ChangeFeed::FollowOwnWrites()
{
    m_followScheduled = false;
    Follow();
}

bool ChangeFeed::Follow()
{
    const OXDatabase& database = CurrentDatabase();
    if (!database.IsOpen())
        return false;
    if (OXThermoDialogBase::IsWorkInterrupted()) {
        NoteOwnWrite();
        return false;
    }
    const qint64 stamp = database.ChangeStamp();
    const qint64 generation = database.Tables().Generation();
    const bool tablesChanged = generation != std::exchange(m_tablesGeneration, generation);
    if (stamp == m_stamp && !tablesChanged)
        return false;

    ChangedEntries changes;
    // Stamps only grow, except in a file that was rebuilt or restored while this program had it open.
    changes.everything = tablesChanged || stamp < m_stamp;
    if (!changes.everything)
        changes.ids = database.ChangesSince(m_stamp);
    m_stamp = stamp;
    Tell(changes, tablesChanged);
    return true;
}

void ChangeFeed::Tell(const ChangedEntries& changes, bool tablesChanged)
{
    // New users, assignees or categories, or the database's settings, may change menus, columns and names in sight.
    if (tablesChanged)
        emit Shell::Instance().DatabaseChanged();
    BroadcastEntryChange(changes);
    RefreshViews(tablesChanged);
    emit Told(changes);
}

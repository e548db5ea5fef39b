// The one road by which the views learn of changed entries, whichever program changed them.
#pragma once

#include "shell/ChangedEntries.h"

#include <QObject>

/// Reads the current database's change log and the generation of its stored tables, and tells the views once of
/// everything that changed since it last looked: soon after this program writes, and at every tick of the main timer
/// for what other programs write.
class ChangeFeed : public QObject {
    Q_OBJECT

public:
    /// After a database opened, only later changes are news.
    void SkipChangesSoFar();
    /// This program has written. The views hear of it once control returns to the event loop, however many writes
    /// came before; while the work that writes is handling events in its midst, they hear of it when it is done.
    void NoteOwnWrite();
    /// Tells the views of what changed since they were last told. Returns whether anything had. An import or a batch
    /// that handles events between its steps has more to write: the views then hear of it once, at its end.
    bool Follow();

signals:
    /// After the views were told.
    void Told(const ChangedEntries& changes);

private:
    void FollowOwnWrites();
    void Tell(const ChangedEntries& changes, bool tablesChanged);

    qint64 m_stamp = 0;
    qint64 m_tablesGeneration = 0;
    bool m_followScheduled = false;
};

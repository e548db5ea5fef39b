// Folders and files that a long operation writes on its way, and that a run killed half-way would leave for ever.
#pragma once

#include "os/Result.h"

#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryDir;

/// A new folder for one run. While it lives it holds a lock, so a later run knows a folder that nobody holds for the
/// leftover of a run that was killed, and RemoveAbandoned takes it away. The folder goes when the object does.
class ScratchFolder {
public:
    /// `pattern` is a path whose name ends in "XXXXXX", which become random characters.
    explicit ScratchFolder(const QString& pattern);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool IsValid() const;
    /// Why the folder could not be made.
    Result Failure() const { return m_failure; }
    QString Path() const;
    QString FilePath(const QString& name) const;

    /// Removes the folders of the pattern that no run holds, with all that they contain, each after `beforeRemoving`
    /// has seen it. A folder without the lock of a run is someone else's, and goes only when it is empty.
    static void RemoveAbandoned(const QString& pattern,
                                const std::function<void(const QString& folder)>& beforeRemoving = {});

private:
    bool TryToMake(const QString& pattern);

    std::unique_ptr<QTemporaryDir> m_folder;
    int m_lock = -1;
    Result m_failure = Result::Ok;
};

/// Marks a file that this run is writing, by the descriptor that writes it, as held until the descriptor closes.
void HoldScratchFile(int descriptor);
/// Removes the files of the pattern that nobody holds.
void RemoveAbandonedFiles(const QString& pattern);

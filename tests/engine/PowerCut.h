// A file layer for tests that keeps what the disk has confirmed apart from what only sits in the operating system's
// cache, and at a chosen moment loses power: what was not synced is lost, whole sectors of it or parts of one.
#pragma once

#include <QString>

/// While it lives, every database that the program opens goes through it. One at a time.
class PowerCut {
public:
    /// The power goes at the cutAt-th change to a file (a write, truncation, sync or deletion), which does not happen;
    /// every later read or change fails. With 0 it never goes, and Changes() counts the changes of a whole run.
    PowerCut(int cutAt, quint32 seed);
    ~PowerCut();
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    int Changes() const;
    bool HasCut() const;

    /// Once every connection is closed: the files become what the disk held when the power went. Of each sector
    /// written since the last sync of its file, the disk may hold the new bytes, the old ones, or the new ones up to
    /// some point; a file created or deleted since the last sync of its directory may be there or not.
    void LeaveWhatTheDiskHeld();
};

// A model of the disk under every file operation of the test's process, SQLite's and the program's own alike: it keeps
// what the disk has confirmed apart from what only sits in the operating system's cache, and at a chosen moment loses
// power. The calls of the C library that change files are taken over while a model lives; files outside its folder
// pass straight through.
#pragma once

#include <QString>

class DiskModel {
public:
    /// The power goes at the cutAt-th change to a file in `folder` (a write, truncation, sync, creation, link, rename
    /// or removal), which does not happen; every later change, and every open, in the folder fails. With 0 it never
    /// goes, and Changes() counts the changes of a whole run.
    DiskModel(const QString& folder, int cutAt, quint32 seed);
    ~DiskModel();
    DiskModel(const DiskModel&) = delete;
    DiskModel& operator=(const DiskModel&) = delete;

    int Changes() const;
    bool HasCut() const;

    /// Once every file is closed: the folder becomes what the disk held when the power went. Of each sector written
    /// since the last sync of its file, the disk may hold the new bytes, the old ones, or the new ones up to some
    /// point. Of the names made, linked, renamed or removed since their directory was last synced, each such step may
    /// have reached the disk or not, a rename whole or not at all.
    void LeaveWhatTheDiskHeld();
};

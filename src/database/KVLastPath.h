// The databases that were opened last, newest first, as the settings store keeps them.
#pragma once

#include "os/Result.h"

#include <vector>

struct RecentDatabase {
    /// Ends with a slash.
    QString directory;
    QString name;
    QString userName;

    QString Path() const { return directory + name; }
};

/// Made for one use. Databases that no longer exist are left out.
class KVLastPath {
public:
    static constexpr size_t Capacity = 8;

    KVLastPath();

    /// Those of one user, or all when no name is given.
    std::vector<RecentDatabase> Recent(const QString& userName = {}) const;
    /// Puts it at the top and stores the list.
    Result AddRecent(const QString& path, const QString& userName);

private:
    void Load();
    Result Save() const;

    std::vector<RecentDatabase> m_databases;
};

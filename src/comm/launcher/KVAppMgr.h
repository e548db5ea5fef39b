// The launcher's programs and its orientation, kept in the settings store.
#pragma once

#include "os/Result.h"

#include <QPoint>
#include <QStringList>

class KVAppMgr {
public:
    static constexpr int MaxApplications = 20;

    /// Loads the settings.
    KVAppMgr();

    Result SavePaths() const;
    Result SaveConfig(QPoint windowPosition) const;

    QStringList commandLines;
    bool horizontal = true;
};

/// At most 40 characters: the beginning and the program's name.
QString ShortenCommandLine(const QString& commandLine);

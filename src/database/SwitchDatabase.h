// The steps that every change from one database to another shares.
#pragma once

#include "shell/ViewType.h"

#include <QString>

#include <vector>

/// Empty when no database is open.
QString OpenDatabasePath();

/// Ends a pending link and closes the views. Tells the user when one of them refuses.
[[nodiscard]] bool CloseViewsForDatabaseChange();

/// Goes back to the database that was open before a failed change, if there was one. Returns whether it is open.
bool ReopenDatabase(const QString& previousPath);

/// The views that were open when a change of database began, to bring back when the change does not take place.
class OpenViews {
public:
    OpenViews();

    /// Those of them that are closed now, with the one that was active on top.
    void Reopen() const;

private:
    std::vector<ViewType> m_types;
    ViewType m_active;
};

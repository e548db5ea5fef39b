// The settings that all views have: the place of the window, and the search.
#pragma once

#include <QRect>

#include <optional>

class KVViewQuery;
class OXInitFile;

// Everything here works on the section that the cursor stands on.

/// Where a view opens. What is not known is left to the default.
struct ViewPlacement {
    std::optional<QPoint> position;
    std::optional<QSize> size;
    Qt::WindowState state = Qt::WindowNoState;

    /// Changes only what the section holds.
    void Load(const OXInitFile& settings);
    void Save(OXInitFile& settings) const;

    /// The rectangle on a desk of that size, on which `openViews` other views lie already.
    QRect Geometry(QSize desk, int openViews) const;
};

/// Returns false, and leaves the query alone, when the section holds no search.
bool LoadViewSearch(OXInitFile& settings, KVViewQuery& query);
/// Writes nothing for a query without criteria.
void SaveViewSearch(OXInitFile& settings, const KVViewQuery& query);
void DiscardViewSearch(OXInitFile& settings);

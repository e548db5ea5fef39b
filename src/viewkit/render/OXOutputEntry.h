// An entry that can draw itself into an item of a pane.
#pragma once

#include "engine/OXEntry.h"
#include "shell/ViewType.h"

#include <QFont>

struct OXEntryLoc;
struct OXKey;

/// What the drawing of an entry depends on, apart from the item's boxes.
struct RenderOptions {
    QFont font = {};
    ViewType viewType = ViewType::None;
    PackedDateTime viewDate = {};
    bool showsAddresses = true;
    bool sortedByName = false;
};

/// One object serves a whole run of rows: Load, DrawLine, Load, ...
class OXOutputEntry : public OXEntry {
public:
    explicit OXOutputEntry(OXDatabase& database, RenderOptions options = {});

    const RenderOptions& Options() const { return m_options; }
    /// Today as it was when this object was made: reading the clock for each row would cost more than the row.
    PackedDateTime Today() const { return m_today; }

    /// Reads the entry of a row. Of a series, the key says which day is meant.
    Result Load(const OXKey& key);
    /// Notes in the item which entry it shows, and draws the entry into its boxes with the renderer of its type.
    void DrawLine(OXEntryLoc& item) const;

    /// The date of the entry, or of the occurrence that was loaded.
    PackedDateTime ShownDate() const;
    QString GetWhoText() const;
    QString GetCategoryText() const;
    QString GetMailToText() const;
    /// The first paragraph of what the entry says, or its title.
    QString BuildLineText() const;

private:
    QString DisplayText() const;

    RenderOptions m_options;
    PackedDateTime m_today;
    PackedDateTime m_rowDate;
    bool m_isOccurrence = false;
};

// The list of conflicting entries, each on two lines: when and for whom, and what.
#pragma once

#include "engine/query/CheckForConflicts.h"

#include <QListWidget>

class OXDatabase;

class ConflictsLB : public QListWidget {
public:
    struct Item {
        Conflict conflict;
        /// Recurring, or a multi-day event: one of its days can go.
        bool series = false;
    };

    ConflictsLB();

    /// The selected entry stays selected if it is still there.
    void Fill(OXDatabase& database, const std::vector<Conflict>& conflicts);
    std::optional<Item> Selected() const;
    void RemoveSelected();

private:
    std::vector<Item> m_items;
};

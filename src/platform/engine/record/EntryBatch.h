// What a delete or finish command passes to each of its entries, and the answers that it collects on the way.
#pragma once

#include "os/PackedDateTime.h"

/// Which occurrences of a series an action concerns.
struct SeriesScope {
    enum class Extent {
        Occurrence, ///< That day alone.
        FromDay,    ///< That day and all later ones.
        Series,
        AllSelected, ///< The whole of this series, and of every later one in the batch.
    };

    Extent extent = Extent::Series;
    PackedDateTime day;
};

enum class ReplyMode {
    None,
    WithOriginalText,
    WithoutOriginalText,
};

struct MessageResponse {
    /// A message: save it to the history. A meeting: the user can attend.
    bool keepOrAttend = false;
    ReplyMode reply = ReplyMode::None;
    bool createTask = false;
    /// False when the user was not asked, so that a meeting counts as neither accepted nor declined.
    bool asked = true;
};

struct EntryBatch {
    /// In the messages view, deleting takes what another user sent out of one's own folders and leaves the entry.
    bool inMessagesView = false;
    /// In a planner, a series stands for its occurrence at the view's date; elsewhere, for its first pending one.
    bool useViewDate = false;
    /// The occurrence that is meant, when the caller knows it.
    PackedDateTime day;

    /// Set by the engine: the user chose to delete all selected series whole, so it asks no more.
    bool deleteAllSeries = false;
    /// Set by FinishMessage: the user wishes to reply.
    ReplyMode reply = ReplyMode::None;
};

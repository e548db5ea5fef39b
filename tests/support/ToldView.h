// A view beside the real ones that keeps what the views are told of changed entries.
#pragma once

#include "engine/query/KVViewQuery.h"
#include "shell/Shell.h"
#include "support/MockView.h"

#include <QWidget>

#include <vector>

/// It joins the list of views when it is made, after the real views that are open then, and leaves it when it goes.
/// Where it leads the list, it reads the program's database, as the real views do.
class ToldView {
public:
    ToldView()
    {
        ON_CALL(m_view, Window()).WillByDefault(testing::ReturnRef(m_window));
        ON_CALL(m_view, Query()).WillByDefault(testing::ReturnRef(m_query));
        ON_CALL(m_view, OnEntryChanged).WillByDefault([this](const ChangedEntries& changes) {
            told.push_back(changes);
        });
        Views().Add(m_view);
    }

    /// The ids of each telling.
    std::vector<std::vector<EntryId>> Ids() const
    {
        std::vector<std::vector<EntryId>> ids;
        for (const ChangedEntries& changes : told)
            ids.push_back(changes.ids);
        return ids;
    }

    std::vector<ChangedEntries> told;

private:
    QWidget m_window;
    KVViewQuery m_query{CurrentDatabase()};
    testing::NiceMock<MockView> m_view;
};

// The quick-fill edit that is fed by what the user has stored in the same field before.
#pragma once

#include "controls/edits/KVQuickFillEditBox.h"
#include "engine/entry/KVFieldHistory.h"

class KVQuickFillFromHistoryListEditBox : public KVQuickFillEditBox {
public:
    KVQuickFillFromHistoryListEditBox(OXDatabase& database, HistoryList list, int textLimit,
                                      OXEditCaps caps = OXEditCaps::None, QWidget* parent = nullptr)
        : KVQuickFillEditBox(textLimit, caps, parent)
        , m_history(database, list)
    {
    }

private:
    std::optional<QString> FindCompletion(const QString& prefix) override { return m_history.FindCompletion(prefix); }
    std::optional<QString> NextEntry() override { return m_history.NextEntry(); }
    std::optional<QString> PreviousEntry() override { return m_history.PreviousEntry(); }

    KVFieldHistory m_history;
};

// Asks for the range of priorities that a search shows.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "ui/OXDialog.h"

class OXPriorityEdit;

class OXPrioritySearchDlg : public OXDialog {
public:
    OXPrioritySearchDlg(QWidget* parent, std::optional<PriorityRange>& range);

private:
    bool CanClose() override;
    void CmClear();

    std::optional<PriorityRange>& m_range;
    OXPriorityEdit* m_from;
    OXPriorityEdit* m_to;
};

/// An empty limit is open, and a letter as the upper limit takes in its whole class. Nothing when a text is no
/// priority.
std::optional<PriorityRange> ParsePriorityRange(const QString& from, const QString& to);

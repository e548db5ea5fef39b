// The part of the export dialog that says which entries go out: the selected ones, those of a search, or all.
#pragma once

#include "engine/query/KVViewQuery.h"

#include <QGroupBox>

class DateCondition;
class QRadioButton;

class WhichEntriesBox : public QGroupBox {
public:
    /// The search starts as the active view's.
    WhichEntriesBox();

    /// The edit of a date condition that is checked but has no date, if there is one.
    QWidget* IncompleteDate() const;
    Fallible<OXEntrySet> SelectEntries(KVTaskFeedbackProtocol& feedback) const;

private:
    QWidget* CreateSearchControls();

    KVViewQuery m_query;
    QRadioButton* m_selected;
    QRadioButton* m_inSearch;
    DateCondition* m_modifiedSince;
    DateCondition* m_datedBefore;
};

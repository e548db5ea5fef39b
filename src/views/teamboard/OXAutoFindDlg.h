// The Find Available Time dialog: looks for business hours in which all included attendees are free.
#pragma once

#include "controls/parser/ParsedValue.h"
#include "ui/OXDialog.h"
#include "views/teamboard/TeamSelection.h"

#include <QTimer>

class KVComboBox;
class OXOpentimeView;
class QCheckBox;
class QLabel;

namespace help {
inline constexpr HelpContext FindAvailableTime{524};
} // namespace help

/// It pages the view forward as it searches, one page for each turn of the event loop, so that Esc can stop it.
class OXAutoFindDlg : public OXDialog {
    Q_OBJECT

public:
    explicit OXAutoFindDlg(OXOpentimeView& view);

    /// Searches at once, and runs the dialog. Gives the time to book when the user chose Add.
    std::optional<TeamSelection> Run();
    bool IsSearching() const { return m_nextPage.isActive(); }

private:
    void CmFindNext();
    void CmAdd();
    std::optional<IntervalValue> ReadDuration();

    void Search();
    void SearchPage();
    /// Returns whether the search is over, with a result or without.
    bool SearchDay();
    void TurnPage();
    void ShowResult();
    void EnableControls(bool enable);
    void PlaceOverView();

    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

    OXOpentimeView& m_view;
    KVComboBox* m_durationBox;
    QCheckBox* m_includeWeekends;
    QLabel* m_resultLabel;
    QPushButton* m_findNext;
    QPushButton* m_add;
    QWidget* m_focusBeforeSearch = nullptr;
    QTimer m_nextPage;

    PackedDateTime m_startDate;
    IntervalValue m_duration;
    /// Where the search goes on.
    PackedDateTime m_day;
    int m_slice = 0;
    /// The day after which the user is asked whether to go on.
    PackedDateTime m_limit;
    /// The whole free run; after Add, the part of it to book.
    std::optional<TeamSelection> m_found;
};

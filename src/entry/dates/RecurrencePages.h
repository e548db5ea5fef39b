// The part of the recurrence dialog that differs from interval to interval.
#pragma once

#include "engine/series/RecurrenceWords.h"
#include "os/PackedDateTime.h"

#include <QWidget>

#include <functional>

class OXDateEdit;
class OXSpinEditCtrl;
class QButtonGroup;
class QComboBox;
class QGroupBox;

class RecurrencePages : public QWidget {
public:
    /// The stored words preset the weekday boxes and the week, whichever interval is shown. `monthChosen` is called
    /// when the month list closes, the month being the last thing that its interval asks for.
    RecurrencePages(RecurrenceWords stored, std::function<void()> monthChosen);

    /// Shows the interval's pages with their first values.
    void ShowPages(RecurrenceKind kind);
    void ShowPattern(const RecurrencePattern& pattern);
    /// Returns false when the interval has no page.
    bool FocusFirstPage();

    /// The first control whose value is missing or unreadable, or null.
    QWidget* FaultyControl() const;
    /// "This Week" is the week of `thisWeek`.
    RecurrencePattern Pattern(PackedDateTime thisWeek) const;

private:
    void CreateControls(std::function<void()> monthChosen);
    void CreatePages();
    void FillOccurrenceList(int count);
    void ShowDay(int day);
    void ShowYearlyDate(int month, int day);

    int LastDay() const;
    int WeekdaySet() const;
    std::optional<int> Day() const;
    std::optional<PackedDateTime> ReadYearlyDate() const;

    RecurrenceWords m_stored;
    RecurrenceKind m_kind = RecurrenceKind::Daily;
    QButtonGroup* m_weekdayBoxes = nullptr;
    QButtonGroup* m_weekdayButtons = nullptr;
    QButtonGroup* m_weeks = nullptr;
    QComboBox* m_occurrence = nullptr;
    QComboBox* m_month = nullptr;
    OXSpinEditCtrl* m_day = nullptr;
    OXDateEdit* m_date = nullptr;
    QGroupBox* m_dayPage = nullptr;
    /// Each page with the intervals that show it.
    std::vector<std::pair<QWidget*, QList<RecurrenceKind>>> m_pages;
};

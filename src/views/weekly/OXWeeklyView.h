// The weekly planner: a week at a glance, from Monday to Sunday.
#pragma once

#include "views/planner/FacingPagesView.h"

namespace help {
inline constexpr HelpContext WeeklyPlanner{619};
} // namespace help

/// Pane 0 is Monday, wherever the user's week begins. The view's date is that of the active pane.
class OXWeeklyView final : public FacingPagesView {
public:
    OXWeeklyView();

    PackedDateTime WeekStart() const { return ViewDate().StartOfWeek(Weekday::Monday); }

    CollectorKind GetPaneSortKind(int /*paneId*/) const override { return CollectorKind::Dated; }
    void SetActivePane(OXViewPane* pane) override;
    void AddEntry(int paneId, std::optional<int> beginMinute, std::optional<int> endMinute) override;

    DropEffect CanDrop(const EntryDrag& drag) override;
    Result DropEntry(const EntryDrag& drag) override;

private:
    void SetUpColumns(OXViewPane& pane) override;
    PanePlace PlaceOfPane(int paneId) const override;
    PackedDateTime DateOfPane(int paneId) const override { return WeekStart().AddDays(paneId); }
    QString TitleOfPane(int paneId) const override;
    void MoveToDate() override;
    int PaneToEnlarge(int /*storedPaneId*/) const override { return DayIndex(); }

    int DayIndex() const { return DaysBetween(WeekStart(), ViewDate()); }
    void SelectPaneForDate();
};

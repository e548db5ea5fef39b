// The daily planner: one day's schedule, what is to do and coming up, and what has been done.
#pragma once

#include "views/daily/DailyPane.h"
#include "views/planner/FacingPagesView.h"

#include <array>

class OXSchedPane;
struct DailySpot;

namespace help {
inline constexpr HelpContext DailyPlanner{618};
} // namespace help

class OXDailyView final : public FacingPagesView {
public:
    OXDailyView();

    OXViewPane& PaneOf(DailyPane pane) const { return Pane(static_cast<int>(pane)); }
    OXSchedPane& SchedulePane() const;

    CollectorKind GetPaneSortKind(int paneId) const override;
    bool IsPaneDescending(int paneId) const override;
    void SetKeyToStart(int paneId, OXKey& key) const override;
    OXScrollBar* CreateScrollBar(OXViewPane& pane) override;
    void AddEntry(int paneId, std::optional<int> beginMinute, std::optional<int> endMinute) override;

    DropEffect CanDrop(const EntryDrag& drag) override;
    Result DropEntry(const EntryDrag& drag) override;

private:
    OXViewPane* CreatePane(int paneId, QWidget* parent) override;
    void SetUpColumns(OXViewPane& pane) override;
    PanePlace PlaceOfPane(int paneId) const override;
    PackedDateTime DateOfPane(int /*paneId*/) const override { return ViewDate(); }
    QString TitleOfPane(int paneId) const override;
    QString Caption() const override;
    void MoveToDate() override { ClearSelectedTime(); }
    void EvCommand(Command command) override;
    void LoadOwnSettings(OXInitFile& settings) override;
    void SaveOwnSettings(OXInitFile& settings) const override;

    void ChangeTimeScale(Command command);
    std::optional<DailySpot> SpotAt(QPoint screenPoint) const;
    double DividerFraction(int divider) const;
    void DragDivider(int divider, QPoint screenTopLeft);

    /// Where the lower pane of each page begins: a fraction of the page or, from older settings, pixels.
    std::array<double, 2> m_dividers{};
};

// The monthly planner: a grid of day boxes, with a tab for each month of the year.
#pragma once

#include "viewkit/OXViewWindow.h"
#include "views/monthly/MonthGrid.h"

#include <QPointer>

class OXMonthlyBrowseView;
class OXMonthlyPane;
class OXViewTabsControl;

namespace help {
inline constexpr HelpContext MonthlyPlanner{620};
} // namespace help

/// The view's date is the day with the focus, which is always in the grid. Caption and tabs name that day's month,
/// so they can change while the grid stands still or scrolls by weeks.
class OXMonthlyView : public OXViewWindow {
    Q_OBJECT

public:
    OXMonthlyView();

    const MonthGrid& Grid() const { return m_monthGrid; }
    OXMonthlyPane& MonthPane() const;

    /// Shows the whole month of the date.
    void ShowDate(PackedDateTime date) override;
    /// Makes a day that has a column the view's date, and scrolls by as few weeks as bring it into the grid.
    void SetCurrentDay(PackedDateTime day);
    /// Moves the grid, and the view's date with it.
    void ScrollWeeks(int weeks);
    void SetDaysPerWeek(int columns);

    /// Opens the zoom window over the view's date.
    void ShowBrowseWindow();

    CollectorKind GetPaneSortKind(int /*paneId*/) const override { return CollectorKind::Dated; }
    QFont ListFont() const override;
    OXScrollBar* CreateScrollBar(OXViewPane& pane) override;
    void AddEntry(int paneId, std::optional<int> beginMinute, std::optional<int> endMinute) override;
    DropEffect CanDrop(const EntryDrag& drag) override;
    Result DropEntry(const EntryDrag& drag) override;
    void RedrawPanes() override;
    void ClearSelectedTime() override;

protected:
    OXViewPane* CreatePane(int paneId, QWidget* parent) override;
    void SetUpColumns(OXViewPane& pane) override;
    void EvCommand(Command command) override;
    void Navigate(Command command) override;
    QString Caption() const override;
    void UpdateViewMenus(ViewMenus& menus) const override;
    void OnViewFocus() override;
    void LoadOwnSettings(OXInitFile& settings) override;
    void SaveOwnSettings(OXInitFile& settings) const override;

private:
    void CreateMonthTabs();
    void ShowGrid(const MonthGrid& grid, PackedDateTime day);
    void TakeDate(PackedDateTime day);
    std::optional<PackedDateTime> DayAtScreenPoint(QPoint point) const;

    MonthGrid m_monthGrid;
    OXViewTabsControl* m_monthTabs;
    QPointer<OXMonthlyBrowseView> m_browseWindow;
};

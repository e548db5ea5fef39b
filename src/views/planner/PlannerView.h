// A view of the days around one date, with the calendar column by which the user chooses that date.
#pragma once

#include "viewkit/OXViewWindow.h"

class OXCalendarPane;

/// The keyboard belongs to one of the panes or, while there is no active pane, to the calendar. Tab goes round them.
class PlannerView : public OXViewWindow {
    Q_OBJECT

public:
    OXCalendarPane& CalendarPane() const { return *m_calendar; }
    bool IsCalendarShown() const;
    void ToggleCalendarPane();

    void ShowDate(PackedDateTime date) final;
    void SetActivePane(OXViewPane* pane) override;
    QFont ListFont() const override;

protected:
    /// The description's menu should offer ToggleCalendarPane.
    explicit PlannerView(ViewDescription description);

    /// ViewDate has changed, and the panes must show it.
    virtual void MoveToDate() = 0;
    /// For a date that is in sight already: only the calendar moves.
    void FollowDate(PackedDateTime date);
    /// Makes the pane the active one and gives it the keyboard. Null stands for the calendar.
    void FocusPane(OXViewPane* pane);

    void EvCommand(Command command) override;
    void UpdateViewMenus(ViewMenus& menus) const override;
    void OnViewFocus() override;
    void LoadOwnSettings(OXInitFile& settings) override;
    void SaveOwnSettings(OXInitFile& settings) const override;

    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<OXViewPane*> TabStops() const;
    bool HandleCalendarKey(const QKeyEvent& event);

    OXCalendarPane* m_calendar;
};

/// The steps by month and week and the way back to today, followed by the entry sizes.
RibbonItems DateDisplayItems(const RibbonItems& moreItems = {});

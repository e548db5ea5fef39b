// The TeamBoard's zoom window: the schedule behind the busy time of one attendee, or of all.
#pragma once

#include "viewkit/OXBrowseView.h"
#include "views/teamboard/TeamSelection.h"

class OXOpentimeView;
class OXSchedPane;

// Lives no longer than the board that it refers to: the board's destructor deletes its browse
// views before the schedule goes.
class OXOpentimeBrowseView : public OXBrowseView {
    Q_OBJECT

public:
    OXOpentimeBrowseView(OXOpentimeView& view, const TeamColumn& column, int hour);

    // Empty when the window covers all attendees. The board compares it with the schedule's people
    // and closes the window when this person is no longer among them.
    const std::optional<OXWhoCatItem>& Attendee() const { return m_column.attendee; }
    OXSchedPane& SchedulePane() const;

    KVViewQuery& Query() override;
    CollectorKind GetPaneSortKind(int /*paneId*/) const override { return CollectorKind::TimedSchedule; }
    void SetKeyToStart(int paneId, OXKey& key) const override;
    QFont ListFont() const override;
    OXScrollBar* CreateScrollBar(OXViewPane& pane) override;
    void RedrawPanes() override;

    void AddEntry(int paneId, std::optional<int> beginMinute, std::optional<int> endMinute) override;
    DropEffect CanDrop(const EntryDrag& drag) override;
    Result DropEntry(const EntryDrag& drag) override;

    QSize sizeHint() const override;

private:
    OXViewPane* CreatePane(int paneId, QWidget* parent) override;
    void SetUpColumns(OXViewPane& pane) override;

    // Takes global coordinates, as the drag supplies them, and gives nothing where the list has no
    // time.
    std::optional<int> MinuteAtScreenPoint(QPoint point) const;

    OXOpentimeView& m_view;
    TeamColumn m_column;
    // Minute of the day, a whole hour; decides where the list starts.
    int m_startMinute;
};

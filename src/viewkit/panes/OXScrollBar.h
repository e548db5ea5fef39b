// A pane's vertical scroll bar: its positions stand for keys of the pane's list, and a tip names them.
#pragma once

#include "engine/query/OXKey.h"

#include <QPointer>
#include <QScrollBar>

#include <optional>

class OXViewPane;
class ScrollTip;

/// Arrows and page clicks call OXViewPane::Scroll, and the thumb OXViewPane::ScrollToPosition. The pane moves, and then
/// has the bar follow with SyncWithPane. Position n is the list's row n; a bar that counts days or time slots
/// overrides SetDateRange, the two conversions and the tip.
class OXScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit OXScrollBar(OXViewPane& pane);
    ~OXScrollBar() override;

    /// Takes range, thumb and enabled state from what the pane shows.
    void SyncWithPane();
    /// Enabling has an effect only while there is something to scroll to.
    void EnableIfAllowed(bool enable);
    void SetTipEnabled(bool enabled) { m_tipEnabled = enabled; }

    virtual int KeyToPosition(const OXKey& key) const;
    virtual std::optional<OXKey> PositionToKey(int position) const;
    /// Whether the positions stand for the rows of the list, which must then be counted.
    virtual bool CountsRows() const { return true; }

protected:
    OXViewPane& Pane() const { return m_pane; }

    /// Sets the range and the page step.
    virtual void SetDateRange();
    /// Where the thumb belongs; by default, at the pane's top row.
    virtual int PanePosition() const;
    /// By default, whether the list has rows above or below those shown.
    virtual bool IsScrollingAllowed() const;
    /// Empty for no tip. The pane has already scrolled to that position, unless it waits for the thumb's release.
    virtual QString DateTipText(int position) const;
    /// Whether the pane moves while the thumb is dragged, or only where the thumb is let go.
    virtual bool FollowsThumb() const { return true; }

    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// Until the list is counted, only the ends of the bar are known.
    int GuessedPosition() const;
    void RunAction(int action);
    void TrackThumb(int position);
    void PlaceTip();
    void DestroyTip();

    OXViewPane& m_pane;
    QPointer<ScrollTip> m_tip;
    bool m_tipEnabled = true;
    bool m_enableWanted = true;
    bool m_scrollingAllowed = false;
};

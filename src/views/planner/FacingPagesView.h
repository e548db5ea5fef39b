// A planner that lies open at two facing pages, each a stack of panes under their captions.
#pragma once

#include "viewkit/columns/OXPaneColumn.h"
#include "views/planner/PlannerView.h"

class CaptionBar;
class QAbstractButton;

/// Any one pane can be enlarged to fill the view. The arrows in the top corners turn the page.
class FacingPagesView : public PlannerView {
    Q_OBJECT

public:
    CaptionBar& CaptionOf(int paneId) const { return *m_headings.at(paneId).bar; }
    /// Nothing while all panes are shown.
    std::optional<int> EnlargedPane() const { return m_enlarged; }
    void EnlargePane(std::optional<int> paneId);

    /// Also gives every pane its day and its caption.
    void ClearSelectedTime() override;
    void UpdateIfDirty(bool force) override;

protected:
    enum class Side { Left, Right };
    /// A pane with its caption begins and ends at these fractions of its page's height.
    struct PanePlace {
        Side side;
        double top;
        double bottom;
    };
    struct PageTurn {
        int days;
        QString backTip;
        QString forwardTip;
    };

    explicit FacingPagesView(ViewDescription description);

    /// In place of SetupWindow.
    void SetupPages(int paneCount, const PageTurn& turn);

    virtual PanePlace PlaceOfPane(int paneId) const = 0;
    virtual PackedDateTime DateOfPane(int paneId) const = 0;
    virtual QString TitleOfPane(int paneId) const = 0;

    /// Gives the pane these fields, the assignees if there are any, and the text, running on like a sentence.
    void AddRunningColumns(OXViewPane& pane, const std::vector<OXPaneColumn>& fields);

    void LayoutPanes() final;
    void LoadOwnSettings(OXInitFile& settings) override;
    void SaveOwnSettings(OXInitFile& settings) const override;
    /// The pane to enlarge when the settings name this one.
    virtual int PaneToEnlarge(int storedPaneId) const { return storedPaneId; }

private:
    struct Heading {
        CaptionBar* bar = nullptr;
        QAbstractButton* enlarge = nullptr;
        QAbstractButton* restore = nullptr;
        QAbstractButton* turn = nullptr; ///< Only at the top of a page.
    };

    Heading CreateHeading(int paneId, const PageTurn& turn);
    QRect RectOfPane(int paneId) const;
    void LayoutPane(int paneId);

    std::vector<Heading> m_headings;
    std::optional<int> m_enlarged;
};

// The index tabs that stick out of a view's page: the months below it, or the letters at its right.
#pragma once

#include "controls/tabs/TabStrip.h"

/// The edge of the page that the tabs are fixed to.
enum class TabEdge { Bottom, Right };

struct ViewTab {
    QString caption;
    /// Invalid colours stand for the strip's own.
    QColor colour = {};
    QColor textColour = {};
};

/// It shows what lies behind it. Place it flush against the page; sizeHint gives its thickness.
class OXViewTabsControl : public TabStrip {
    Q_OBJECT

public:
    explicit OXViewTabsControl(TabEdge edge, QWidget* parent = nullptr);

    void SetTabs(const QList<ViewTab>& tabs);

    QRect TabRect(int index) const override;
    QSize sizeHint() const override;

private:
    void PaintTab(QPainter& painter, int index) const override;
    void PaintPageEdge(QPainter& painter) const override;

    /// Swaps x and y for a strip at the right, so that the geometry is worked out for one at the bottom only.
    QTransform Orientation() const;
    QSize SizeAsBottomStrip() const;

    TabEdge m_edge;
    QList<ViewTab> m_tabs;
};

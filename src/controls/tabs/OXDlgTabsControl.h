// The page tabs of a dialog, in one or more rows. The row of the selected tab comes to the front.
#pragma once

#include "controls/tabs/TabStrip.h"

class OXDlgTabsControl : public TabStrip {
    Q_OBJECT

public:
    explicit OXDlgTabsControl(QWidget* parent = nullptr);

    /// The tabs are dealt evenly into the rows.
    void SetTabs(const QStringList& captions, int rows = 1);
    /// A layout of the strip above `pages`, which it frames as the sheet that the selected tab belongs to.
    QLayout* WithPages(QWidget* pages);

    QRect TabRect(int index) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int Neighbour(int key) const override;
    void PaintTab(QPainter& painter, int index) const override;
    void PaintPageEdge(QPainter& painter) const override;

    int TabsPerRow() const;
    int RowHeight() const;
    /// What the captions of the tabs from `first` up to `end` need.
    int NaturalWidth(int first, int end) const;

    int m_rows = 1;
};

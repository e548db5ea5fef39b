// The captions above a pane's columns, by which the user sizes, moves and removes them.
#pragma once

#include "viewkit/columns/OXPaneColumn.h"

#include <QWidget>

class KVColumnMenuButton;
class OXViewPane;
class QRubberBand;

/// It lies at the top left of its pane, so both have the same coordinates.
class PaneHeader : public QWidget {
    Q_OBJECT

public:
    explicit PaneHeader(OXViewPane& pane);

    /// Takes the boxes of any one item.
    void ShowColumns(const std::vector<OXFieldLoc>& boxes);
    /// Where that column's caption is now; empty when it has none.
    QRect CaptionRect(FieldCode code) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// Its edges do not depend on the horizontal scroll position.
    struct Caption {
        FieldCode code;
        QString text;
        int left;
        int width;
    };
    struct Drag {
        Caption caption;
        bool resizes;
        int pressX;
    };

    int ScrollOffset() const;
    int ContentX(QPoint point) const { return point.x() + ScrollOffset(); }
    const Caption* CaptionAt(int x) const;
    const Caption* DividerAt(int x) const;

    int DraggedWidth(QPoint point) const;
    int DraggedLeft(QPoint point) const;
    bool IsDraggedOff(QPoint point) const;
    void ShowDrag(QPoint point);
    void ScrollTowards(QPoint point);
    bool FinishDrag(QPoint point);
    void ApplyColumnSet();

    OXViewPane& m_pane;
    KVColumnMenuButton* m_button;
    QRubberBand* m_guide;
    std::vector<Caption> m_captions;
    std::optional<Drag> m_drag;
    int m_removeFrame = 0;
};

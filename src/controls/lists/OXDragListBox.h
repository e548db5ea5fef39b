// A list whose items the user puts in order by dragging them, or with Ctrl+Up and Ctrl+Down.
#pragma once

#include <QListWidget>

class OXDragListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

    /// Moves the current item, which stays the current one.
    void MoveItemTo(int row);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    int RowNearest(QPoint point) const;

    /// Where the button went down on an item.
    std::optional<QPoint> m_downPoint;
};

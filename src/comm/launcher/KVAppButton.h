// A button of the launcher, which is clicked to start its program and dragged to move or delete it.
#pragma once

#include <QToolButton>

class KVAppButton : public QToolButton {
    Q_OBJECT

public:
    explicit KVAppButton(const QString& commandLine);

signals:
    void Dropped(QPoint screenPoint);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint m_pressPoint;
    bool m_dragging = false;
};

// The desk on which the views lie, with an optional picture.
#pragma once

#include <QMdiArea>

class OXClient : public QMdiArea {
    Q_OBJECT

public:
    OXClient();

    /// Overlaps the views that are not minimized, each one a title bar lower and further right, all of one size so
    /// that the last one reaches the desk's far corner. The active view ends on top.
    void Cascade();

    /// Lines the minimized views up along the bottom edge.
    void ArrangeIcons();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

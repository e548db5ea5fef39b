// The desk on which the views lie, with an optional picture.
#pragma once

#include <QMdiArea>

class OXClient : public QMdiArea {
    Q_OBJECT

public:
    OXClient();

    /// Lines the minimized views up along the bottom edge.
    void ArrangeIcons();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

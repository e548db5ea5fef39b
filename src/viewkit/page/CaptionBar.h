// The coloured title bar above a part of a page, with small buttons at its ends. It can serve as a divider too.
#pragma once

#include <QWidget>

#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QSpacerItem;

/// Its size hint gives the height that its font needs.
class CaptionBar : public QWidget {
    Q_OBJECT

public:
    CaptionBar(const QString& title, QWidget* parent);

    QString Title() const { return m_title; }
    void SetTitle(const QString& title);
    void SetAlignment(Qt::Alignment alignment);
    void SetColour(const QColor& colour);

    /// `side` is the left or the right edge. The button's object name is that of its icon without the folder.
    QAbstractButton* AddButton(const QString& iconName, const QString& tip, Qt::Edge side = Qt::RightEdge);

    /// Lets the user drag the bar, with this cursor over it. The owner does the moving.
    void EnableDragging(Qt::CursorShape shape = Qt::SizeVerCursor);

    QSize sizeHint() const override;

signals:
    /// Where on the screen the user wants the bar's top left corner.
    void Dragged(QPoint screenTopLeft);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Button {
        QAbstractButton* button;
        QString iconName;
    };

    QColor Colour() const;
    /// The buttons' icons as they read on the bar: a dark palette's on a dark bar, the light one's on a light bar.
    void ShowIcons();

    QString m_title;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    QColor m_colour; ///< Invalid for shaded paper.
    QHBoxLayout* m_row;
    QSpacerItem* m_titleSpace;
    std::vector<Button> m_buttons;
    bool m_draggable = false;
    QPoint m_grip;
};

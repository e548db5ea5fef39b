// The small box that names the place of a scroll bar's thumb while it is dragged.
#pragma once

#include <QLabel>

class ScrollTip : public QLabel {
public:
    /// Hidden at first.
    explicit ScrollTip(QWidget* parent);

    /// Shows the box at the size of the text; its owner places it. An empty text hides it.
    void ShowText(const QString& text);
};

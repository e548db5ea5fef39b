// The paper of a view: a page in the organizer's cover, held by a ring binding.
#pragma once

#include <QWidget>

/// Its owner places the panes on it by hand, within PaneArea.
class BoundPage : public QWidget {
    Q_OBJECT

public:
    /// Centre gives two facing pages.
    enum class Binding { Left, Centre, Right, Top };

    explicit BoundPage(QWidget* parent = nullptr);

    void SetBinding(Binding binding);

    /// The paper that the border and a binding along an edge leave free.
    QRect PaneArea() const;
    /// The parts of PaneArea on either side of a binding in the centre.
    QRect LeftPage() const;
    QRect RightPage() const;

signals:
    void PaneAreaChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect Paper() const;
    QRect BindingStrip() const;

    Binding m_binding = Binding::Left;
};

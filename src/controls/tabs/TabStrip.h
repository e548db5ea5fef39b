// What the tab strips of dialogs and views share: the tabs, the selection, and choosing by mouse and keys.
#pragma once

#include <QColor>
#include <QWidget>

enum class ChosenBy { Mouse, Keyboard };

class TabStrip : public QWidget {
    Q_OBJECT

public:
    int Count() const { return static_cast<int>(m_captions.size()); }
    QString Caption(int index) const { return m_captions.value(index); }
    int GetSelection() const { return m_selection; }
    /// Sends no signal.
    void SelectTab(int index);

    virtual QRect TabRect(int index) const = 0;

signals:
    /// The user chose a tab. A click on the selected one counts too.
    void TabChosen(int index, ChosenBy chosenBy);

protected:
    explicit TabStrip(QWidget* parent);

    /// Selects the first.
    void SetCaptions(const QStringList& captions);
    bool IsHovered(int index) const { return index == m_hovered && isEnabled(); }
    /// The tab that an arrow key leads to.
    virtual int Neighbour(int key) const;
    virtual void PaintTab(QPainter& painter, int index) const = 0;
    /// Draws the edge of the page, over all tabs but the selected one.
    virtual void PaintPageEdge(QPainter& painter) const = 0;
    void DrawCaption(QPainter& painter, int index, const QRect& area, const QColor& ink) const;

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static constexpr int NoTab = -1;

    int TabAt(QPoint point) const;
    void SetHovered(int index);
    void Choose(int index, ChosenBy chosenBy);

    QStringList m_captions;
    int m_selection = 0;
    int m_hovered = NoTab;
};

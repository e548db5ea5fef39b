// A picture button of a ribbon or dialog that can be lit to show that something is set.
#pragma once

#include <QToolButton>

class OXSmartButton : public QToolButton {
    Q_OBJECT

public:
    /// A dialog's button. With `setText`, the text stands beside the picture.
    OXSmartButton(const QString& iconName, const QString& tip, QWidget* parent = nullptr);
    /// A ribbon's button, which takes picture, tip and state from a command.
    explicit OXSmartButton(QAction* command, QWidget* parent = nullptr);

    /// A click does not change this; the button's owner does.
    void SetOn(bool on);
    bool IsOn() const { return m_on || isChecked(); }

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_on = false;
};

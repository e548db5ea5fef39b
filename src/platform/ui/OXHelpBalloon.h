// The switch for help balloons, which are the tooltips of the whole program.
#pragma once

#include <QObject>

class OXHelpBalloon : public QObject {
    Q_OBJECT

public:
    explicit OXHelpBalloon(QObject* parent = nullptr);

    void SetHelpBalloonsEnabled(bool enabled);
    bool HelpBalloonsEnabled() const { return m_enabled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_enabled = true;
};

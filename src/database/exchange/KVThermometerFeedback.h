// The progress of work that runs inside its own dialog: a text above a gauge.
#pragma once

#include "os/KVTaskFeedbackProtocol.h"

#include <QElapsedTimer>
#include <QWidget>

class QDialogButtonBox;
class QLabel;
class QProgressBar;

class KVThermometerFeedback : public QWidget, public KVTaskFeedbackProtocol {
public:
    KVThermometerFeedback();

    /// Greys those controls, and all the buttons but Cancel. The dialog is to close once the work is over.
    void Start(const QList<QWidget*>& controls, QDialogButtonBox& buttons);
    bool IsRunning() const { return m_sinceShown.isValid(); }
    void Cancel() { m_cancelled = true; }

    void Begin(const QString& text) override;
    bool Step(qint64 done, qint64 total) override;
    /// Fills the gauge, which the steps move only now and then.
    void End() override;

private:
    QLabel* m_text;
    QProgressBar* m_gauge;
    QElapsedTimer m_sinceShown;
    bool m_cancelled = false;
};

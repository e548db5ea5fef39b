// The progress dialog: a text, a gauge and Cancel, fed by the operation that it is handed to.
#pragma once

#include "os/KVTaskFeedbackProtocol.h"
#include "ui/OXDialog.h"

#include <QElapsedTimer>

class QLabel;
class QProgressBar;

/// Make one on the stack and pass it as the feedback of a long operation. It appears only once the work has taken a
/// noticeable time, and from then on Step lets the program repaint and the user cancel.
class OXThermoDialogBase : public OXDialog, public KVTaskFeedbackProtocol {
    Q_OBJECT

public:
    explicit OXThermoDialogBase(QWidget* parent, const QString& title = "Progress Indicator");

    void Begin(const QString& text) override;
    bool Step(qint64 done, qint64 total) override;
    void End() override;

    bool WasCancelled() const { return m_cancelled; }
    /// Cancel, Esc and the close button: asks the work to stop at its next step.
    void reject() override;

    /// Whether events are being handled in the middle of some operation, RunSlowWork's wait included. Timers and
    /// requests from other programs must then leave the database alone.
    static bool IsWorkInterrupted();
    /// For a dialog that shows its progress itself: repaints and takes input, as an interruption of the work.
    static void HandleEventsDuringWork();
    /// For work on the main thread between its steps: repaints and runs the timers, as an interruption of the work,
    /// and leaves the user's input waiting, so that the window is never still for long even before a dialog shows.
    static void HandleEventsButInput();

protected:
    void SetText(const QString& text);
    /// Shows the dialog and handles events, however little time has passed.
    void ShowProgress(qint64 done, qint64 total);

private:
    QLabel* m_text;
    QProgressBar* m_gauge;
    QElapsedTimer m_sinceShown;
    bool m_cancelled = false;
};

// The progress dialog of work on the main thread that may take a few tenths of a second, such as a search or the
// layout of a report: the window goes on repainting between the work's steps before the dialog shows.
#pragma once

#include "ui/OXThermoDialogBase.h"

#include <QElapsedTimer>

/// Until the dialog shows, a step handles the events other than input every few tens of milliseconds, as an
/// interruption of the work; once it shows, it takes input as every progress dialog does.
class LiveProgressDialog : public OXThermoDialogBase {
public:
    explicit LiveProgressDialog(QWidget* parent, const QString& title = "Progress Indicator");

    bool Step(qint64 done, qint64 total) override;

private:
    QElapsedTimer m_sinceEvents;
};

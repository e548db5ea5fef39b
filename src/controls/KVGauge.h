// The progress dialog that drives its work: it calls for one unit after another until all are done.
#pragma once

#include "os/Result.h"
#include "ui/OXThermoDialogBase.h"

#include <functional>

/// For work that comes in a few countable units, such as the files of an archive.
class KVGauge : public OXThermoDialogBase {
public:
    /// Does the unit with that index, counted from 0.
    using Unit = std::function<Result(int index)>;

    KVGauge(QWidget* parent, const QString& caption);

    /// Gives Result::Ok only when all units are done. Else it is the failure of the unit at which the run stopped, or
    /// Result::Cancelled.
    Result Run(int total, const Unit& unit);
    /// For a unit to say what it is working on.
    void SetTextAndPump(const QString& text);

private:
    /// The dialog takes no input but Cancel: other keys and clicks beside the button only beep.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    int m_done = 0;
    int m_total = 0;
};

// Mouse cursors that hold for as long as an object lives.
#pragma once

#include "os/KVTaskFeedbackProtocol.h"

#include <QCursor>
#include <QGuiApplication>

class OverrideCursor {
public:
    explicit OverrideCursor(const QCursor& cursor) { QGuiApplication::setOverrideCursor(cursor); }
    ~OverrideCursor() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(OverrideCursor)
};

class WaitCursor : public OverrideCursor {
public:
    WaitCursor()
        : OverrideCursor(Qt::WaitCursor)
    {
    }
};

/// Feedback that shows only the hourglass, for work that is too short for a progress dialog.
class KVCursorFeedback : public KVTaskFeedbackProtocol {
    WaitCursor m_cursor;
};

// Mouse cursors that hold for as long as an object lives.
#pragma once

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

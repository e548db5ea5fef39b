/*
 * Stops tooltips by filtering the whole application's events: the filter is installed only while
 * balloons are disabled, and it swallows ToolTip events and nothing else.
 */
#include "ui/OXHelpBalloon.h"

#include <QCoreApplication>
#include <QEvent>

OXHelpBalloon::OXHelpBalloon(QObject* parent)
    : QObject(parent)
{
}

void OXHelpBalloon::SetHelpBalloonsEnabled(bool enabled)
{
    m_enabled = enabled;
    if (enabled)
        qApp->removeEventFilter(this);
    else
        qApp->installEventFilter(this);
}

bool OXHelpBalloon::eventFilter(QObject*, QEvent* event)
{
    return event->type() == QEvent::ToolTip;
}

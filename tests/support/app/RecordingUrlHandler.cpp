/*
 * Registers the Open slot by name for each given scheme, and unregisters the same schemes when it
 * is destroyed.
 */
#include "support/app/RecordingUrlHandler.h"

#include <QDesktopServices>

RecordingUrlHandler::RecordingUrlHandler(QStringList schemes)
    : m_schemes(std::move(schemes))
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "Open");
}

RecordingUrlHandler::~RecordingUrlHandler()
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

// Keeps the commands in step with the database, its user, the active view and the selection.
#pragma once

class QObject;

/// For as long as `owner` lives.
void TrackCommandStates(QObject& owner);

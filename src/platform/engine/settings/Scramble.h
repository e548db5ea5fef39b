// For a password that the program must give to another: the mail server's, the telephone server's.
#pragma once

#include <QString>

/// This only keeps a password from being read at a glance. What protects it is that the settings file is private.
QString ScramblePassword(const QString& password);
QString UnscramblePassword(const QString& scrambled);

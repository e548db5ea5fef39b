// Earlier versions kept the mail password in the settings file in this form. It is read only to move it to a safe
// place: the scrambling never protected it.
#pragma once

#include <QString>

QString UnscramblePassword(const QString& scrambled);

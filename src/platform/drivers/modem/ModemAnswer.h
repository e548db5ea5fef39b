// What a modem answers to a command, in its verbal or its numeric form.
#pragma once

#include <QByteArray>

#include <optional>

/// The values are the numeric forms.
enum class ModemAnswer { Ok = 0, Error = 4, NoDialTone = 6, Busy = 7 };

/// The first of OK, ERROR, NO DIALTONE and BUSY that stands on a line of its own in what the modem sent, if any.
/// Lines that begin with "AT" are the modem's echo of a command, and a line counts only once its end has come.
std::optional<ModemAnswer> FindModemAnswer(const QByteArray& received);

// The serial line and the dialling habits of the modem. The defaults are the factory settings.
#pragma once

#include <QString>

/// The values are the line-control bits under which they are stored.
enum class Parity { None = 0, Odd = 8, Even = 24, Space = 40, Stick = 56 };

/// The length of a tone in milliseconds, the modem's register S11.
enum class DialingSpeed { Slow = 255, Medium = 128, Fast = 70 };

struct ModemSettings {
    static constexpr int ShortestWaitForTone = 2;
    static constexpr int LongestWaitForTone = 255;

    int baudRate = 1200;
    Parity parity = Parity::None;
    int dataBits = 8;
    int stopBits = 1;
    bool toneDialing = true;
    DialingSpeed dialingSpeed = DialingSpeed::Fast;
    /// In seconds.
    int waitForTone = ShortestWaitForTone;
    QString initString = "Q0E0V0X4";
};

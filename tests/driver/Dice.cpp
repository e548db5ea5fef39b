#include "Dice.h"

#include <QStringList>

namespace {

/// Words that the program's fields take, and some that they should refuse.
const QStringList Words = {"Smith",    "lunch",     "Meeting",    "call back", "12",  "0",     "-5",
                           "99999999", "3-11-2026", "12-31-1999", "2-30-2026", "9am", "13:45", "tomorrow",
                           "1h",       "30 min",    "$12,50",     "*",         "?",   "a%",    "'",
                           "\"",       "<b>",       "Müller",     "名前",      "\t",  "  ",    "x"};

/// No slash, backslash, tilde, colon, dot or at sign: no path outside the current folder and no address.
const QString Characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -_,;'!?#%&()*+=<>\"";

} // namespace

QString Dice::Text()
{
    QString text;
    const int parts = Between(1, 3);
    for (int part = 0; part < parts; ++part) {
        if (!text.isEmpty())
            text += ' ';
        if (Percent(60)) {
            text += Pick(Words);
            continue;
        }
        const int length = Percent(5) ? Between(100, 400) : Between(1, 12);
        for (int character = 0; character < length; ++character)
            text += Characters[Between(0, static_cast<int>(Characters.size()) - 1)];
    }
    return text;
}

// Capitalises names and addresses that were typed all in lower case.
#pragma once

#include <QString>

enum class OXEditCaps {
    None,
    Words,
    /// As Words, and a lone two-letter state code goes to upper case.
    WordsOrState,
};

/// A text that holds any capital is left as the user typed it.
QString Capitalize(const QString& text, OXEditCaps mode);

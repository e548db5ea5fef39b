// Cuts a typed date, time or interval into words and numbers.
#pragma once

#include <QString>

#include <vector>

struct DateTimeToken {
    /// In upper case.
    QString text;
    /// The separator that ended the token; null when a change between digits and letters or the text's end did.
    QChar separator;

    bool IsNumber() const;
    /// The value of the leading digits: 0 without any, and the largest int when there are too many.
    int Number() const;
};

using DateTimeTokens = std::vector<DateTimeToken>;

/// Gives at most five tokens, and none for an empty text. Leading punctuation is a token of its own.
DateTimeTokens SplitDateTimeTokens(const QString& text);

/// Whether every separator after the tokens is one of `allowed`.
bool HasOnlySeparators(const DateTimeTokens& tokens, QStringView allowed);

bool IsAsciiDigit(QChar character);

/// Whether the text is empty, "No" or "None".
bool MeansNothing(const QString& text);

// The characters that have a meaning in a note, and how to step through its text.
#pragma once

#include "engine/record/EntryRecord.h"

inline constexpr QChar ParagraphMark = u'\n';
/// Has no width and is never drawn. The rest of its paragraph hangs at its position.
inline constexpr QChar IndentMark = EntryRecord::IndentMark;
inline constexpr QChar TabCharacter = u'\t';

inline bool IsBlank(QChar character)
{
    return character == u' ' || character == TabCharacter;
}

inline bool SeparatesWords(QChar character)
{
    return IsBlank(character) || character == ParagraphMark;
}

/// CR LF becomes a paragraph mark; any other carriage return, and NUL, becomes a blank.
QString NormalizeLineBreaks(QString text);

/// A cluster is what the user sees as one character, such as a letter with its accents. These give the offset of the
/// next and the previous one, and stop at the ends of the text.
int NextCluster(QStringView text, int offset);
int PreviousCluster(QStringView text, int offset);

/// The start of the cluster that holds `offset`, or the end of the text.
int ClusterStart(QStringView text, int offset);

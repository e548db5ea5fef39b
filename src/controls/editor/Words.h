// Where the words of a note begin and end, for the keys that step over them and delete them.
#pragma once

#include "controls/editor/TextStore.h"

/// Words are separated by blanks, and the start of a display line is a boundary too.
int NextWordStart(const TextStore& store, int offset);
int PreviousWordStart(const TextStore& store, int offset);

/// What Delete Word removes with the caret at `offset`: a word and the blanks after it. It may be empty.
TextRange WordToDelete(const TextStore& store, int offset);

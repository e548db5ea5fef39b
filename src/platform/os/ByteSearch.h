// The search for a run of bytes within a text, as the word search makes it for every entry it reads.
#pragma once

#include <QByteArrayView>

/// Whether `text` holds `part`, byte for byte; every text holds an empty part. The same answer as memmem, in a fraction
/// of its time for the short parts of a word search, whose ends are often spaces, which most texts hold every few
/// bytes.
bool ContainsBytes(QByteArrayView text, QByteArrayView part);

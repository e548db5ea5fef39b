// Passes one archive member through the codec, from file to file, and takes its checksum on the way.
#pragma once

#include "os/Result.h"

#include <functional>

class QFileDevice;

/// Is told of every piece that is read, by its size in bytes. Returns false to cancel.
using ReadObserver = std::function<bool(qint64 size)>;

/// Both give the CRC-32 of the expanded bytes, and fail with Cancelled or with the failure of one of the files.
Fallible<quint32> ImplodeFile(QFileDevice& source, QFileDevice& archive, const ReadObserver& observer);

/// Reads no more than `compressedLength` bytes. Damaged stands for a broken stream, TooLong for one that ends early.
Fallible<quint32> ExplodeMember(QFileDevice& archive, qint64 compressedLength, QFileDevice& target,
                                const ReadObserver& observer);

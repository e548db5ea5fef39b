/*
 * Builds one random outcome of a power cut: it starts from the synced image and lays over it, for
 * each dirty sector, none, all or a random first part of the current bytes.
 */
#include "TornSectors.h"

#include <algorithm>

QByteArray SurvivingImage(const QByteArray& durable, const QByteArray& current, const std::set<qint64>& dirty,
                          bool truncated, QRandomGenerator& random)
{
    QByteArray image = durable;
    qint64 length = image.size();
    if ((truncated || current.size() < length) && random.bounded(2) == 0)
        length = std::min<qint64>(length, current.size()); // The truncation reached the disk.
    image.resize(std::max<qint64>(image.size(), current.size()), '\0');
    for (const qint64 sector : dirty) {
        const qint64 start = sector * SectorSize;
        if (start >= current.size())
            continue;
        const qint64 available = std::min(SectorSize, current.size() - start);
        qint64 kept = 0;
        switch (random.bounded(3)) {
        case 0: // Lost.
            break;
        case 1: // Whole.
            kept = available;
            break;
        default: // Torn.
            kept = random.bounded(available + 1);
            break;
        }
        image.replace(start, kept, current.mid(start, kept));
        // Kept bytes past the synced end stretch the file: with 512 durable bytes, 100 kept of
        // sector 2 give a length of 1124, and a lost sector 1 reads as zeros.
        if (kept > 0)
            length = std::max(length, start + kept);
    }
    image.truncate(length);
    return image;
}

/*
 * Joins each two bytes of the hex text by XOR into one UTF-8 byte; an odd last byte is dropped.
 */
#include "engine/settings/Scramble.h"

QString UnscramblePassword(const QString& scrambled)
{
    const QByteArray pairs = QByteArray::fromHex(scrambled.toLatin1());
    QByteArray bytes;
    for (qsizetype index = 0; index + 1 < pairs.size(); index += 2)
        bytes.append(static_cast<char>(pairs[index] ^ pairs[index + 1]));
    return QString::fromUtf8(bytes);
}

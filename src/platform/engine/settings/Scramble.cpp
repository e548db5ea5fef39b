#include "engine/settings/Scramble.h"

#include <QRandomGenerator>

QString ScramblePassword(const QString& password)
{
    QByteArray pairs;
    for (const char byte : password.toUtf8()) {
        const auto pad = static_cast<char>(QRandomGenerator::global()->generate());
        pairs.append(pad).append(static_cast<char>(byte ^ pad));
    }
    return QString::fromLatin1(pairs.toHex());
}

QString UnscramblePassword(const QString& scrambled)
{
    const QByteArray pairs = QByteArray::fromHex(scrambled.toLatin1());
    QByteArray bytes;
    for (qsizetype index = 0; index + 1 < pairs.size(); index += 2)
        bytes.append(static_cast<char>(pairs[index] ^ pairs[index + 1]));
    return QString::fromUtf8(bytes);
}

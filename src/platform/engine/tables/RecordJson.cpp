/*
 * Turns bit sets into hexadecimal text and back, and reads text lists of a fixed length.
 */
#include "engine/tables/RecordJson.h"

QString SetToText(const WhoCatBitSet& set)
{
    return QString::fromLatin1(set.ToBytes().toHex());
}

QJsonValue SetToJson(const WhoCatBitSet& set)
{
    return SetToText(set);
}

WhoCatBitSet SetFromJson(const QJsonValue& json)
{
    return WhoCatBitSet::FromBytes(QByteArray::fromHex(json.toString().toLatin1()));
}

QStringList TextsFromJson(const QJsonValue& json, QStringList defaults)
{
    // The defaults set the length: surplus texts are ignored, and a missing or non-string one
    // leaves its default.
    for (qsizetype index = 0; index < defaults.size(); ++index)
        defaults[index] = json[index].toString(defaults[index]);
    return defaults;
}

#include "engine/tables/RecordJson.h"

QJsonValue SetToJson(const WhoCatBitSet& set)
{
    return QString::fromLatin1(set.ToBytes().toHex());
}

WhoCatBitSet SetFromJson(const QJsonValue& json)
{
    return WhoCatBitSet::FromBytes(QByteArray::fromHex(json.toString().toLatin1()));
}

QStringList TextsFromJson(const QJsonValue& json, QStringList defaults)
{
    for (qsizetype index = 0; index < defaults.size(); ++index)
        defaults[index] = json[index].toString(defaults[index]);
    return defaults;
}

// How the values that several stored tables hold are written in JSON.
#pragma once

#include "engine/values/WhoCatBitSet.h"

#include <QJsonArray>
#include <QJsonObject>

/// The set's bytes in hexadecimal.
QString SetToText(const WhoCatBitSet& set);
QJsonValue SetToJson(const WhoCatBitSet& set);
WhoCatBitSet SetFromJson(const QJsonValue& json);

/// Always as many texts as there are defaults, which stand in for those that are missing.
QStringList TextsFromJson(const QJsonValue& json, QStringList defaults);

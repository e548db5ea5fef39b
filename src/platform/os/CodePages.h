// The single-byte character sets of older files.
#pragma once

#include <QString>

QString FromWindows1252(QByteArrayView bytes);
QString FromCodePage437(QByteArrayView bytes);

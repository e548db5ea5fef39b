// The single-byte character sets of older files.
#pragma once

#include <QString>

QString FromWindows1252(QByteArrayView bytes);
/// A character that the code page lacks becomes "?".
QByteArray ToWindows1252(const QString& text);
QString FromCodePage437(QByteArrayView bytes);

// Typing any text into a widget, key by key, as a keyboard would send it.
#pragma once

#include <QString>

class QWidget;

/// QTest types only ASCII; other characters arrive as the key of their own code, with their text.
void TypeText(QWidget* widget, const QString& text);

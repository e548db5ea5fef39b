#include "viewkit/render/Fonts.h"

QFont CreateFontFromDC(QFont font, bool bold)
{
    font.setBold(bold);
    return font;
}

QFont CreateItalicFontFromDC(const QFont& font, bool italic)
{
    QFont plain = CreateFontFromDC(font, false);
    plain.setItalic(italic);
    return plain;
}

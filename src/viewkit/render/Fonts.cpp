#include "viewkit/render/Fonts.h"

#include <QFontMetrics>

QFont CreateFontFromDC(QFont font, bool bold)
{
    // A font that the user has chosen bold stays bold in the plain lines too.
    if (bold)
        font.setBold(true);
    return font;
}

QFont CreateItalicFontFromDC(const QFont& font, bool italic)
{
    QFont plain = CreateFontFromDC(font, false);
    plain.setItalic(italic);
    return plain;
}

int TextLineHeight(const QFont& font)
{
    constexpr int Leading = 2;
    return QFontMetrics(font).height() + Leading;
}

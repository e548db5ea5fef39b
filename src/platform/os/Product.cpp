#include "os/Product.h"

QString ProductVersion()
{
    return QStringLiteral(KELVANE_VERSION);
}

#include "os/Product.h"

namespace {

// The label is stored nowhere but here, so the first match in a program file is the stamp.
[[gnu::used]] const char VersionStamp[] = "Kelvane Organizer file version=" KELVANE_VERSION;

} // namespace

QString ProductVersion()
{
    return KELVANE_VERSION;
}

QByteArray VersionLabel()
{
    const QByteArray stamp = VersionStamp;
    return stamp.left(stamp.indexOf('=') + 1);
}

// The product's names and version.
#pragma once

#include <QString>

namespace text {
inline constexpr char ProductName[] = "Kelvane Organizer";
inline constexpr char ProductTitle[] = "Kelvane Organizer 2.1";
inline constexpr char ErrorCaption[] = "Kelvane Organizer Error";
} // namespace text

/// The version compiled into this program, such as "2.1.300.1".
QString ProductVersion();

/// What stands before the version in the program file, where another copy can read it.
QByteArray VersionLabel();

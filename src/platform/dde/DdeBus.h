// How the organizer's conversations with other programs travel on the session bus. docs/dde.md describes it for
// the programs at the other end.
#pragma once

#include <QString>

namespace dde {

/// Every service has a bus name of its own, and serves this interface at the root path.
inline constexpr char Interface[] = "org.kelvane.Dde";
inline constexpr char ObjectPath[] = "/";
inline constexpr char BusNamePrefix[] = "org.kelvane.Dde.";
/// The error of a refused connect, request, poke or execute.
inline constexpr char RefusedError[] = "org.kelvane.Dde.Refused";
/// How long a client waits for the other program.
inline constexpr int TimeoutMilliseconds = 20000;

inline QString BusName(const QString& service)
{
    return BusNamePrefix + service;
}

} // namespace dde

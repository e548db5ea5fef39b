/*
 * Builds paths from the directories that Paths reports, and prints values for failure messages.
 * GoogleTest finds the PrintTo overloads by argument-dependent lookup, so they must stay in the
 * namespace of their types.
 */
#include "support/TestEnvironment.h"

#include "os/Paths.h"

QString TestPath(const QString& name)
{
    return Paths::DataDirectory() + '/' + name;
}

QString PeerProgram(const QString& name)
{
    return Paths::ProgramDirectory() + '/' + name;
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The time is printed as minutes since midnight: TestNow, at 9:00, appears as 2026-3-11 minute
// 540.
void PrintTo(PackedDateTime date, std::ostream* out)
{
    *out << date.Year() << '-' << date.Month() << '-' << date.Day() << " minute " << date.Minute();
}

void PrintTo(Result result, std::ostream* out)
{
    *out << static_cast<int>(result) << " (" << DescribeResult(result).toStdString() << ')';
}

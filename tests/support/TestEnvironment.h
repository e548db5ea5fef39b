// What every test can rely on, and how our values appear in failure messages.
#pragma once

#include "os/PackedDateTime.h"
#include "os/Result.h"

#include <gmock/gmock.h>

#include <ostream>

/// Where the clock stands when a test starts: Wednesday, 11 March 2026, 9:00.
inline constexpr PackedDateTime TestNow{2026, 3, 11, 9 * MinutesPerHour};

/// The path of `name` in this test's temporary home.
QString TestPath(const QString& name);

/// The path of a peer program, built from tests/<folder>/main/<name>.cpp.
QString PeerProgram(const QString& name);

#define EXPECT_OK(call) EXPECT_EQ(call, Result::Ok)
#define ASSERT_OK(call) ASSERT_EQ(call, Result::Ok)

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(PackedDateTime date, std::ostream* out);
void PrintTo(Result result, std::ostream* out);

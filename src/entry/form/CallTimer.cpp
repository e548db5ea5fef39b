#include "entry/form/CallTimer.h"

#include "os/Clock.h"

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds TenthOfMinute = 6s;
constexpr int MostTenths = 32767;

std::chrono::milliseconds Now()
{
    return std::chrono::milliseconds(Clock::Now().toMSecsSinceEpoch());
}

} // namespace

CallTimer::CallTimer(int minutes)
    : m_counted(std::chrono::minutes(minutes))
{
}

void CallTimer::SetRunning(bool running)
{
    m_counted = Elapsed();
    m_runningSince = running ? std::optional(Now()) : std::nullopt;
}

int CallTimer::WholeMinutes() const
{
    return static_cast<int>(Elapsed() / 1min);
}

int CallTimer::TenthsOfMinutes() const
{
    return static_cast<int>(Elapsed() / TenthOfMinute);
}

void CallTimer::Correct(const IntervalValue& tenths)
{
    SetRunning(IsRunning());
    const auto amount = std::abs(tenths.amount) > MostTenths ? 0ms : tenths.amount * TenthOfMinute;
    m_counted = std::max(0ms, tenths.sign == IntervalSign::None ? amount : m_counted + amount);
}

std::chrono::milliseconds CallTimer::Elapsed() const
{
    return m_runningSince ? m_counted + std::max(0ms, Now() - *m_runningSince) : m_counted;
}

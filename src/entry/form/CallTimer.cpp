/*
 * The length is the time counted so far plus, while the timer runs, the time since m_runningSince,
 * so nothing has to tick to keep it right.
 */
#include "entry/form/CallTimer.h"

#include "os/Clock.h"

#include <limits>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds TenthOfMinute = 6s;
/// A call's length is stored in whole minutes, as a 32-bit number.
constexpr std::chrono::minutes LongestCall{std::numeric_limits<qint32>::max()};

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
    // Elapsed reads m_runningSince, so it has to come before that is replaced.
    m_counted = Elapsed();
    m_runningSince = running ? std::optional(Now()) : std::nullopt;
}

int CallTimer::WholeMinutes() const
{
    return static_cast<int>(std::min<std::chrono::milliseconds>(Elapsed(), LongestCall) / 1min);
}

qint64 CallTimer::TenthsOfMinutes() const
{
    return Elapsed() / TenthOfMinute;
}

bool CallTimer::Correct(const IntervalValue& tenths)
{
    // Banks the running time and starts afresh from now, so that the correction applies to one
    // fixed length.
    SetRunning(IsRunning());
    const std::chrono::milliseconds amount = tenths.amount * TenthOfMinute;
    const std::chrono::milliseconds length =
        std::max(0ms, tenths.sign == IntervalSign::None ? amount : m_counted + amount);
    // Part minutes are cut off on storing, so up to just under a minute above LongestCall still
    // fits.
    if (length >= LongestCall + 1min)
        return false;
    m_counted = length;
    return true;
}

std::chrono::milliseconds CallTimer::Elapsed() const
{
    // A system clock that is set back gives a negative difference, which counts as zero.
    return m_runningSince ? m_counted + std::max(0ms, Now() - *m_runningSince) : m_counted;
}

// Built into a copy of the program, this tells its parent benchmark when the program has painted its daily planner,
// by printing the moment. With KELVANE_PROBE=start it then ends at once; with KELVANE_PROBE=desk it opens all twelve
// views, lets them count their lists, prints its peak resident size, and stays open, idle, for the parent to watch.
// With KELVANE_PROBE=session it goes through the rounds of a user's session for six minutes, printing after each what
// the process holds, and ends; KELVANE_PROBE_ROUNDS=N makes it N rounds instead, to compare heap profiles of
// sessions of different lengths.
#include "desk/Desk.h"
#include "harness/Bench.h"
#include "viewkit/panes/OXViewPane.h"
#include "views/daily/OXDailyView.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int PollMs = 100;
/// A session keeps going through its rounds for this long.
constexpr double SessionMs = 360'000;

bool IsInDailyPlanner(QObject* object)
{
    if (!dynamic_cast<OXViewPane*>(object))
        return false;
    for (QObject* parent = object; parent; parent = parent->parent()) {
        if (dynamic_cast<OXDailyView*>(parent))
            return true;
    }
    return false;
}

void Print(const char* what, double value)
{
    std::printf("%s %.3f\n", what, value);
    std::fflush(stdout);
}

class Probe : public QObject {
public:
    explicit Probe(QByteArray mode)
        : m_mode(std::move(mode))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && IsInDailyPlanner(watched)) {
            m_painted = true;
            // Once the whole window has been painted, not only this pane.
            QTimer::singleShot(0, this, &Probe::Painted);
        }
        return false;
    }

private:
    void Painted()
    {
        Print("painted", WallClockMilliseconds());
        if (m_mode == "session")
            RunSession();
        if (m_mode != "desk")
            std::_Exit(EXIT_SUCCESS);
        OpenEveryView();
        PrintWhenCounted();
    }

    /// "round RESIDENT ANONYMOUS HEAP" after each round, in MiB: the resident size, its part not mapped from files, and
    /// what malloc has handed out.
    static void RunSession()
    {
        const double start = WallClockMilliseconds();
        bool hasRounds = false;
        const int rounds = qEnvironmentVariableIntValue("KELVANE_PROBE_ROUNDS", &hasRounds);
        const auto goesOn = [&](int round) {
            return hasRounds ? round < rounds : round == 0 || WallClockMilliseconds() - start < SessionMs;
        };
        for (int round = 0; goesOn(round); ++round) {
            RunSessionRound(round);
            std::printf("round %.3f %.3f %.3f\n", StatusMebibytes("VmRSS:"), StatusMebibytes("RssAnon:"),
                        HeapInUseMebibytes());
            std::fflush(stdout);
        }
    }

    /// What the views go on to read in steps after they have opened, the counts of long lists, counts too.
    void PrintWhenCounted()
    {
        if (AreTheListsCounted())
            Print("ready", PeakResidentMebibytes());
        else
            QTimer::singleShot(PollMs, this, &Probe::PrintWhenCounted);
    }

    QByteArray m_mode;
    /// As a user does, the password is typed once the login dialog can be seen, so the start's windows have been
    /// painted by the time that it is checked.
    StartAnswerer m_answerer{LoginAnswer::OncePainted};
    bool m_painted = false;
};

void StartProbe()
{
    const QByteArray mode = qgetenv("KELVANE_PROBE");
    if (!mode.isEmpty())
        new Probe(mode);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)

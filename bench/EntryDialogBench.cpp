// How quickly an entry dialog opens, and how quickly its OK stores the entry and repaints every view behind it. The
// whole program runs, with all twelve views open on the desk.
#include "app/OXApp.h"
#include "app/frame/KVFrame.h"
#include "desk/Desk.h"
#include "engine/whocat/OXUsers.h"
#include "entry/OXEntryModify.h"
#include "harness/Bench.h"

namespace {

constexpr int Runs = 15;

void MeasureEntryDialog()
{
    const StartAnswerer answerer;
    OXApp application(
        ParseCommandLine({"-x" + SampleCopyPath(LargeSample, DatabaseKind::Network), QString(text::Supervisor)}));
    Require(application.InitInstance(), "starting the program");
    application.Frame().resize(ScreenSize);
    OpenEveryView();
    const EntryId id = FindAppointment();

    Report("entry.open_ms",
           CpuMilliseconds([&] { OpenEntryDialog(id); }, Runs, [] { Press(TopEntryDialog(), "cancel"); }), "ms");
    Report("entry.save_ms", MeasureSave(Runs), "ms");
}

const Benchmark registration("entry_dialog", MeasureEntryDialog, MeasureEntryDialog);

} // namespace

/*
 * Checks that the tip dialog comes up about a second into a run, and that it waits while another
 * dialog is open. The fixture lays out an installation with a single tip before the program is set
 * up.
 */
#include "os/Files.h"
#include "os/Product.h"
#include "os/ProfileFile.h"
#include "scenarios/entry/EntryScenario.h"

#include <QDir>

using namespace std::chrono_literals;

namespace {

constexpr char TipCaption[] = "Kelvane Daily Pop-Up";

/// An installation of its own, with one set of tips.
class StartupTip : public EntryScenario {
    void SetUp() override
    {
        const QString installation = TestPath("installed");
        ASSERT_TRUE(QDir().mkpath(installation + "/popup"));
        ASSERT_OK(WriteFile(installation + "/kelvane", ""));
        ASSERT_OK(WriteFile(installation + "/popup/tips.ini",
                            "[Header]\nDescription=Tips\nType=Text\nNumberOfTips=1\n[Tips]\n1=Press F1 for help.\n"));
        ASSERT_OK(ProfileFile::System().WriteString(text::ProductName, "Path", installation));
        // Comes last, so that the files and the profile entry exist when the base class sets up.
        EntryScenario::SetUp();
    }
};

TEST_F(StartupTip, ComesUpOnceTheProgramRuns)
{
    script.ExpectDialog(TipCaption, [](QDialog& dialog) { dialog.accept(); });
    PassTime(1s);
    EXPECT_TRUE(script.IsFinished());
}

TEST_F(StartupTip, WaitsWhileTheUserIsInADialogAlready)
{
    OXEntryModify& call = New(Command::NewPhoneCall);
    // No tip is queued for this second; it is expected only after the call dialog has gone.
    PassTime(1s);
    call.reject();
    Settle();

    script.ExpectDialog(TipCaption, [](QDialog& dialog) { dialog.accept(); });
    PassTime(1s);
    EXPECT_TRUE(script.IsFinished());
}

} // namespace

/*
 * Drives the list that mixes several entry types through the running application, and checks its
 * order, its focus, the Who column and what survives a restart. The tests move the clock before
 * storing a further entry, so the order of adding is also the order of change, and the list must
 * show it reversed. After a change to the database while the view is open, Settle() has to run
 * before the rows are compared. Dialogs are scripted ahead of the command that raises them.
 */
#include "controls/editor/OXTextEditor.h"
#include "engine/settings/OXInitFile.h"
#include "os/Clock.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "support/TestUsers.h"
#include "support/app/ListTest.h"
#include "ui/KVPreferences.h"
#include "viewkit/ViewTextArea.h"
#include "viewkit/panes/OXViewPane.h"

#include <QSignalSpy>

namespace {

using testing::ElementsAre;

class GlobalListTest : public ListTest {
protected:
    static EntryId AddLater(EntryType type, const QString& text)
    {
        // The clock moves before the entry is stored, so each entry added here falls on a day of
        // its own. In the first test the task, note and meeting come one, two and three days after
        // the address.
        Clock::Advance(std::chrono::days(1));
        return AddEntry(CurrentDatabase(), type, text);
    }
};

TEST_F(GlobalListTest, TheLatestChangeComesFirst)
{
    const EntryId address = AddAddress(CurrentDatabase(), "Ada", "Lindqvist", "Northwind Mills");
    const EntryId task = AddLater(EntryType::Task, "Order the spring catalogue");
    const EntryId note = AddLater(EntryType::Note, "Ideas for the trade fair\nA larger stand, and coffee.");
    OpenView(ViewType::GlobalList);
    EXPECT_THAT(Listed(), ElementsAre(note, task, address));

    const EntryId meeting = AddLater(EntryType::Schedule, "Budget meeting");
    Settle();
    EXPECT_THAT(Listed(), ElementsAre(meeting, note, task, address));
    SavePicture(Frame(), "global-list");

    // One day after TestNow is the day the task was added, so the focus must land on it.
    List().ShowDate(TestNow.AddDays(1));
    EXPECT_EQ(List().Pane().FocusEntryId(), task);

    Trigger(Command::GrowShrinkText);
    // Without this minute the edit would bear the same time as the meeting, and the task could not
    // be relied on to move above it.
    Clock::Advance(std::chrono::minutes(1));
    QTest::mouseClick(List().TextArea().Editor().viewport(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), " today");
    SavePicture(Frame(), "global-list-text");
    Trigger(Command::GrowShrinkText);
    EXPECT_THAT(Listed(), ElementsAre(task, meeting, note, address));
    EXPECT_EQ(List().Pane().FocusEntryId(), task);
}

TEST_F(GlobalListTest, AChangeAtTheStartReadsTheRowsInSightOnce)
{
    const EntryId task = AddLater(EntryType::Task, "Order the spring catalogue");
    OpenView(ViewType::GlobalList);
    // The spy is created after the view has opened, so the first fill is not counted.
    const QSignalSpy fills(&List().Pane(), &OXViewPane::Filled);

    const EntryId meeting = AddLater(EntryType::Schedule, "Budget meeting");
    Settle();
    EXPECT_THAT(Listed(), ElementsAre(meeting, task));
    EXPECT_EQ(List().Pane().FocusEntryId(), task);
    EXPECT_EQ(fills.count(), 1);
}

TEST_F(GlobalListTest, WhoIsShownOnceThereAreOtherAssignees)
{
    OpenView(ViewType::GlobalList);
    EXPECT_FALSE(Shows(FieldCode::Who));
    AddWhoCat(CurrentDatabase(), {.kind = {WhoCatFamily::Assignees, WhoCatPart::PersonalNames}, .name = "Robin"});
    Settle();
    EXPECT_TRUE(Shows(FieldCode::Who));
}

TEST_F(GlobalListTest, SavedSettingsComeBackAfterARestart)
{
    const EntryId apples = AddLater(EntryType::Note, "Apples");
    const EntryId pears = AddLater(EntryType::Task, "Pears");
    OpenView(ViewType::GlobalList);
    Trigger(Command::GrowEntries);
    script.ExpectDialog("Save Settings", [](QDialog& dialog) { Click(dialog, "yes"); });
    Trigger(Command::SaveViewSettings);
    List().close();

    Restart();
    OpenView(ViewType::GlobalList);
    EXPECT_THAT(Listed(), ElementsAre(pears, apples));
    EXPECT_EQ(List().Pane().LinesPerEntry(), 4);
    List().close();

    // More lines than an entry can have are passed over, and the list keeps its usual size.
    OXInitFile settings;
    ASSERT_TRUE(settings.SelectSection("Global List"));
    settings.WriteShort("LinesPerEntry", 10);
    ASSERT_OK(settings.Commit());
    OpenView(ViewType::GlobalList);
    EXPECT_EQ(List().Pane().LinesPerEntry(), 3);
}

TEST_F(GlobalListTest, AStartupViewComesBackAsItWas)
{
    const EntryId found = AddLater(EntryType::Note, "Apples");
    AddLater(EntryType::Note, "Pears");
    OpenView(ViewType::GlobalList);
    ASSERT_TRUE(List().Query().Search().words.SetText("app", false));
    Trigger(Command::GrowEntries);
    const QRect place(20, 30, 700, 400);
    List().setGeometry(place);
    // Has to be set before the views are saved, or the search words would not be stored with them.
    Preferences().SetIncludeSearchWhenSaving(true);
    ASSERT_OK(ViewHost::Require().SaveStartupViews());

    Restart();
    ASSERT_EQ(ActiveViewType(), ViewType::GlobalList);
    EXPECT_EQ(List().geometry(), place);
    EXPECT_EQ(List().Pane().LinesPerEntry(), 4);
    EXPECT_THAT(Listed(), ElementsAre(found));
    SavePicture(Frame(), "global-list-search");

    // The second row shows that Pears was only hidden by the search.
    Click(List(), "search-clear");
    EXPECT_EQ(Listed().size(), 2u);
}

} // namespace

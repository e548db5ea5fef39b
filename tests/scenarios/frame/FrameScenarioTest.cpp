/*
 * Drives the running program through its frame and checks what ends up in the database, the
 * selection and the windows. Each test queues the boxes and dialogs it expects on the fixture's
 * script first and triggers the exit or command afterwards, because they come up while that call
 * is still running. The first fixture leaves the program with unsaved entry dialogs open, the next
 * ones run commands on list entries, some with text still being typed, and the last deletes from
 * the planner.
 */
#include "controls/editor/OXTextEditor.h"
#include "engine/settings/OXInitFile.h"
#include "scenarios/entry/EntryScenario.h"
#include "scenarios/views/PlannerScenario.h"
#include "support/app/ListTest.h"
#include "ui/OXThermoDialogBase.h"
#include "viewkit/ViewTextArea.h"
#include "views/daily/OXDailyView.h"
#include "views/planner/OXSchedPane.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr char SaveQuestion[] = "At least one entry is being modified or added. Do you want to save before exiting "
                                "application?";
constexpr char LoseQuestion[] = "Are you sure you want to lose your changes?";

/// Presses a key in the progress dialog as soon as it shows, and remembers that it showed.
class ProgressWatcher : public QObject {
public:
    // The filter sits on the application object, so it also sees a dialog that does not exist yet
    // when the watcher is made. Qt removes it when the watcher is destroyed.
    explicit ProgressWatcher(std::optional<Qt::Key> key = {})
        : m_key(key)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* progress = qobject_cast<OXThermoDialogBase*>(watched);
        if (event->type() != QEvent::Show || !progress)
            return false;
        shown = true;
        // The Show event arrives while the dialog is still being shown, so the key waits for the
        // event loop through a zero timer. The dialog is the timer's context object: if it is
        // destroyed first, the lambda does not run and its captured pointer is not used.
        if (m_key)
            QTimer::singleShot(0, progress, [progress, key = *m_key] {
                SavePicture(*progress, "selection-progress");
                QTest::keyClick(progress, key);
            });
        // Returning true would swallow the event, and the dialog would not get it.
        return false;
    }

    bool shown = false;

private:
    std::optional<Qt::Key> m_key;
};

// Opens the settings anew and takes a stored "X" as the sign that the frame has written its
// settings, which tells a completed exit from a refused one.
bool FrameSettingsStored()
{
    OXInitFile settings;
    settings.SelectSection("Startup");
    return settings.ReadShort("X").has_value();
}

class Shutdown : public EntryScenario {
protected:
    // The first answer is for the save question, and a second one, if given, for the question
    // about losing changes. {No, Yes} queues both boxes, while {Cancel} or {Yes} queues only the
    // first. The list must hold at least one answer, as the first is read without a check.
    void ExpectAnswers(std::initializer_list<Answer> answers)
    {
        auto answer = answers.begin();
        script.ExpectMessage(SaveQuestion, *answer);
        if (++answer != answers.end())
            script.ExpectMessage(LoseQuestion, *answer);
    }
};

TEST_F(Shutdown, ExitWithUnsavedDialogsAnsweredEachWay)
{
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Old");
    // The note is not stored yet, so its id is predicted as the one after the task's. The same id
    // later shows both that discarding wrote no note and that saving did.
    const EntryId note = task + 1;
    OXEntryModify& changed = Modify(task);
    Perform(changed, {"note:Changed"});
    OXEntryModify& added = New(Command::NewNote);
    Perform(added, {"note:Idea"});

    // Cancel, and No that the user takes back, leave both dialogs open and listed, and the program as it was.
    for (const auto answers : {std::initializer_list<Answer>{Answer::Cancel}, {Answer::No, Answer::No}}) {
        // The first round queues one box and the second round two; both must end with the exit
        // refused.
        ExpectAnswers(answers);
        EXPECT_FALSE(Exit());
        EXPECT_THAT(EntryDialogs().All(), ElementsAre(&changed, &added));
        EXPECT_TRUE(added.isVisible());
        // The dialog opened first is the active one after a refusal, although the other was opened
        // later.
        EXPECT_EQ(QApplication::activeWindow(), &changed);
    }
    EXPECT_FALSE(FrameSettingsStored());
    EXPECT_TRUE(script.IsFinished());

    // No followed by Yes gives up the changes of both dialogs at once. The exit and the new start
    // are asserted because the checks after them need a running program.
    ExpectAnswers({Answer::No, Answer::Yes});
    ASSERT_TRUE(Exit());
    EXPECT_TRUE(FrameSettingsStored());
    ASSERT_TRUE(Start());
    EXPECT_EQ(Stored(task).text, "Old");
    EXPECT_FALSE(EntryExists(CurrentDatabase(), note));

    // The dialogs of the earlier run are gone, so the references from above must not be used again
    // and both are opened anew. One Yes then has to store the changed task and the new note
    // together.
    Perform(Modify(task), {"note:Changed"});
    Perform(New(Command::NewNote), {"note:Idea"});
    ExpectAnswers({Answer::Yes});
    Restart();
    EXPECT_EQ(Stored(task).text, "Changed");
    EXPECT_EQ(Stored(note).text, "Idea");
}

TEST_F(Shutdown, TheCloseButtonTakesTheRoadOfExit)
{
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Old");
    Perform(Modify(task), {"note:Changed"});
    ExpectAnswers({Answer::Cancel});
    // Here the request comes from the window and not from Exit(), so the outcome is read from the
    // application after the pending events have run.
    Frame().close();
    Settle();
    EXPECT_FALSE(App().HasExited());
    EXPECT_TRUE(Frame().isVisible());

    ExpectAnswers({Answer::Yes});
    Frame().close();
    Settle();
    ASSERT_TRUE(App().HasExited());
    ASSERT_TRUE(Start());
    EXPECT_EQ(Stored(task).text, "Changed");
}

class BatchCommands : public ListTest {
protected:
    // Returns the ids in the order of the texts, so tests can address entries by index. Pending
    // events run before it returns, which gives an open list the chance to catch up before a
    // command selects in it.
    std::vector<EntryId> AddTasks(std::initializer_list<const char*> texts)
    {
        std::vector<EntryId> ids;
        for (const char* text : texts)
            ids.push_back(AddEntry(CurrentDatabase(), EntryType::Task, text));
        Settle();
        return ids;
    }
};

TEST_F(BatchCommands, DeleteSkipsTheEntryThatAnotherProgramHolds)
{
    OpenView(ViewType::TaskList);
    const std::vector<EntryId> tasks = AddTasks({"Call the bank", "Order paper", "Book the hall"});
    QProcess colleague;
    // The second process is told to hold the middle entry. Waiting for its first output keeps the
    // delete from starting before it has got that far.
    colleague.start(PeerProgram("colleague"), {CurrentDatabase().Path(), "", "hold-" + QString::number(tasks[1])});
    ASSERT_TRUE(colleague.waitForReadyRead());

    Trigger(Command::SelectAll);
    ASSERT_EQ(Selection().Count(), 3);
    // Must exist before the command is triggered, as the progress dialog comes and goes within
    // that call.
    const ProgressWatcher progress;
    script.ExpectMessage("Are you sure you want to Delete 3 entries from the database?", Answer::Yes);
    script.ExpectMessage("Unable to Delete 1 entry(s) - entry in use, or no Delete rights.");
    Trigger(Command::DeleteEntry);

    EXPECT_TRUE(progress.shown);
    // Of three selected entries two are deleted and the held one stays listed. The selection is
    // empty afterwards, and with it the delete command is disabled.
    EXPECT_THAT(Listed(), ElementsAre(tasks[1]));
    EXPECT_FALSE(EntryExists(CurrentDatabase(), tasks[0]));
    EXPECT_FALSE(EntryExists(CurrentDatabase(), tasks[2]));
    EXPECT_EQ(Selection().Count(), 0);
    EXPECT_FALSE(Commands().IsEnabled(Command::DeleteEntry));
    // Closing its input lets the colleague end. The test waits for that before it deletes again,
    // since the entry could otherwise still be held.
    colleague.closeWriteChannel();
    EXPECT_TRUE(colleague.waitForFinished());
    EXPECT_EQ(colleague.exitCode(), 0);

    // Once the other program has let it go, the entry goes too, and one entry needs no progress dialog.
    Trigger(Command::SelectAll);
    // The earlier watcher is still alive and has already seen a dialog, so a new one with its flag
    // unset is needed to judge this delete alone.
    const ProgressWatcher single;
    script.ExpectMessage("Are you sure you want to Delete 1 entry from the database?", Answer::Yes);
    Trigger(Command::DeleteEntry);
    EXPECT_FALSE(single.shown);
    EXPECT_FALSE(EntryExists(CurrentDatabase(), tasks[1]));
}

TEST_F(BatchCommands, EscapeStopsTheBatchBeforeTheNextEntry)
{
    OpenView(ViewType::TaskList);
    const std::vector<EntryId> tasks = AddTasks({"Call the bank", "Order paper"});
    Trigger(Command::SelectAll);
    // The key is pressed as soon as the progress dialog shows. Since neither task may end up
    // finished, the command has to notice it before it handles the first entry.
    const ProgressWatcher progress(Qt::Key_Escape);
    script.ExpectMessage("Are you sure you want to Finish 2 entries?", Answer::Yes);
    Trigger(Command::FinishEntry);

    EXPECT_TRUE(progress.shown);
    for (const EntryId task : tasks)
        EXPECT_FALSE(ReadEntry(CurrentDatabase(), task).Record().finished);
}

class EditedText : public BatchCommands {
protected:
    /// Adds a task, and types in the view's text area while it shows the task.
    EntryId AddTaskAndEditItsText()
    {
        // Clicking the first line selects the task, and clicking the editor moves the focus there.
        // Ctrl+End puts the cursor behind the existing text, so the typing gives "Order paper and
        // ink". No step here stores the text, which leaves that to the command under test.
        OpenView(ViewType::TaskList);
        const EntryId task = AddTasks({"Order paper"}).front();
        QTest::mouseClick(&List().Pane(), Qt::LeftButton, {}, LinePoint(0));
        Trigger(Command::GrowShrinkText);
        QTest::mouseClick(List().TextArea().Editor().viewport(), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), " and ink");
        // Guards the assumption that the first line is the new task, which matters when a test
        // calls this a second time.
        EXPECT_EQ(Selection().FirstEntryId(), task);
        return task;
    }
};

TEST_F(EditedText, FinishAndDeleteTakeTheEntryWithItsText)
{
    const EntryId task = AddTaskAndEditItsText();
    script.ExpectMessage("Are you sure you want to Finish 1 entry?", Answer::Yes);
    Trigger(Command::FinishEntry);
    const EntryRecord finished = ReadEntry(CurrentDatabase(), task).Record();
    EXPECT_TRUE(finished.finished);
    EXPECT_EQ(finished.text, "Order paper and ink");

    const EntryId other = AddTaskAndEditItsText();
    script.ExpectMessage("Are you sure you want to Delete 1 entry from the database?", Answer::Yes);
    Trigger(Command::DeleteEntry);
    EXPECT_FALSE(EntryExists(CurrentDatabase(), other));
}

TEST_F(EditedText, DuplicateTakesTheTextThatIsBeingEdited)
{
    const EntryId task = AddTaskAndEditItsText();

    Trigger(Command::DuplicateEntry);
    // The original is checked as well as the copy, so the pending text has to reach the stored
    // entry and not just the duplicate.
    EXPECT_EQ(ReadEntry(CurrentDatabase(), task).Record().text, "Order paper and ink");
    ASSERT_TRUE(EntryExists(CurrentDatabase(), task + 1));
    EXPECT_EQ(ReadEntry(CurrentDatabase(), task + 1).Record().text, "Order paper and ink");
}

using DirectDelete = PlannerScenario;

TEST_F(DirectDelete, OneOccurrenceAsksOnlyWhichDaysGoAndAPlainEntryAfterItAsksAgain)
{
    const RecurrencePattern everyDay{.weekdaySet = RecurrencePattern::AllWeekdays};
    // The series begins two days back, so the occurrence deleted below lies inside it and not at
    // its start. The one on the next day shows that the rest of the series survives.
    const EntryId series = AddSeries(CurrentDatabase(), EntryType::Schedule, "Stand-up", everyDay, At(10, 0, -2));
    const EntryId lunch = AddSchedule(CurrentDatabase(), "Lunch", At(12));
    OXSchedPane& schedule = Open<OXDailyView>(ViewType::DailyPlanner).SchedulePane();
    ASSERT_TRUE(ReadEntry(CurrentDatabase(), series).IsOccurrence(At(10)));

    QTest::mouseClick(&schedule, Qt::LeftButton, {}, LineAt(schedule, At(10)).rect.center());
    script.ExpectDialog("Deleting Recurring Entry", [](QDialog& dialog) {
        Click(dialog, "single");
        Click(dialog, "ok");
    });
    // Only the recurring dialog is queued here; its choice of days takes the place of the usual
    // delete question.
    Trigger(Command::DeleteEntry);
    EXPECT_FALSE(ReadEntry(CurrentDatabase(), series).IsOccurrence(At(10)));
    EXPECT_TRUE(ReadEntry(CurrentDatabase(), series).IsOccurrence(At(10, 0, 1)));

    // The occurrence was selected and is gone; the plain entry selected now is asked about.
    QTest::mouseClick(&schedule, Qt::LeftButton, {}, LineAt(schedule, At(12)).rect.center());
    ASSERT_EQ(Selection().FirstEntryId(), lunch);
    script.ExpectMessage("Are you sure you want to Delete 1 entry from the database?", Answer::No);
    Trigger(Command::DeleteEntry);
    EXPECT_TRUE(EntryExists(CurrentDatabase(), lunch));
}

} // namespace

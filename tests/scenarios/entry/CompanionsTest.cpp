/*
 * Drives entry dialogs together with what surrounds them: recurrence questions, conflicts, linked
 * entries, attachments, link mode, type changes and the clipboard. Most steps act on Dialog(), the
 * last entry dialog in the list, so the target changes as soon as another entry is opened from a
 * page. A test that needs the outer dialog later keeps a reference to it or to one of its
 * controls. Results are read back from the database, because several actions are stored at once
 * while others wait for OK.
 */
#include "controls/calendar/CalendarDropTarget.h"
#include "controls/tabs/OXDlgTabsControl.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "support/StoredEntries.h"
#include "support/app/AppTest.h"
#include "viewkit/panes/OXViewPane.h"
#include "views/globallist/OXGlobalView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>

using testing::ElementsAre;

namespace {

class EntryCompanions : public AppTest {
protected:
    // Looks the dialog up anew on each call. It throws when none is open, since a function that
    // returns a reference can use neither a null result nor an ASSERT.
    static QWidget& Dialog()
    {
        const std::vector<EntryDialog*> dialogs = EntryDialogs().All();
        if (dialogs.empty())
            throw std::runtime_error("No entry dialog is open");
        return dialogs.back()->Window();
    }

    // Clicks OK without checking that the dialog closes, so it also serves where the first OK is
    // meant to be held up, as with conflicts.
    static void Save()
    {
        Click(Dialog(), "ok");
        Settle();
    }

    // Clicks the middle of the tab with this caption, as a user would. A caption that no tab has
    // clicks nothing and leaves the current page showing.
    static void ShowTab(const QString& caption)
    {
        auto& tabs = Find<OXDlgTabsControl>(Dialog(), "tabs");
        for (int tab = 0; tab < tabs.Count(); ++tab) {
            if (tabs.Caption(tab) == caption)
                QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(tab).center());
        }
    }

    /// Clicks a row of the global list, where the latest entry comes first.
    static void ClickRow(int row)
    {
        // Casting to a reference throws if the active view is not the global list, so a test has
        // to open that view first.
        OXViewPane& pane = dynamic_cast<OXGlobalView&>(*ActiveView()).Pane();
        QTest::mouseClick(&pane, Qt::LeftButton, {}, pane.Rows().front().items.at(row).rect.center());
        Settle();
    }

    // Returns the start of each scheduled occurrence from TestNow to three months later. A series
    // contributes one time for each of its days, so exceptions and moved days show up here.
    static std::vector<PackedDateTime> ScheduleTimes()
    {
        const KVViewQuery query(CurrentDatabase());
        OXEntryCollector collector(CollectorKind::Schedule, query);
        collector.SetRange(TestNow, TestNow.AddMonths(3));
        std::vector<PackedDateTime> times;
        for (const OXKey& key : collector.AllRows())
            times.push_back(key.date);
        return times;
    }

    void ExpectScope(const QString& title, const QString& choice, const QString& date)
    {
        // Captured by value, because the step runs after this function has returned and its
        // parameters are gone.
        script.ExpectDialog(title, [=](QDialog& dialog) {
            Click(dialog, choice);
            Type(dialog, "date", date);
            Click(dialog, "ok");
        });
    }
};

} // namespace

// TestNow is Wednesday 3/11/2026, so the series falls on 3/11, 3/18, 3/25, 4/1, 4/8 and so on.
// Each of the three changes touches a different day, and the list at the end shows all of them at
// once.
TEST_F(EntryCompanions, AWeeklySeriesWithOneDayChangedOneMovedAndItsFutureDeleted)
{
    OpenView(ViewType::GlobalList);
    Trigger(Command::NewSchedule);
    Type(Dialog(), "begin", "10 am");
    Type(Dialog(), "end", "11 am");
    script.ExpectDialog("Recurring Information", [](QDialog& dialog) {
        Choose(dialog, "interval", "Weekly");
        Click(dialog, "everyWednesday");
        Click(dialog, "ok");
    });
    // This click opens the recurrence dialog, so its steps must already be queued.
    Click(Dialog(), "recurrence");
    Save();
    ClickRow(0);
    const EntryId series = Selection().FirstEntryId();

    ExpectScope("Modifying Recurring Entry", "single", "3/18/2026");
    Trigger(Command::ModifyEntry);
    Type(Dialog(), "begin", "10:30 am");
    Save();

    // Fourteen days on is 3/25, and the move takes that one day to 3/26. It is called directly, so
    // no scope dialog is expected.
    const ShownEntry dragged{series, EntryType::Schedule, TestNow.AddDays(14), true};
    ASSERT_OK(MoveEntryToDay(CurrentDatabase(), dragged, TestNow.AddDays(15)));

    // The selected day is 4/1 but the date typed into the dialog is 4/8, so 4/1 survives and the
    // series ends after it.
    Selection().SelectOnly({series, EntryType::Schedule, TestNow.AddDays(21), true});
    ExpectScope("Deleting Recurring Entry", "future", "4/8/2026");
    Trigger(Command::DeleteEntry);

    // Reading after a restart shows that the exceptions were stored and not merely kept in memory.
    Restart();
    // The last argument is the minute of the day: 600 is 10:00 and 630 is the 10:30 given to 3/18
    // alone.
    EXPECT_THAT(ScheduleTimes(), ElementsAre(PackedDateTime(2026, 3, 11, 600), PackedDateTime(2026, 3, 18, 630),
                                             PackedDateTime(2026, 3, 26, 600), PackedDateTime(2026, 4, 1, 600)));
}

// The dentist is tomorrow from 9 to 10 am, so an appointment at 9:30 overlaps it. The first OK
// shows the conflict, and the second one saves after the dentist has been moved a day on.
TEST_F(EntryCompanions, AConflictStopsTheFirstOkAndOpensFromItsPage)
{
    const EntryId dentist = AddSchedule(CurrentDatabase(), "Dentist", TestNow.AddDays(1));
    Trigger(Command::NewSchedule);
    Type(Dialog(), "date", "tomorrow");
    Type(Dialog(), "begin", "9:30 am");
    Save();
    // Taken now, because once the dentist's dialog is open Dialog() would return that one instead.
    QListWidget& conflicts = Find<QListWidget>(Dialog(), "conflicts");
    ASSERT_TRUE(conflicts.isVisible());
    conflicts.setCurrentRow(0);
    SavePicture(Dialog(), "entry-conflicts");

    Click(Dialog(), "modifyConflict");
    EXPECT_EQ(EntryDialogs().All().back()->EditedEntry(), dentist);
    Type(Dialog(), "date", "+1 d");
    Save();
    // Saving the dentist on its new day has to empty the list in the dialog that is still open
    // behind it.
    EXPECT_EQ(conflicts.count(), 0);
    Save();
    EXPECT_EQ(ScheduleTimes().size(), 2U);
}

TEST_F(EntryCompanions, ACallMadeFromAnAddressIsFilledInAndLinked)
{
    const EntryId address = AddAddress(CurrentDatabase(), "Ann", "Lee");
    // Only the third number is filled in, so the call has to find a number that is not in the
    // first place.
    EditEntry(CurrentDatabase(), address,
              [](EntryRecord& record) { record.address.phones[2].SetNumber("555-0142", "206"); });
    OpenEntry(address);
    ShowTab("Phone Calls");
    Click(Dialog(), "newItem");
    Save();
    EXPECT_TRUE(Find(Dialog(), "modifyItem").isEnabled());
    SavePicture(Dialog(), "entry-linked-calls");
    ShowTab("Attachments");
    SavePicture(Dialog(), "entry-attachments");
    // The address was stored before, so the link to the call is already written and cancelling the
    // address does not undo it.
    Click(Dialog(), "cancel");

    const std::vector<EntryId> links = CurrentDatabase().LinkedEntries(address);
    ASSERT_EQ(links.size(), 1U);
    const CallFields call = ReadEntry(CurrentDatabase(), links.front()).Record().call;
    EXPECT_EQ(call.name, "Lee, Ann");
    EXPECT_EQ(call.phone.GetPart(PhonePart::Number), "(206) 555-0142");
}

// Breaking a link and deleting an entry both take effect at once. Only lunch remains linked at the
// end: ideas loses its link but still exists, and offer is gone altogether.
TEST_F(EntryCompanions, LinksBrokenOrDeletedOnThePagesGoEvenOnCancel)
{
    const EntryId address = AddAddress(CurrentDatabase(), "Ann", "Lee", "Northwind Mills");
    EditEntry(CurrentDatabase(), address, [](EntryRecord& record) {
        record.attachments = {{"/home/ann/Documents/contract 2026.pdf"},
                              {"/home/ann/notes.txt", "gedit", "--new-window"}};
    });
    const EntryId lunch = AddSchedule(CurrentDatabase(), "Lunch at the harbour", TestNow.AddDays(1));
    const EntryId offer = AddEntry(CurrentDatabase(), EntryType::Task, "Send the offer");
    const EntryId ideas = AddEntry(CurrentDatabase(), EntryType::Note, {},
                                   [](EntryRecord& record) { record.title = "Ideas for the fair"; });
    for (const EntryId other : {lunch, offer, ideas})
        ASSERT_OK(CurrentDatabase().LinkEntries(address, other));

    OpenEntry(address);
    ShowTab("Meetings");
    SavePicture(Dialog(), "entry-meetings");
    ShowTab("Linked Entries");
    SavePicture(Dialog(), "entry-linked-entries");
    // The filter leaves a single entry in the list each time, so the buttons act on a known one
    // without a row being clicked.
    Choose(Dialog(), "linkFilter", "Notes");
    script.ExpectMessage("break this link?", Answer::Yes);
    Click(Dialog(), "breakLink");
    Choose(Dialog(), "linkFilter", "Tasks");
    script.ExpectMessage("delete this entry?", Answer::Yes);
    Click(Dialog(), "deleteItem");
    ShowTab("Attachments");
    SavePicture(Dialog(), "entry-attachments-listed");
    Click(Dialog(), "cancel");
    Settle();

    EXPECT_THAT(CurrentDatabase().LinkedEntries(address), ElementsAre(lunch));
    EXPECT_FALSE(EntryExists(CurrentDatabase(), offer));
    EXPECT_TRUE(EntryExists(CurrentDatabase(), ideas));
}

TEST_F(EntryCompanions, SeriesDeletedOnAPageAskWhichDaysAtTheEndAndWhatIsLeftStaysLinked)
{
    const EntryId address = AddAddress(CurrentDatabase(), "Ann", "Lee");
    std::vector<EntryId> series;
    for (const QString& text : {"Stand-up", "Review", "Planning"}) {
        // The size before the push gives 0, 1 and 2, so the series start on 3/11, 3/12 and 3/13
        // and are listed in that order.
        const PackedDateTime first = TestNow.AddDays(static_cast<int>(series.size()));
        series.push_back(
            AddSeries(CurrentDatabase(), EntryType::Schedule, text, {.kind = RecurrenceKind::Daily}, first));
        ASSERT_OK(CurrentDatabase().LinkEntries(address, series.back()));
    }
    OpenEntry(address);
    ShowTab("Meetings");
    // The row only counts the clicks. Each deletion takes one row off the page, and the next click
    // acts on what remains.
    for (std::size_t row = 0; row < series.size(); ++row) {
        script.ExpectMessage("delete this entry?", Answer::Yes);
        Click(Dialog(), "deleteItem");
    }
    EXPECT_EQ(Find<QTreeWidget>(Dialog(), "meetings").topLevelItemCount(), 0);

    // The questions come in the order of the deletions. The first series loses only 3/13, the
    // second is cancelled and stays whole, and the third is deleted completely.
    ExpectScope("Deleting Recurring Entry", "single", "3/13/2026");
    script.ExpectDialog("Deleting Recurring Entry", [](QDialog& dialog) { Click(dialog, "cancel"); });
    script.ExpectDialog("Deleting Recurring Entry", [](QDialog& dialog) {
        Click(dialog, "all");
        Click(dialog, "ok");
    });
    Save();
    EXPECT_THAT(ReadEntry(CurrentDatabase(), series[0]).Record().exceptions, ElementsAre(QDate(2026, 3, 13)));
    EXPECT_TRUE(ReadEntry(CurrentDatabase(), series[1]).Record().exceptions.empty());
    EXPECT_FALSE(EntryExists(CurrentDatabase(), series[2]));
    // The page had already dropped all three rows, yet the two series that still exist must keep
    // their links.
    EXPECT_THAT(CurrentDatabase().LinkedEntries(address), ElementsAre(series[0], series[1]));
}

TEST_F(EntryCompanions, ANewEntryIsLinkedToWhatIsMadeFromItsPageOnlyWhenItIsSaved)
{
    // Adds a task from the page of the current dialog and returns its id, or NoEntry if the list
    // does not hold exactly one item. It has to return a value, so it uses EXPECT, as ASSERT works
    // only in void functions.
    const auto newTaskFromLinks = [] {
        ShowTab("Linked Entries");
        // Kept before the menu opens the task, which then becomes what Dialog() returns until it
        // is saved.
        QWidget& source = Dialog();
        Find<QMenu>(source, "addMenu").actions().at(3)->trigger();
        EXPECT_NE(&Dialog(), &source) << "No task dialog";
        Save();
        const QTreeWidget& list = Find<QTreeWidget>(source, "linkedEntries");
        EXPECT_EQ(list.topLevelItemCount(), 1);
        return list.topLevelItemCount() == 1 ? EntryId(list.topLevelItem(0)->data(0, Qt::UserRole).toInt()) : NoEntry;
    };

    Trigger(Command::NewSchedule);
    const EntryId task = newTaskFromLinks();
    Save();
    const std::vector<EntryId> links = CurrentDatabase().LinkedEntries(task);
    ASSERT_EQ(links.size(), 1U);
    EXPECT_EQ(ReadEntry(CurrentDatabase(), links.front()).Type(), EntryType::Schedule);

    Trigger(Command::NewNote);
    const EntryId keptTask = newTaskFromLinks();
    Click(Dialog(), "cancel");
    Settle();
    EXPECT_TRUE(EntryExists(CurrentDatabase(), keptTask));
    // The task was saved on its own and outlives the cancelled note, but no link may point to a
    // note that was never stored.
    EXPECT_TRUE(CurrentDatabase().LinkedEntries(keptTask).empty());
}

TEST_F(EntryCompanions, FilesDroppedOnAFieldOfAnyPageAreAttached)
{
    Trigger(Command::NewNote);
    Type(Dialog(), "title", "Fair");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/home/ann/stand plan.pdf")});
    // A plain text field would insert this text, so the unchanged title below shows that the drop
    // was taken as a file.
    files.setText(files.urls().front().toString());
    QDragEnterEvent enter({}, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, {});
    QDropEvent drop({}, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, {});
    // The enter event goes first, as in a real drag, where a widget gets the drop only after it
    // has accepted the drag.
    QCoreApplication::sendEvent(&Find(Dialog(), "title"), &enter);
    QCoreApplication::sendEvent(&Find(Dialog(), "title"), &drop);
    EXPECT_EQ(TextOf(Dialog(), "title"), "Fair");
    ShowTab("Attachments");
    EXPECT_EQ(Find<QListWidget>(Dialog(), "attachments").count(), 1);

    Save();
    const std::vector<EntryRecord> stored = StoredRecords(CurrentDatabase());
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored.front().attachments, (OXAttachmentList{{"/home/ann/stand plan.pdf"}}));
}

TEST_F(EntryCompanions, LinkModeLinksWithTheEntryThatIsClickedNext)
{
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Send the offer");
    // The list puts the latest entry first. The minute between them makes the address row 0 and
    // the task row 1.
    PassTime(std::chrono::minutes(1));
    const EntryId address = AddAddress(CurrentDatabase(), "Ann", "Lee", "Northwind Mills");
    OpenView(ViewType::GlobalList);
    ClickRow(0);

    Trigger(Command::LinkEntry);
    EXPECT_EQ(Commands().Action(Command::LinkEntry)->text(), "Cancel &Link Entry");
    SavePicture(*Find(Frame(), "source").window(), "link-mode");
    // Row 0 is the address itself, and clicking the entry that is being linked ends the mode
    // without a link.
    ClickRow(0);
    EXPECT_EQ(LinkMode::Get(), nullptr);
    EXPECT_TRUE(CurrentDatabase().LinkedEntries(address).empty());

    Trigger(Command::LinkEntry);
    ClickRow(1);
    EXPECT_THAT(CurrentDatabase().LinkedEntries(address), ElementsAre(task));
    // The click on the task is used up by the link, so the selection must still be the address.
    EXPECT_THAT(Selection().Ids(), ElementsAre(address));
    EXPECT_EQ(Commands().Action(Command::LinkEntry)->text(), "&Link Entry...");

    // An entry that another user has deleted meanwhile.
    Trigger(Command::LinkEntry);
    ASSERT_NE(LinkMode::Get(), nullptr);
    script.ExpectMessage("Failed to link entries.");
    LinkMode::Get()->LinkWith(address + 100);
    EXPECT_EQ(LinkMode::Get(), nullptr);
}

TEST_F(EntryCompanions, AChangeOfTypeIsStoredOnOkOnly)
{
    const EntryId id = AddEntry(CurrentDatabase(), EntryType::Note, "Order toner",
                                [](EntryRecord& record) { record.attachments = {{"/docs/order.pdf"}}; });
    OpenView(ViewType::GlobalList);
    Select({id});
    Trigger(Command::ChangeToTask);
    // Until OK the change of type exists only in the dialog, so the stored entry is still a note.
    Click(Dialog(), "cancel");
    EXPECT_EQ(ReadEntry(CurrentDatabase(), id).Type(), EntryType::Note);

    Select({id});
    Trigger(Command::ChangeToTask);
    Save();
    const EntryRecord task = ReadEntry(CurrentDatabase(), id).Record();
    EXPECT_EQ(task.type, EntryType::Task);
    EXPECT_EQ(task.text, "Order toner");
    EXPECT_EQ(task.attachments.size(), 1U);
}

TEST_F(EntryCompanions, CopyingAsksWhichAddress)
{
    const EntryId id = AddAddress(CurrentDatabase(), "Ann", "Lee");
    EditEntry(CurrentDatabase(), id, [](EntryRecord& record) {
        record.address.work.city = "Seattle";
        record.address.home.city = "Tacoma";
    });
    OpenView(ViewType::GlobalList);
    Select({id});
    script.ExpectDialog("Copy Address To Clipboard", [](QDialog& dialog) {
        // Both addresses have a city, so the clipboard has to hold the one that was chosen and not
        // the other.
        Click(dialog, "home");
        SavePicture(dialog, "work-or-home");
        Click(dialog, "ok");
    });
    Trigger(Command::CopyEntry);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Tacoma"));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains("Seattle"));
}

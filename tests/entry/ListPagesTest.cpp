/*
 * Drives the attachments, conflicts and links pages as a user would, by finding widgets by object
 * name and clicking them, and then checks both the lists shown and the data behind them. The
 * answer to a message or dialog is scripted before the click that brings it up. The attachments
 * page changes the test's own list directly, and the conflicts page deletes from the database at
 * once. The links page instead collects its changes in a PendingLinks object, which reaches the
 * database on Commit. Second connections to one database file, and entries held open for change,
 * stand for other users at work.
 */
#include "PartsFixture.h"

#include "engine/sql/SqlConnection.h"
#include "entry/attachments/AttachmentsPage.h"
#include "entry/attachments/LaunchAttachment.h"
#include "entry/conflicts/ConflictsPage.h"
#include "entry/links/LinksPage.h"
#include "entry/links/PendingLinks.h"
#include "support/RecordingProgram.h"
#include "support/TestUsers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using testing::ElementsAre;

namespace {

using ListPages = PartsFixture;

constexpr QSize PageSize{560, 170};

void Show(QWidget& page)
{
    page.resize(PageSize);
    Activate(page);
}

// Sends the events straight to the widget, without a real drag. The drag enter has to come first,
// since it settles whether and where the drop is taken. Both are handled before sendEvent returns,
// so the data can live on the stack.
void DropFiles(QWidget& window, const QList<QUrl>& urls)
{
    // As file managers do, with the paths as text besides.
    QMimeData data;
    data.setUrls(urls);
    data.setText(QUrl::toStringList(urls).join('\n'));
    QDragEnterEvent enter({}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QDropEvent drop({}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &enter);
    QCoreApplication::sendEvent(&window, &drop);
}

QStringList LinkTexts(const LinksPage& page)
{
    QStringList texts;
    const QTreeWidget& list = Find<QTreeWidget>(page);
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        texts.append(list.topLevelItem(row)->text(2));
    return texts;
}

/// The commands of the linked entries page's New Item menu, those greyed in brackets.
QStringList AddMenuOf(OXDatabase& database)
{
    // The entry is initialised but not saved; the page needs it just to build its menu.
    OXEntry edited(database);
    edited.InitNew(EntryType::Note);
    PendingLinks pending;
    const LinksPage page(LinksPageKind::LinkedEntries, edited, pending, false);
    QStringList commands;
    for (const QAction* action : Find<QMenu>(page, "addMenu").actions())
        commands.append(action->isEnabled() ? action->text() : '(' + action->text() + ')');
    return commands;
}

} // namespace

TEST_F(ListPages, FilesAreDroppedModifiedAndDetached)
{
    // The web address in the middle is no local file and must be skipped: three URLs give two
    // attachments.
    const QList<QUrl> urls{QUrl::fromLocalFile("/docs/plan.pdf"), QUrl("https://example.org/"),
                           QUrl::fromLocalFile("/docs/costs 2026.ods")};
    OXAttachmentList attachments;
    AttachmentsPage page(attachments, false);
    page.AcceptDropsOn(page);
    Show(page);
    DropFiles(page, urls);
    EXPECT_FALSE(Find<QLabel>(page, "attachmentIcon").pixmap().isNull());
    SavePicture(page, "attachments-page");
    script.ExpectDialog("Modify Attachment", [](QDialog& dialog) {
        Type(dialog, "start", "viewer");
        SavePicture(dialog, "attachment-command-line");
        Click(dialog, "ok");
    });
    // No row was chosen, yet the start command lands on the second file, so the file dropped last
    // is the current one.
    Click(page, "modifyAttachment");
    EXPECT_EQ(attachments, (OXAttachmentList{{"/docs/plan.pdf"}, {"/docs/costs 2026.ods", "viewer"}}));

    // This page shares the list with the first one. The drop on it must add nothing, while Launch
    // still works and reports the missing path.
    AttachmentsPage readOnly(attachments, true);
    readOnly.AcceptDropsOn(readOnly);
    Show(readOnly);
    DropFiles(readOnly, urls);
    EXPECT_FALSE(Find(readOnly, "detach").isEnabled());
    script.ExpectMessage("Path was not found.");
    Click(readOnly, "launch");

    // Two clicks are enough for the two files, because another row becomes current after the first
    // is detached.
    Click(page, "detach");
    Click(page, "detach");
    EXPECT_TRUE(attachments.empty());
    EXPECT_FALSE(Find(page, "launch").isEnabled());

    // Also on a field, which would otherwise take the text.
    QLineEdit field(&page);
    DropFiles(field, {QUrl::fromLocalFile("/docs/readings.zq7")});
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(attachments, (OXAttachmentList{{"/docs/readings.zq7"}}));
    // Nothing is known about this file type, so the icon is cleared and no earlier one stays.
    EXPECT_TRUE(Find<QLabel>(page, "attachmentIcon").pixmap().isNull());
}

TEST_F(ListPages, LaunchPassesTheFileAsOneArgument)
{
    // Blanks, a semicolon, a command substitution and quotes would each be split or interpreted if
    // the name passed through a shell unquoted.
    QFile source(TestPath("a b; $(echo c) \"d\".txt"));
    // Opening for writing creates the file, which the launch needs to find.
    ASSERT_TRUE(source.open(QFile::WriteOnly));
    const QString copy = TestPath("the copy");
    // The start command is split into a program and its option, and the quotes keep the target
    // with its blank together. The file goes before the parameters, so cp receives -p, the source
    // and the target.
    LaunchAttachment({.file = source.fileName(), .start = "cp -p", .parameters = '"' + copy + '"'});
    // The program runs on its own after the call returns, so its result has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copy); }));

    script.ExpectMessage("File was not found.");
    // The file exists here; the same message also covers a program that cannot be found.
    LaunchAttachment({.file = source.fileName(), .start = "no-such-program"});
}

TEST_F(ListPages, AFileThatTheDesktopCannotOpenIsReported)
{
    QFile file(TestPath("readings.zq7"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    // The opener's exit code picks the message. Codes 3 and 4 share one, and 1 gives the general
    // failure.
    const struct {
        int exitCode;
        const char* message;
    } cases[] = {{3, "No association exists for the specified file type."},
                 {4, "No association exists for the specified file type."},
                 {2, "File was not found."},
                 {1, "System was unable to launch file."}};
    for (const auto& [exitCode, message] : cases) {
        // Stands in for the desktop's opener, records its arguments and ends with the given code.
        RecordingProgram opener("xdg-open", {}, exitCode);
        script.ExpectMessage(message);
        LaunchAttachment({.file = file.fileName()});
        EXPECT_EQ(opener.TakeArguments(), QStringList{file.fileName()});
        // The message appears once the opener has ended, some time after the launch. Waiting here
        // keeps it from running into the next case.
        EXPECT_TRUE(QTest::qWaitFor([&] { return script.IsFinished(); })) << exitCode;
    }

    // An opener that found a program says nothing more.
    RecordingProgram opener("xdg-open");
    LaunchAttachment({.file = file.fileName()});
    opener.TakeArguments();
    // A message would come late, so the test lingers to give an unwanted one time to appear.
    QTest::qWait(200);
}

TEST_F(ListPages, OneOccurrenceOfAConflictCanBeDeleted)
{
    // The series began two days earlier, so today's occurrence is one in the middle and deleting
    // it must not touch the others.
    const EntryId series =
        AddSeries(db, EntryType::Schedule, "Stand-up\nRoom 4", {.kind = RecurrenceKind::Daily}, TestNow.AddDays(-2));
    // Half an hour after the start of Review at 9:00, so 9:30 to 10:30 overlaps its hour without
    // matching it.
    const EntryId dentist = AddSchedule(db, "Dentist", TestNow.WithMinute(TestNow.Minute() + 30));
    const OXEntry edited = ReadEntry(db, AddSchedule(db, "Review", TestNow));
    ConflictsPage page(edited);
    Show(page);
    ASSERT_TRUE(page.Refresh());
    QListWidget& list = Find<QListWidget>(page);
    list.setCurrentRow(1);
    EXPECT_EQ(list.currentItem()->text(), "Wed 3/11/2026 - 9:30 am-10:30 am - Myself\n    Dentist");
    // Dentist happens once, so there is no single occurrence to choose.
    EXPECT_FALSE(Find(page, "oneOccurrence").isEnabled());

    list.setCurrentRow(0);
    Click(page, "oneOccurrence");
    SavePicture(page, "conflicts-page");
    script.ExpectMessage("delete the conflicting occurrence?", Answer::Yes);
    Click(page, "deleteConflict");
    // The series itself remains and merely gains today as an exception.
    EXPECT_THAT(ReadEntry(db, series).Record().exceptions, ElementsAre(TestNow.ToQDate()));

    // Today's stand-up has left the list, so Dentist has moved up to the first row.
    list.setCurrentRow(0);
    {
        // Holds the entry for change until the end of the block. The click must then report it as
        // in use, without first asking whether to delete it.
        const OXEntry inUse = ReadEntry(db, dentist, ReadMode::ForChange);
        script.ExpectMessage("entry in use");
        Click(page, "deleteConflict");
    }
    script.ExpectMessage("delete this entry?", Answer::Yes);
    Click(page, "deleteConflict");
    EXPECT_FALSE(EntryExists(db, dentist));
    // Review is stored too, but an entry is not listed as a conflict with itself.
    EXPECT_EQ(list.count(), 0);
}

TEST_F(ListPages, OneDayOfAMultiDayConflictCanBeDeletedButNotBesideAMultiDayEntry)
{
    // Runs from yesterday to tomorrow, so today is its middle day.
    const EntryId fair = AddEntry(db, EntryType::Schedule, "Fair", [](EntryRecord& record) {
        record.SetMultiDay(TestNow.AddDays(-1), TestNow.AddDays(1));
    });
    AddSeries(db, EntryType::Schedule, "Stand-up", {.kind = RecurrenceKind::Daily}, TestNow.AddDays(-2));
    /// The descriptions of the conflicts of which one day can be deleted, and of the others in brackets.
    const auto offers = [&](const OXEntry& edited) {
        ConflictsPage page(edited);
        EXPECT_TRUE(page.Refresh());
        QListWidget& list = Find<QListWidget>(page);
        QStringList offered;
        for (int row = 0; row < list.count(); ++row) {
            // The button's state follows the current row, so each row has to be made current
            // before it is read.
            list.setCurrentRow(row);
            // The first line of an item holds the time and the assignees; what follows the line
            // break is the indented description.
            const QString description = list.currentItem()->text().section('\n', 1).trimmed();
            offered.append(Find(page, "oneOccurrence").isEnabled() ? description : '(' + description + ')');
        }
        return offered;
    };
    // Covers four days, so no single day of the other entry could be meant, and neither conflict
    // offers one. It is never saved and therefore does not turn up among the conflicts of Review
    // below.
    OXEntry trip = NewEntry(EntryType::Schedule);
    trip.Record().SetMultiDay(TestNow, TestNow.AddDays(3));
    EXPECT_THAT(offers(trip), ElementsAre("(Stand-up)", "(Fair)"));

    const OXEntry edited = ReadEntry(db, AddSchedule(db, "Review", TestNow));
    // Review lies within one day, which decides the day to remove from the series as well as from
    // the fair.
    EXPECT_THAT(offers(edited), ElementsAre("Stand-up", "Fair"));
    ConflictsPage page(edited);
    ASSERT_TRUE(page.Refresh());
    QListWidget& list = Find<QListWidget>(page);
    list.setCurrentRow(1);
    Click(page, "oneOccurrence");
    script.ExpectMessage("delete the conflicting occurrence?", Answer::Yes);
    Click(page, "deleteConflict");
    // The fair keeps yesterday and tomorrow and leaves out today.
    EXPECT_THAT(ReadEntry(db, fair).Record().exceptions, ElementsAre(TestNow.ToQDate()));
}

TEST_F(ListPages, AConflictThatIsKeptOrCannotBeDeletedIsNotLeftLocked)
{
    const EntryId dentist = AddSchedule(db, "Dentist", TestNow);
    const OXEntry edited = ReadEntry(db, AddSchedule(db, "Review", TestNow));
    ConflictsPage page(edited);
    Show(page);
    ASSERT_TRUE(page.Refresh());
    QListWidget& list = Find<QListWidget>(page);
    list.setCurrentRow(0);
    // Reading for change succeeds only while nobody else holds the entry. The temporary entry is
    // gone at the end of the expression, so the check leaves no lock of its own.
    const auto isFree = [&] { return OXEntry(db).ReadById(dentist, ReadMode::ForChange) == Result::Ok; };

    script.ExpectMessage("delete this entry?", Answer::No);
    Click(page, "deleteConflict");
    EXPECT_TRUE(isFree());

    // Makes the database refuse the deletion itself, after the question was answered with Yes. A
    // temporary trigger exists for this connection only.
    ASSERT_OK(db.Sql().ExecuteScript("CREATE TEMP TRIGGER fail BEFORE DELETE ON entries BEGIN SELECT RAISE(ABORT, ''); "
                                     "END"));
    script.ExpectMessage("delete this entry?", Answer::Yes);
    script.ExpectMessage("cannot be deleted");
    Click(page, "deleteConflict");
    EXPECT_TRUE(EntryExists(db, dentist));
    EXPECT_TRUE(isFree());
    // A failed deletion must leave the conflict in the list as well.
    EXPECT_EQ(list.count(), 1);
}

TEST_F(ListPages, AnotherUsersConflictIsDeletedOnlyWhenModifiersMayDelete)
{
    TestDatabase team(DatabaseKind::Network, "team");
    const int bob = AddUser(team, "Bob");
    const EntryId dentist = AddSchedule(team, "Dentist", TestNow);
    // Assigning Bob makes this a conflict for his own entry. He may view and modify it, but the
    // right to delete is not given yet.
    EditEntry(team, dentist, [&](EntryRecord& record) {
        record.assignees = WhoCatBitSet::OfUser(bob);
        record.rights.view = record.rights.modify = Sharing::Everyone;
    });
    // Opens the same database file again, this time as Bob.
    TestDatabase asBob(team.Path(), "Bob");
    const OXEntry edited = ReadEntry(asBob, AddSchedule(asBob, "Review", TestNow));
    ConflictsPage page(edited);
    Show(page);
    ASSERT_TRUE(page.Refresh());
    Find<QListWidget>(page).setCurrentRow(0);

    // The refusal comes in place of the question, not after it.
    script.ExpectMessage("No Delete rights.");
    Click(page, "deleteConflict");
    // Read through the other connection, this shows that the refused deletion left no lock behind.
    EXPECT_EQ(OXEntry(team).ReadById(dentist, ReadMode::ForChange), Result::Ok);

    // The page is not refreshed after this change, so the deletion has to look at the rights
    // stored at the time of the click.
    EditEntry(team, dentist, [](EntryRecord& record) { record.rights.modifiersMayDelete = true; });
    script.ExpectMessage("delete this entry?", Answer::Yes);
    Click(page, "deleteConflict");
    EXPECT_FALSE(EntryExists(team, dentist));
}

TEST_F(ListPages, AConflictThatMayNotBeViewedHidesOnlyADescriptionThatItHas)
{
    TestDatabase team(DatabaseKind::Network, "team");
    const int bob = AddUser(team, "Bob");
    for (const QString& text : {"Dentist", ""}) {
        // Bob is assigned but gets no right to view, so he learns that the time is taken and not
        // what for.
        EditEntry(team, AddSchedule(team, text, TestNow),
                  [&](EntryRecord& record) { record.assignees = WhoCatBitSet::OfUser(bob); });
    }
    TestDatabase asBob(team.Path(), "Bob");
    const OXEntry edited = ReadEntry(asBob, AddSchedule(asBob, "Review", TestNow));
    ConflictsPage page(edited);
    ASSERT_TRUE(page.Refresh());
    QStringList descriptions;
    const QListWidget& list = Find<QListWidget>(page);
    for (int row = 0; row < list.count(); ++row)
        descriptions.append(list.item(row)->text().section('\n', 1).trimmed());
    // The notice replaces a description that exists. An empty one stays empty, as there is nothing
    // to hide.
    EXPECT_THAT(descriptions, ElementsAre("No Viewing Rights.", ""));
}

TEST_F(ListPages, EachLinksPageHasItsButtons)
{
    const OXEntry address = ReadEntry(db, AddAddress(db, "Ann", "Lee"));
    PendingLinks pending;
    const struct {
        LinksPageKind kind;
        QStringList buttons;
    } pages[] = {
        {LinksPageKind::LinkedEntries, {"New Item", "Modify Item", "Delete Item", "Break Link"}},
        {LinksPageKind::Meetings, {"New Meeting", "Modify Meeting", "Delete Meeting", "Break Link"}},
        {LinksPageKind::Tasks, {"New Task", "Modify Task", "Finish Task", "Delete Task", "Break Link"}},
        {LinksPageKind::PhoneCalls, {"New Call", "Modify Call", "Delete Call"}},
    };
    for (const auto& [kind, buttons] : pages) {
        LinksPage page(kind, address, pending, false);
        QStringList texts;
        // Children are found in the order they were added to the page, so the comparison covers
        // the order of the buttons too.
        for (const QPushButton* button : page.findChildren<QPushButton*>())
            texts.append(button->text());
        EXPECT_EQ(texts, buttons);
    }
}

TEST_F(ListPages, AFinishedTaskLeavesTheTasksPage)
{
    const OXEntry address = ReadEntry(db, AddAddress(db, "Ann", "Lee"));
    const EntryId offer = AddEntry(db, EntryType::Task, "Send the offer");
    const EntryId call = AddEntry(db, EntryType::Task, "Call back");
    const EntryId done = AddEntry(db, EntryType::Task, "Book the room", [](EntryRecord& record) {
        record.finished = true;
        record.finishedOn = TestNow;
    });
    // Two of the four links must not show: the task that is already finished and the schedule,
    // which is no task.
    for (const EntryId task : {offer, call, done, AddSchedule(db, "Lunch", TestNow)})
        ASSERT_OK(db.LinkEntries(address.Id(), task));
    PendingLinks pending;
    LinksPage page(LinksPageKind::Tasks, address, pending, false);
    Show(page);
    page.RefreshList();
    EXPECT_THAT(LinkTexts(page), ElementsAre("Send the offer", "Call back"));

    {
        // Keeps the first task, which is the current row, locked during the click. It must stay
        // unfinished and be counted in the message.
        const OXEntry inUse = ReadEntry(db, offer, ReadMode::ForChange);
        script.ExpectMessage("Unable to Finish 1 entry(s)");
        Click(page, "finishItem");
    }
    // The lock ended with the block, so the same click now succeeds on the same task.
    Click(page, "finishItem");
    EXPECT_TRUE(ReadEntry(db, offer).Record().finished);
    EXPECT_THAT(LinkTexts(page), ElementsAre("Call back"));
}

TEST_F(ListPages, OnlyANetworkDatabaseAddsMessagesAndAGuestAddsNothing)
{
    EXPECT_THAT(AddMenuOf(db), ElementsAre("&Note", "&Address", "&Schedule", "&Task", "&Phone Call", "&Expense"));
    TestDatabase network(DatabaseKind::Network, "network");
    EXPECT_THAT(AddMenuOf(network),
                ElementsAre("&Note", "&Address", "&Schedule", "&Task", "&Phone Call", "&Expense", "&Message"));
    // The same network database opened as a guest: the commands stay visible but are all greyed.
    TestDatabase guest(network.Path(), "Guest");
    EXPECT_THAT(AddMenuOf(guest), ElementsAre("(&Note)", "(&Address)", "(&Schedule)", "(&Task)", "(&Phone Call)",
                                              "(&Expense)", "(&Message)"));
}

TEST_F(ListPages, LinkChangesShowAtOnceAndWaitForTheCommit)
{
    const OXEntry address = ReadEntry(db, AddAddress(db, "Ann", "Lee"));
    const EntryId lunch = AddSchedule(db, "Lunch", TestNow);
    const EntryId task = AddEntry(db, EntryType::Task, "Send the offer");
    // Has a title and no text, so the list must fall back on the title.
    const EntryId note = AddEntry(db, EntryType::Note, {}, [](EntryRecord& record) { record.title = "Ideas"; });
    ASSERT_OK(db.LinkEntries(address.Id(), lunch));
    ASSERT_OK(db.LinkEntries(address.Id(), task));
    PendingLinks pending;
    // Linked in the pending changes alone, yet the page must list it after the two stored links.
    pending.Link(note);
    LinksPage page(LinksPageKind::LinkedEntries, address, pending, false);
    Show(page);
    page.RefreshList();
    EXPECT_THAT(LinkTexts(page), ElementsAre("Lunch", "Send the offer", "Ideas"));
    SavePicture(page, "links-page");

    // Answers for the first row, Lunch. With that link broken, the Meetings filter below finds
    // nothing and the delete button goes grey.
    script.ExpectMessage("break this link?", Answer::Yes);
    Click(page, "breakLink");
    Choose(page, "linkFilter", "Meetings");
    EXPECT_THAT(LinkTexts(page), ElementsAre());
    EXPECT_FALSE(Find(page, "deleteItem").isEnabled());
    // Leaves the task as the only row, so the deletion is sure to meet it.
    Choose(page, "linkFilter", "Tasks");
    script.ExpectMessage("delete this entry?", Answer::Yes);
    Click(page, "deleteItem");
    // After a change the list shows every type again, and the filter says so.
    EXPECT_EQ(Find<QComboBox>(page, "linkFilter").currentText(), "All");
    EXPECT_THAT(LinkTexts(page), ElementsAre("Ideas"));
    // The database still has both old links and lacks the new one, although the page shows the
    // opposite.
    EXPECT_THAT(db.LinkedEntries(address.Id()), ElementsAre(lunch, task));

    pending.Commit(db, address.Id());
    EXPECT_THAT(db.LinkedEntries(address.Id()), ElementsAre(note));
    // Breaking a link removes the connection and keeps the entry, whereas the deleted task is gone
    // after the commit.
    EXPECT_TRUE(EntryExists(db, lunch));
    EXPECT_FALSE(EntryExists(db, task));
}

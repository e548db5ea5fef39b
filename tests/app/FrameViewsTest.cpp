/*
 * Exercises the views within the main frame: how they are opened, reused, stacked, cascaded and
 * restored at the next start, and how the commands follow the active one. OpenView() goes through
 * the view's command, so a second call for a type normally returns the view that is already open.
 * Command states are read after each change of view, search or grouping. Stored state is tested by
 * restarting, with the startup style saved beforehand.
 */
#include "engine/query/KVViewQuery.h"
#include "engine/settings/OXInitFile.h"
#include "support/app/AppTest.h"
#include "ui/KVPreferences.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

using FrameViewsTest = AppTest;

TEST_F(FrameViewsTest, TheChooserComesOnlyUntilViewsAreSavedAtExit)
{
    // The style has to be saved before the restart, because the next start reads it from the
    // settings.
    Preferences().SetStartupStyle(StartupStyle::SaveAtExit);
    ASSERT_OK(Preferences().Save());
    wantsViewChooser = true;
    // The chooser is expected once, for the first restart. The two restarts after it must open the
    // saved view without asking.
    script.ExpectDialog("Please Select A View", [](QDialog& chooser) { Click(chooser, "global"); });
    Restart();
    ASSERT_EQ(ActiveViewType(), ViewType::GlobalList);

    const QRect place(20, 30, 600, 400);
    ActiveView()->Window().setGeometry(place);
    Restart();
    // Counted after one save and compared after another. Views saved at exit have to replace the
    // earlier ones, or the settings would gain sections with each run.
    const qsizetype sections = OXInitFile().SubsectionNames().size();
    Restart();
    ASSERT_EQ(Views().All().size(), 1U);
    EXPECT_EQ(ActiveView()->Window().geometry(), place);
    EXPECT_EQ(OXInitFile().SubsectionNames().size(), sections);
}

TEST_F(FrameViewsTest, TheStartupViewsComeBackInTheirStack)
{
    Preferences().SetStartupStyle(StartupStyle::SaveAtExit);
    ASSERT_OK(Preferences().Save());
    OpenView(ViewType::Notebook);
    OpenView(ViewType::GlobalList);
    OpenView(ViewType::TaskList);
    // The views were opened as Notebook, GlobalList, TaskList. Raising the middle one makes the
    // stack differ from the order of opening, so a restore that merely reopened them in that order
    // would be noticed.
    BringToTop(Views().FirstOfType(ViewType::GlobalList)->Window());
    Restart();
    ASSERT_EQ(ActiveViewType(), ViewType::GlobalList);
    std::vector<ViewType> stack;
    // StackingOrder lists the windows from the bottom to the top, so the active GlobalList is
    // expected last.
    for (const QMdiSubWindow* window : Frame().findChild<QMdiArea*>()->subWindowList(QMdiArea::StackingOrder))
        stack.push_back(dynamic_cast<const View*>(window)->GetViewType());
    EXPECT_THAT(stack, testing::ElementsAre(ViewType::Notebook, ViewType::TaskList, ViewType::GlobalList));
}

TEST_F(FrameViewsTest, AViewIsOpenedOnceAndComesBackWhenItsDatabaseIsNotDeleted)
{
    View& view = OpenView(ViewType::GlobalList);
    view.Window().showMinimized();
    // Asking for a view that is open but minimized returns the same object and restores its
    // window.
    EXPECT_EQ(&OpenView(ViewType::GlobalList), &view);
    EXPECT_FALSE(view.Window().isMinimized());
    // With Shift held, the command opens a further view of the type.
    QTest::keyPress(&Frame(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_NE(&OpenView(ViewType::GlobalList), &view);
    // Shift has to be released before the next OpenView(), which would otherwise open a third view
    // instead of returning to the first.
    QTest::keyRelease(&Frame(), Qt::Key_Shift);
    EXPECT_EQ(Views().All().size(), 2U);
    EXPECT_EQ(&OpenView(ViewType::GlobalList), &view);

    script.ExpectMessage("delete database", Answer::No);
    Trigger(Command::DeleteDatabase);
    // Once the question is answered with No, the view of this type is the active one again.
    EXPECT_EQ(ActiveViewType(), ViewType::GlobalList);

    Trigger(Command::CloseAll);
    EXPECT_TRUE(Views().All().empty());
    EXPECT_FALSE(Commands().IsEnabled(Command::SelectAll));
}

TEST_F(FrameViewsTest, CascadeOverlapsTheViewsAtAUsableSizeWithTheActiveOneOnTop)
{
    QWidget& planner = OpenView(ViewType::DailyPlanner).Window();
    planner.showMaximized();
    QWidget& list = OpenView(ViewType::GlobalList).Window();
    QWidget& minimized = OpenView(ViewType::Notebook).Window();
    minimized.showMinimized();
    // Remembered before the cascade, which has to leave minimized windows where they are.
    const QRect iconPlace = minimized.geometry();
    // Opens nothing new: the list is already there and becomes the active view, ahead of the
    // Notebook that was opened after it.
    OpenView(ViewType::GlobalList);

    Trigger(Command::Cascade);
    const QSize desk = planner.parentWidget()->size();
    EXPECT_FALSE(planner.isMaximized());
    EXPECT_EQ(planner.size(), list.size());
    EXPECT_GT(planner.width(), desk.width() / 2);
    EXPECT_GT(planner.height(), desk.height() / 2);
    EXPECT_EQ(planner.pos(), QPoint(0, 0));
    // The planner sits at the origin and the active list one step further down and right, ending
    // in the far corner. On a desk of 800 x 600 with a step of 30, both would measure 770 x 570
    // and the list would reach from (30, 30) to (799, 599).
    EXPECT_GT(list.x(), 0);
    EXPECT_EQ(list.x(), list.y());
    EXPECT_EQ(list.geometry().bottomRight(), QPoint(desk.width() - 1, desk.height() - 1));
    EXPECT_EQ(minimized.geometry(), iconPlace);
    EXPECT_EQ(Frame().findChild<QMdiArea*>()->subWindowList(QMdiArea::StackingOrder).last(), &list);
}

TEST_F(FrameViewsTest, KeysReachTheSearchAndEntryCommands)
{
    const EntryId note = AddEntry(CurrentDatabase(), EntryType::Note, "Shopping");
    View& view = OpenView(ViewType::GlobalList);
    int searches = 0;
    // The counter takes the place of the real command, so the test sees that the key arrives
    // without a search dialog opening.
    Commands().Bind(Command::SearchByWord, [&] { ++searches; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(searches, 1);

    view.Query().Search().priority = PriorityRange{0, 10};
    // The search was written straight into the query, past the commands, so their states have to
    // be brought up to date by hand.
    UpdateSearchCommands();
    EXPECT_TRUE(Commands().IsChecked(Command::SearchByPriority));
    // Search and grouping exclude each other: a search disables the grouping here, and the
    // grouping disables Find further down. The search is therefore cleared with Ctrl+S before the
    // grouping is triggered.
    EXPECT_FALSE(Commands().IsEnabled(Command::GroupByCategory));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(view.Query().Search().IsEmpty());

    Trigger(Command::GroupByCategory);
    EXPECT_TRUE(Commands().IsChecked(Command::GroupByCategory));
    EXPECT_FALSE(Commands().IsEnabled(Command::Find));

    Trigger(Command::SelectAll);
    script.ExpectMessage("Delete 1 entry", Answer::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_FALSE(EntryExists(CurrentDatabase(), note));
}

TEST_F(FrameViewsTest, TheSearchMenuFollowsTheActiveView)
{
    using enum Command;
    constexpr Command ByView[] = {SearchByPriority,  SearchByCallStatus, SearchByExpenseType,
                                  SearchByEntryType, CustomSearch,       TimeScan,
                                  SelectAll};
    // Keeps the order of ByView, and the comparison below depends on order. Each row of the table
    // has to list its commands in that same order.
    const auto enabledOf = [&] {
        std::vector<Command> enabled;
        for (const Command command : ByView) {
            if (Commands().IsEnabled(command))
                enabled.push_back(command);
        }
        return enabled;
    };
    EXPECT_THAT(enabledOf(), testing::IsEmpty());
    EXPECT_FALSE(Commands().IsEnabled(SearchByWord));

    const struct {
        ViewType type;
        std::vector<Command> enabled;
    } cases[] = {
        {ViewType::DailyPlanner,
         {SearchByPriority, SearchByCallStatus, SearchByExpenseType, SearchByEntryType, TimeScan, SelectAll}},
        {ViewType::GlobalList,
         {SearchByPriority, SearchByCallStatus, SearchByExpenseType, SearchByEntryType, SelectAll}},
        {ViewType::TaskList, {SearchByPriority, SelectAll}},
        {ViewType::AddressList, {CustomSearch, SelectAll}},
        {ViewType::PhoneLog, {SearchByCallStatus, SelectAll}},
        {ViewType::ExpenseBoard, {SearchByExpenseType, SelectAll}},
        {ViewType::Notebook, {SelectAll}},
        {ViewType::TeamBoard, {}},
    };
    for (const auto& [type, enabled] : cases) {
        SCOPED_TRACE(ViewTypeName(type).toStdString());
        // The views opened in earlier rounds stay open. The expected states therefore belong to
        // the view just opened and not to the sum of all that are there.
        OpenView(type);
        EXPECT_THAT(enabledOf(), testing::ElementsAreArray(enabled));
        EXPECT_TRUE(Commands().IsEnabled(SearchByWord));
        EXPECT_FALSE(Commands().IsEnabled(ClearSearch));
    }

    // Grouping is a switch: the first trigger turns it on and blocks the searches, the second
    // turns it off and gives Find back.
    OpenView(ViewType::GlobalList);
    Trigger(GroupByCategory);
    EXPECT_TRUE(Commands().IsChecked(GroupByCategory));
    EXPECT_FALSE(Commands().IsEnabled(SearchByPriority));
    EXPECT_FALSE(Commands().IsEnabled(Find));
    Trigger(GroupByCategory);
    EXPECT_FALSE(Commands().IsChecked(GroupByCategory));
    EXPECT_TRUE(Commands().IsEnabled(Find));
}

TEST_F(FrameViewsTest, TheMessagesViewNeedsASharedDatabaseAndOneOfItsMembers)
{
    // The database that the fixture starts with is not a network one, so the command ends in a
    // message and no view appears.
    script.ExpectMessage("Network database required.");
    Trigger(Command::ViewMessages);
    EXPECT_EQ(ActiveView(), nullptr);

    const QString office = CreateDatabase("office", DatabaseKind::Network);
    const auto login = [this](const QString& user) {
        // The user's name is copied into the handler, which runs after this helper has returned.
        // The Guest has no password to type.
        script.ExpectDialog("Database Login", [user](QDialog& dialog) {
            Choose(dialog, "userName", user);
            if (user == "Supervisor")
                Type(dialog, "password", SupervisorPassword);
            Click(dialog, "ok");
        });
    };
    login("Guest");
    ASSERT_OK(App().OpenDatabase(office));
    // The shared database alone is not enough: a guest is turned away with a message of its own,
    // which tells the two conditions apart.
    script.ExpectMessage("Database membership required.");
    Trigger(Command::ViewMessages);
    EXPECT_EQ(ActiveView(), nullptr);

    login("Supervisor");
    ASSERT_OK(App().OpenDatabase(office));
    OpenView(ViewType::Messages);
}

} // namespace

TEST_F(FrameViewsTest, TheViewCommandsWaitForADatabase)
{
    // Evaluated anew at each call, so the same count can be taken before and after the database is
    // closed.
    const auto viewCommandsEnabled = [] {
        return std::ranges::count_if(AllViewTypes(),
                                     [](const ViewTypeInfo& info) { return Commands().IsEnabled(info.openCommand); });
    };
    // The messages need a shared database.
    EXPECT_GE(viewCommandsEnabled(), std::ssize(AllViewTypes()) - 1);
    App().CloseDatabase();
    EXPECT_EQ(viewCommandsEnabled(), 0);
}

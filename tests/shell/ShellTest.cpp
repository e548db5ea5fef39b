/*
 * Tests the shell's parts through the functions that the program itself calls: finding drop
 * targets, running commands, filling menus, holding back selection changes and providing services.
 * The fixture keeps a Shell alive for the length of each test, and the tests reach it through
 * Shell::Instance() and the free functions, not through the member. The service tests need no
 * Shell, as they make their own providers.
 */
#include "shell/Shell.h"
#include "shell/DropTarget.h"
#include "shell/Service.h"
#include "support/TestDatabase.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ShellTest : public testing::Test {
    Shell m_shell;
};

// Accepts every drag, so a null result below comes from the entry or the database and not from the
// widget's refusal.
struct DropWidget : QWidget, DropTarget {
    DropEffect CanDrop(const EntryDrag& /*drag*/) override { return DropEffect::Move; }
    Result DropEntry(const EntryDrag& /*drag*/) override { return Result::Ok; }
};

TEST_F(ShellTest, OnlyAnEntryThatMayMoveFindsItsDropTarget)
{
    TestDatabase database;
    Shell::Instance().SetDatabase(&database);
    DropWidget window;
    window.setGeometry(100, 100, 200, 200);
    QWidget child(&window);
    child.setGeometry(10, 10, 50, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The point is (15, 15) in the window but lies on the child, which is no DropTarget, so the
    // search has to climb to the parent.
    EntryDrag drag{child.mapToGlobal(QPoint(5, 5)), {1, EntryType::Task}};
    EXPECT_EQ(FindDropTarget(drag), &window);
    const ShownEntry multiDayEvent{1, EntryType::Schedule, {}, true, true};
    EXPECT_EQ(FindDropTarget({drag.screenPoint, multiDayEvent}), &window);
    const ShownEntry followUpDay{1, EntryType::Note, {}, true, false};
    EXPECT_EQ(FindDropTarget({drag.screenPoint, followUpDay}), nullptr);
    // The same drag found the window above; with the database closed it finds nothing.
    database.Close();
    EXPECT_EQ(FindDropTarget(drag), nullptr);
}

TEST_F(ShellTest, ACommandRunsOnlyWhenBoundPermittedAndEnabled)
{
    int runs = 0;
    EXPECT_FALSE(Commands().Run(Command::Print));
    Commands().Bind(Command::Print, [&] { ++runs; });
    Commands().SetPermitted(Command::Print, false);
    // Enabling does not outweigh the missing permission, so the handler must stay uncalled.
    EnableCommandItem(Command::Print, true);
    EXPECT_FALSE(Commands().Run(Command::Print));

    Commands().SetPermitted(Command::Print, true);
    CheckCommandItem(Command::Print, true);
    Commands().Action(Command::Print)->trigger();
    EXPECT_EQ(runs, 1);
    // A checkable QAction flips itself when triggered, yet the state set by CheckCommandItem has
    // to survive the trigger.
    EXPECT_TRUE(Commands().Action(Command::Print)->isChecked());
}

TEST_F(ShellTest, MenusReturnToWhatTheyWereAfterAViewAndTheEditor)
{
    const auto items = [](MenuId id) { return Menus().Menu(id)->actions(); };
    const QList<QAction*> edit = items(MenuId::Edit);
    // Clears the view's items first, so that the count is the bare menu that the same call must
    // restore at the end.
    Menus().SetViewItems({});
    const qsizetype viewCount = items(MenuId::View).size();

    QAction copyText("&Copy Text");
    QAction deleteLine("Delete &Line");
    Menus().ShowEditorItems({.copy = &copyText, .more = {&deleteLine}});
    Menus().SetViewItems({Command::GroupByCategory, Command::Separator, Command::SaveViewSettings});
    EXPECT_EQ(items(MenuId::Edit).at(1), &copyText);
    EXPECT_EQ(items(MenuId::View).last(), Commands().Action(Command::SaveViewSettings));

    Menus().HideEditorItems();
    Menus().SetViewItems({});
    EXPECT_EQ(items(MenuId::Edit), edit);
    EXPECT_EQ(items(MenuId::View).size(), viewCount);
}

TEST_F(ShellTest, HeldSelectionChangesAreAnnouncedOnce)
{
    const QSignalSpy changes(&Selection(), &OXSelectionMgr::Changed);
    {
        const OXSelectionMgr::HoldUpdates hold(Selection());
        Selection().SelectOnly({1, EntryType::Note});
        // The selection goes from {1} to {1, 2}, stays so when 2 is added again, and ends as {2}
        // when 1 is toggled off.
        Selection().ToggleEntry({2, EntryType::Task});
        Selection().Add({2, EntryType::Task});
        Selection().ToggleEntry({1, EntryType::Note});
        EXPECT_EQ(changes.size(), 0);
    }
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(Selection().Count(EntryType::Note), 0);
    EXPECT_EQ(Selection().Count(EntryType::Task), 1);
    EXPECT_EQ(Selection().FirstEntryId(), 2);
}

class Probe : public Service<Probe, Presence::Always> {};
class Passing : public Service<Passing> {};

// A service that the application always has gives no pointer that could be followed unchecked; one that comes and
// goes gives nothing else.
template <typename S>
constexpr bool GivesPointer = requires
{
    S::Get();
};
template <typename S>
constexpr bool GivesReference = requires
{
    S::Require();
};
static_assert(!GivesPointer<Probe> && GivesReference<Probe>);
static_assert(GivesPointer<Passing> && !GivesReference<Passing>);

TEST(Service, ARequiredServiceIsItsProviderAndStopsTheProgramWhileNobodyProvidesIt)
{
    // Runs the death test in a freshly started process instead of a plain fork, which is
    // unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_FALSE(Probe::Provided());
    EXPECT_DEATH(Probe::Require(), "nobody provides the service");
    {
        const Probe provider;
        EXPECT_TRUE(Probe::Provided());
        EXPECT_EQ(&Probe::Require(), &provider);
    }
    // The provider's destructor has withdrawn it at the end of the block.
    EXPECT_FALSE(Probe::Provided());
    EXPECT_EQ(Passing::Get(), nullptr);
    {
        const Passing provider;
        EXPECT_EQ(Passing::Get(), &provider);
    }
}

} // namespace

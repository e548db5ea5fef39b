// F1 in the windows of the running program opens the topic that was written for each.
#include "shell/EntryDialogList.h"
#include "support/app/AppTest.h"

#include <QMenu>
#include <QTest>

namespace {

// Each test sends F1 to some widget and compares the heading of the topic shown. Taking the
// heading also closes the help, so every case starts without a viewer left over from the one
// before.
class HelpInWindows : public AppTest {
protected:
    /// Presses F1 where the focus is, and reads the heading of the topic that the help viewer shows.
    static QString HeadingAfterF1(QDialog& dialog)
    {
        // A dialog in which no widget has the focus gets the key itself.
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
        return CloseHelpAndTakeHeading();
    }
};

TEST_F(HelpInWindows, EachDialogOfTheMenusOpensItsOwnTopic)
{
    struct Case {
        Command command;
        const char* window;
        const char* heading;
    };
    const Case cases[] = {
        {Command::SpeedDialList, "Speed Dial List", "Speed dial list"},
        {Command::CallerId, "Caller ID", "Caller ID"},
        {Command::SpeedupTextSearch, "Text Search Speedup", "Text Search Speedup"},
        {Command::RebuildRecurring, "Rebuild Recurring & Multiday Entries", "Rebuilding a Database"},
        {Command::Print, "Printing Options", "Printing Daily, Weekly and Monthly Pages"},
    };
    OpenView(ViewType::DailyPlanner);
    for (const Case& test : cases) {
        // Declared anew in each round, so a heading left from the previous case cannot satisfy the
        // check.
        QString heading;
        // The handler runs while Trigger() is still waiting for the dialog. It therefore stores
        // the heading through a reference and cancels the dialog, which lets Trigger() return, and
        // the comparison follows outside.
        script.ExpectDialog(test.window, [&heading](QDialog& dialog) {
            heading = HeadingAfterF1(dialog);
            Click(dialog, "cancel");
        });
        Trigger(test.command);
        EXPECT_EQ(heading, QString(test.heading)) << test.window;
    }
}

TEST_F(HelpInWindows, TheTextOfAnEntryAndItsGrowButtonEachOpenTheirOwnTopic)
{
    // This dialog does not block the command that opens it, so it can be looked up afterwards. The
    // same one serves both cases and is cancelled at the end.
    Trigger(Command::NewNote);
    const std::vector<EntryDialog*> dialogs = EntryDialogs().All();
    ASSERT_EQ(dialogs.size(), 1U);
    QWidget& entry = dialogs.front()->Window();
    const struct {
        const char* control;
        const char* heading;
    } cases[] = {
        {"note", "Editing the Text of an Entry"},
        {"editorGrowButton", "Grow/Shrink Text"},
    };
    for (const auto& test : cases) {
        QWidget& control = Find(entry, test.control);
        // A hidden control could not take the focus, and the case would then say nothing about its
        // topic.
        ASSERT_TRUE(control.isVisible()) << test.control;
        control.setFocus();
        QTest::keyClick(&control, Qt::Key_F1);
        EXPECT_EQ(CloseHelpAndTakeHeading(), QString(test.heading)) << test.control;
    }
    Click(entry, "cancel");
}

TEST_F(HelpInWindows, AMenuItemOpensTheTopicOfItsCommandAndAnItemWithoutOneThatOfItsMenu)
{
    OpenView(ViewType::DailyPlanner);
    // The item is picked once the menu is open, as a menu may make its items anew as it opens.
    const auto headingAfterF1 = [](MenuId id, const auto& pickItem) {
        QMenu& menu = *Menus().Menu(id);
        // popup() returns at once, where exec() would wait for a choice. The events processed next
        // let the menu open, and only then is an item picked and made active, so that F1 applies
        // to it.
        menu.popup({});
        QApplication::processEvents();
        menu.setActiveAction(pickItem(menu));
        QTest::keyClick(&menu, Qt::Key_F1);
        menu.close();
        return CloseHelpAndTakeHeading();
    };
    const struct {
        MenuId menu;
        Command command;
        const char* heading;
    } cases[] = {
        {MenuId::File, Command::Backup, "Backing Up and Restoring a Database"},
        {MenuId::File, Command::Synchronize, "Synchronizing Two Databases"},
        {MenuId::File, Command::Exit, "Exiting Kelvane Organizer"},
        {MenuId::Search, Command::SearchByWord, "Search by Word"},
        {MenuId::Search, Command::Find, "Find Date and Find Name"},
        {MenuId::Tools, Command::SpeedupTextSearch, "Text Search Speedup"},
        {MenuId::Setup, Command::SetupCategories, "Setting Up Assignees and Categories"},
    };
    // Makes sure that the command is labelled for dates at this point, while the topic expected
    // for it below covers dates and names alike.
    ASSERT_TRUE(Commands().Action(Command::Find)->text().contains("Date"));
    for (const auto& test : cases) {
        // The item comes from the command table and not from the menu passed in, so this picker
        // ignores its argument.
        const auto commandItem = [&test](QMenu&) { return Commands().Action(test.command); };
        EXPECT_EQ(headingAfterF1(test.menu, commandItem), QString(test.heading)) << int(test.command);
    }

    // The item of an open view stands for no command. The menu lists the views as it opens.
    QString openView;
    // Keeps the label of the item it picks, so the check at the end can prove that it was the
    // view's item and not some other last item.
    const auto lastItem = [&openView](QMenu& menu) {
        QAction* item = menu.actions().constLast();
        openView = item->text();
        return item;
    };
    EXPECT_EQ(headingAfterF1(MenuId::Window, lastItem), "Window Menu");
    EXPECT_TRUE(openView.contains("Daily Planner")) << qPrintable(openView);
}

} // namespace

/*
 * Tests the two ribbons from outside, through their buttons, geometry and stored settings. The
 * main ribbon's layout is one flag per button: it is read from stored lists, changed with
 * SetLayout, and expected again in a newly built ribbon. Drags are simulated by passing a screen
 * point to CanDrop and then DropEntry. The view ribbon is resized step by step to see what gives
 * way first as room runs out.
 */
#include "engine/settings/OXInitFile.h"
#include "shell/Shell.h"
#include "support/Widgets.h"
#include "viewkit/ribbon/OXMainRibbon.h"
#include "viewkit/ribbon/OXViewRibbon.h"

#include <QLineEdit>
#include <QMenu>

namespace {

using enum Command;

QString Flags(const MainRibbonLayout& layout)
{
    QString flags;
    for (const bool shown : layout)
        flags += shown ? '1' : '0';
    return flags;
}

// The point is the widget's centre in screen coordinates, so the ribbon has to work out for itself
// which button lies under it.
EntryDrag DragOver(const QWidget& widget, bool mayChange = true)
{
    return {.screenPoint = widget.mapToGlobal(widget.rect().center()), .entry = {}, .mayChange = mayChange};
}

class RibbonTest : public testing::Test {
protected:
    // Built before a test's body runs and destroyed after it, so it outlives the ribbons declared
    // there.
    Shell shell;
};

TEST_F(RibbonTest, StoredListsOfEveryVersionAreUnderstood)
{
    // A list shorter than the layout sets only its leading flags: "010" gives 010 and then the
    // default from the fourth flag on, and an empty list gives the default whole. Flags under the
    // older name change position: an ending of 110101 is read as 1010101.
    const struct {
        const char* list;
        QString stored;
        QString expected;
    } cases[] = {
        {"ButtonBar21", "", "1111111111111111100001000100000000"},
        {"ButtonBar21", "010", "0101111111111111100001000100000000"},
        {"ButtonBar", "000000000000000000000000000110101", "0000000000000000000000000001010101"},
        {"ButtonBar", "000000000000000000000111110101", "0000000000000000000001001101010101"},
    };
    for (const auto& each : cases) {
        OXInitFile settings;
        // Clears the previous case's list, which under its other name could otherwise be read in
        // place of this one.
        settings.DeleteSection("Misc");
        settings.CreateSection("Misc");
        settings.WriteList(each.list, each.stored.split("", Qt::SkipEmptyParts));
        ASSERT_OK(settings.Commit());
        EXPECT_EQ(Flags(LoadRibbonLayout()), each.expected);
    }
}

TEST_F(RibbonTest, TheChosenButtonsAppearAtOnceAndNextTime)
{
    OXMainRibbon ribbon;
    ribbon.resize(1280, ribbon.height());
    Activate(ribbon);
    EXPECT_EQ(ribbon.Button(Exit), nullptr);

    MainRibbonLayout layout;
    layout.fill(true);
    layout.front() = false;
    ASSERT_OK(ribbon.SetLayout(layout));

    EXPECT_EQ(ribbon.Button(ViewDaily), nullptr);
    EXPECT_EQ(ribbon.Button(ChangeType)->menu(), Menus().Menu(MenuId::ChangeType));
    // A ribbon built afresh has the same layout, so SetLayout must have stored it as well as
    // applied it.
    EXPECT_EQ(OXMainRibbon().GetLayout(), layout);
    for (const RibbonButton* button : ribbon.findChildren<RibbonButton*>()) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(button->icon().pixmap(24).isNull()) << button->objectName().toStdString();
    }
}

TEST_F(RibbonTest, OnlyAnEnabledEntryButtonTakesADrop)
{
    int deletions = 0;
    Commands().Bind(DeleteEntry, [&] { ++deletions; });
    Commands().Bind(Dialer, [] {});
    OXMainRibbon ribbon;
    ribbon.resize(1000, ribbon.height());
    Activate(ribbon);
    RibbonButton& bin = *ribbon.Button(DeleteEntry);

    EXPECT_EQ(ribbon.CanDrop(DragOver(bin, false)), DropEffect::Refused);
    EXPECT_FALSE(bin.IsOn());
    EXPECT_EQ(ribbon.CanDrop(DragOver(bin)), DropEffect::Command);
    EXPECT_TRUE(bin.IsOn());
    // Dialer has a handler and still refuses, so being bound is not enough to take an entry.
    EXPECT_EQ(ribbon.CanDrop(DragOver(*ribbon.Button(Dialer))), DropEffect::Refused);
    EXPECT_EQ(ribbon.CanDrop(DragOver(*ribbon.Button(Print))), DropEffect::Refused);
    // Moving the drag to another button must also switch off the one lit before.
    EXPECT_FALSE(bin.IsOn());

    EXPECT_OK(ribbon.DropEntry(DragOver(bin)));
    // Lets a command that was posted, not called directly, run before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(deletions, 1);
}

TEST_F(RibbonTest, ANarrowRibbonNeverOverlapsItsPartsNorRunsPastItsEdge)
{
    OXViewRibbon ribbon({MonthBack, Today, MonthForward}, PlannerSearchItems(), nullptr);
    auto* box = new QLineEdit;
    ribbon.SetCentreWidget(box);
    Activate(ribbon);
    const QWidget& searchGroup = ::Find(ribbon, "Search");
    const auto shownSearchButtons = [&] {
        const QList<RibbonButton*> buttons = searchGroup.findChildren<RibbonButton*>();
        return std::ranges::count_if(
            buttons, [](const RibbonButton* button) { return button->isVisibleTo(button->parentWidget()); });
    };
    const auto allSearchButtons = searchGroup.findChildren<RibbonButton*>().size();
    for (const int width : {1000, 600, 300}) {
        ribbon.resize(width, ribbon.height());
        const QRect search = searchGroup.geometry();
        EXPECT_LT(::Find(ribbon, "Display").geometry().right(), box->x()) << width;
        EXPECT_LT(box->geometry().right(), search.left()) << width;
        EXPECT_LT(search.right(), width) << width;
        // All search buttons show at 1000 and 600; at 300 at least one must be hidden.
        EXPECT_EQ(shownSearchButtons() == allSearchButtons, width > 300) << width;
    }

    bool narrowed = false;
    for (int width = 1000; width > 100; width -= 10) {
        ribbon.resize(width, ribbon.height());
        EXPECT_LT(searchGroup.geometry().right(), width) << "The right group keeps to the ribbon at " << width;
        // True once the box is below its preferred width while no search button is hidden yet; one
        // such width is enough.
        narrowed |= shownSearchButtons() == allSearchButtons && box->width() < box->sizeHint().width();
    }
    EXPECT_TRUE(narrowed) << "The box gives up room before the buttons go";
}

} // namespace

/*
 * Checks the parts that dialogs are built from: tab strips, a scroller that shows many fields in a
 * few edit boxes, the list pair for choosing fields, and dragging between controls of one dialog.
 * Input is simulated with QTest, and the outcome is read from widgets, signals or a recording
 * control.
 */
#include "controls/drag/KVDragNDropDialog.h"
#include "controls/lists/KVFieldScroller.h"
#include "controls/lists/OXFieldMover.h"
#include "controls/tabs/OXDlgTabsControl.h"
#include "controls/tabs/OXViewTabsControl.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

using testing::ElementsAre;

TEST(Tabs, ChosenRowComesToTheFrontAndOnlyTheUserSignals)
{
    OXDlgTabsControl tabs;
    tabs.SetTabs({"Work", "Home", "Phones", "Notes", "Meetings", "Calls"}, 2);
    Activate(tabs);
    QSignalSpy chosen(&tabs, &TabStrip::TabChosen);
    // Selecting from the program brings the row to the front, which is the lower one, but sends no
    // signal. The count of two further down depends on that.
    tabs.SelectTab(1);
    EXPECT_GT(tabs.TabRect(1).top(), tabs.TabRect(4).top());
    SavePicture(tabs, "dialog-tabs");

    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(5).center());
    EXPECT_LT(tabs.TabRect(1).top(), tabs.TabRect(4).top());
    // Up goes from tab 5 to tab 2, its neighbour in the other row.
    QTest::keyClick(&tabs, Qt::Key_Up);
    EXPECT_EQ(tabs.GetSelection(), 2);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0], 5);
    EXPECT_EQ(chosen[1][1].value<ChosenBy>(), ChosenBy::Keyboard);
}

TEST(Tabs, IndexTabsShareTheirEdge)
{
    OXViewTabsControl tabs(TabEdge::Right);
    tabs.SetTabs({{"#"}, {"A"}, {"B"}, {"C"}});
    tabs.resize(tabs.sizeHint().width(), 400);
    SavePicture(tabs, "letter-tabs");
    // Four tabs share a height of 400, so each takes 100 and y = 250 falls on the third, index 2.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, {5, 250});
    EXPECT_EQ(tabs.GetSelection(), 2);
}

TEST(FieldScroller, KeepsWhatWasTypedAcrossScrolling)
{
    QLabel labels[2];
    QLineEdit edits[2];
    QScrollBar bar;
    auto* scroller = new KVFieldScroller({{&labels[0], &edits[0]}, {&labels[1], &edits[1]}}, &bar);
    // Five fields share two rows of widgets, and each starts with its own number as its value.
    for (int field = 0; field < 5; ++field)
        scroller->AddField(field, QString("Label %1").arg(field), QString::number(field));

    QTest::keyClicks(&edits[1], " typed");
    // Two page steps reach the end, where the rows show fields 3 and 4. Field 1 has left the
    // screen with its typed text, which has to be kept elsewhere until the bar returns to 0.
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(labels[1].text(), "Label 4");
    edits[0].setText("set");
    // The value set by the program is still in the edit box, so GetItemValue must account for the
    // fields on show.
    EXPECT_EQ(scroller->GetItemValue(3), "set");
    EXPECT_EQ(scroller->GetItemValue(4), "4");
    EXPECT_FALSE(scroller->GetItemValue(5));
    bar.setValue(0);
    EXPECT_EQ(edits[1].text(), "1 typed");
}

TEST(FieldMover, MovesAndReordersFields)
{
    using enum FieldKind;
    TestDatabase database;
    OXFieldMover mover(database);
    // EmptySlot is a place without a field and does not appear in the order read back.
    mover.SetFields(EntryType::Message, {Subject, Date, EmptySlot});
    Activate(mover);
    auto& available = Find<QListWidget>(mover, "available");
    auto& chosen = Find<QListWidget>(mover, "chosen");
    EXPECT_FALSE(Find(mover, "choose").isEnabled());

    // The row is selected once but the button clicked twice, so after a move the selection must
    // pass to the next available field. This adds Type and then From.
    available.setCurrentRow(0);
    Click(mover, "choose");
    Click(mover, "choose");
    EXPECT_THAT(mover.ReadChosenOrder(), ElementsAre(Subject, Date, Type, From));
    SavePicture(mover, "field-mover");

    const auto rowCentre = [&](int row) { return chosen.visualItemRect(chosen.item(row)).center(); };
    // Dragging row 2 to the top puts Type before Subject. Ctrl+Down then moves it one place down,
    // which gives Subject, Type, Date, From.
    QTest::mousePress(chosen.viewport(), Qt::LeftButton, {}, rowCentre(2));
    QTest::mouseMove(chosen.viewport(), rowCentre(0));
    QTest::mouseRelease(chosen.viewport(), Qt::LeftButton, {}, rowCentre(0));
    QTest::keyClick(&chosen, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_THAT(mover.ReadChosenOrder(), ElementsAre(Subject, Type, Date, From));

    chosen.setCurrentRow(3);
    // A field given back goes to the end of the available list, and the button is disabled once no
    // chosen field is selected.
    Click(mover, "giveBack");
    EXPECT_FALSE(Find(mover, "giveBack").isEnabled());
    EXPECT_EQ(available.item(available.count() - 1)->text(), "From");
}

// Serves as both ends of a drag. The test sets the cursor and drop result it answers with, and it
// records how each drag ended.
struct DragControl : QLabel, KVDragNDropChildSource, KVDragNDropChildTarget {
    std::unique_ptr<KVDialogDragNDropData> BeginDrag(QPoint) override
    {
        return std::make_unique<KVDialogDragNDropData>();
    }
    void EndDrag(const KVDialogDragNDropData&, DragOutcome outcome) override { outcomes.push_back(outcome); }
    // An empty optional refuses the drag; a cursor accepts it and is shown meanwhile.
    std::optional<QCursor> CanAccept(const KVDialogDragNDropData&, QPoint) override { return cursor; }
    Result Drop(const KVDialogDragNDropData&, QPoint) override { return dropResult; }

    std::optional<QCursor> cursor = Qt::CrossCursor;
    Result dropResult = Result::Ok;
    std::vector<DragOutcome> outcomes;
};

// The controls are created by their initialisers before the constructor body runs, and the layout
// then makes them children of the dialog, which deletes them.
struct DragDialog : KVDragNDropDialog {
    DragDialog()
        : KVDragNDropDialog(help::None, nullptr, "Drag")
    {
        Body()->addLayout(Row({source, target}));
        AddSource(source);
        AddTarget(target);
    }

    DragControl* source = new DragControl;
    DragControl* target = new DragControl;
};

TEST(DragAndDrop, TellsTheSourceHowEachDragEnded)
{
    DragDialog dialog;
    Activate(dialog);
    // Mouse events go to the source throughout, so the target's centre is expressed in the
    // source's coordinates. Both controls have the same parent, which makes the subtraction valid.
    const QPoint overTarget = dialog.target->geometry().center() - dialog.source->pos();
    // Performs one drag and returns the cursor shape seen over the point. After Escape the release
    // is still sent, as a real button would do, and must not report a second outcome.
    const auto dragTo = [&](QPoint point, bool escape = false) {
        QTest::mousePress(dialog.source, Qt::LeftButton);
        QTest::mouseMove(dialog.source, point);
        const Qt::CursorShape shape = QGuiApplication::overrideCursor()->shape();
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::mouseRelease(dialog.source, Qt::LeftButton, {}, point);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        return shape;
    };

    EXPECT_EQ(dragTo(overTarget), Qt::CrossCursor);
    dragTo(overTarget, true);
    dragTo({-5, -5});
    dialog.target->dropResult = Result::Failed;
    dragTo(overTarget);
    dialog.target->cursor.reset();
    EXPECT_EQ(dragTo(overTarget), Qt::ForbiddenCursor);

    using enum DragOutcome;
    EXPECT_THAT(dialog.source->outcomes, ElementsAre(Dropped, Cancelled, NoTarget, DropFailed, NoTarget));
    // Escape during a drag ends the drag and must not close the dialog as well.
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace

/*
 * Drives a real pane by mouse, keys and scroll bar, and checks the rows in sight, the selection
 * and what reaches the host. Many tests fill a database, build a PaneFixture on it and compare the
 * pane with the ids in the order they were added, so the data must be made in list order.
 * ReadByPages and ReadByLines walk the list from where it stands to its end, gathering rows
 * through ListedRows. The database is declared before the fixture, so that it outlives the pane
 * built on it.
 */
#include "PaneFixture.h"
#include "shell/DropTarget.h"
#include "viewkit/panes/PaneHeader.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Tasks due on only three different days, so that most keys tie.
std::vector<EntryId> AddTasks(OXDatabase& database, int count)
{
    std::vector<EntryId> ids;
    for (int index = 0; index < count; ++index) {
        ids.push_back(AddEntry(database, EntryType::Task, QString("Task %1").arg(index), [&](EntryRecord& task) {
            // Integer division makes three runs: with 40 tasks, indexes 0 to 13 fall on today, 14
            // to 26 on tomorrow and 27 to 39 on the day after. The days rise with the index, so
            // the ids come back in ascending list order, with ties in the order of adding.
            task.entryDate = DateToday().AddDays(index * 3 / count).EndOfDay();
        }));
    }
    return ids;
}

/// An entry as it is listed: under which group, and with which rights.
struct ListedRow {
    EntryId id;
    // Tells apart the rows of one entry that is listed under two categories.
    int group;
    bool mayView;

    bool operator==(const ListedRow&) const = default;
};

// GoogleTest prints a row through this when a comparison fails.
std::ostream& operator<<(std::ostream& stream, const ListedRow& row)
{
    return stream << row.id << " in " << row.group << (row.mayView ? "" : " hidden");
}

std::vector<ListedRow> ListedRows(const PaneFixture& view)
{
    std::vector<ListedRow> rows;
    for (const OXEntryLoc& item : view.pane->Rows().front().items) {
        // A blank line has no entry to list, and a row that is cut off comes again, whole, at the
        // top of the next page; counting it here would list it twice.
        if (item.HasEntry() && !item.partial)
            rows.push_back({item.entry.id, item.key->group, item.mayView});
    }
    return rows;
}

std::vector<EntryId> Ids(const std::vector<ListedRow>& rows)
{
    std::vector<EntryId> ids;
    std::ranges::transform(rows, std::back_inserter(ids), &ListedRow::id);
    return ids;
}

std::vector<ListedRow> ReadByPages(const PaneFixture& view)
{
    std::vector<ListedRow> seen = ListedRows(view);
    // The limit ends the loop if the pane goes on reporting rows below. Whole pages are appended,
    // so a row that is skipped or shown twice makes the result differ from the expected list.
    while (view.pane->HasRowsBelow() && seen.size() < 1000) {
        view.pane->VerticalScrollBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
        std::ranges::copy(ListedRows(view), std::back_inserter(seen));
    }
    return seen;
}

/// Each step must show the rows of the step before, one place higher, and one row more.
std::vector<ListedRow> ReadByLines(const PaneFixture& view)
{
    std::vector<ListedRow> seen = ListedRows(view);
    while (view.pane->HasRowsBelow() && seen.size() < 1000) {
        const std::vector<ListedRow> before = ListedRows(view);
        view.pane->VerticalScrollBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const std::vector<ListedRow> after = ListedRows(view);
        // From rows a, b, c a step must lead to b, c, d: b and c are compared here, and d is
        // appended below. The sizes are compared first, because std::equal reads as many rows from
        // after as it is given from before.
        if (after.size() != before.size() || !std::equal(before.begin() + 1, before.end(), after.begin())) {
            ADD_FAILURE() << "a step down changed the rows that stay in sight";
            break;
        }
        seen.push_back(after.back());
    }
    return seen;
}

// The parameter says whether the list is sorted in descending order; each test runs once for
// either order.
class PaneOrder : public testing::TestWithParam<bool> {};

TEST_P(PaneOrder, PagingAndThumbMeetEveryRowOnce)
{
    TestDatabase database;
    std::vector<EntryId> ids = AddTasks(database, 40);
    // Descending order is the exact reverse, also among tasks that are due on the same day.
    if (GetParam())
        std::ranges::reverse(ids);
    PaneFixture view(database, ViewType::TaskList, CollectorKind::TasksByDate, GetParam());
    OXScrollBar& bar = view.pane->VerticalScrollBar();

    EXPECT_EQ(Ids(ReadByPages(view)), ids);

    while (view.pane->HasRowsAbove()) {
        const EntryId top = view.Page().front();
        bar.triggerAction(QAbstractSlider::SliderPageStepSub);
        // A page up must keep the former top row in sight, so that no row is passed over between
        // two pages. The bar's value must also be the list position of the new top row.
        ASSERT_THAT(view.Page(), testing::Contains(top));
        ASSERT_EQ(ids[bar.value()], view.Page().front());
    }

    // Holding the thumb down is what brings up the scroll tip, which must be gone again once the
    // thumb is released. The walk goes through each position, so the thumb has to find the right
    // row in the middle of a run of equal dates too.
    bar.setSliderDown(true);
    for (int position = bar.maximum(); position >= 0; --position) {
        bar.setSliderPosition(position);
        EXPECT_EQ(view.Page().front(), ids[position]);
    }
    EXPECT_THAT(TextOf(*view.pane, "scrollTip").toStdString(), testing::EndsWith(std::to_string(DateToday().Year())));
    bar.setSliderDown(false);
    EXPECT_FALSE(view.pane->findChild<QLabel*>("scrollTip"));
}

TEST_P(PaneOrder, GroupingListsAnEntryUnderEachOfItsCategories)
{
    TestDatabase database;
    const int work = AddWhoCat(database, {PersonalCategories, "Work"}).slot;
    const int home = AddWhoCat(database, {PersonalCategories, "Home"}).slot;
    std::vector<EntryId> ids = AddTasks(database, 18);
    if (GetParam())
        std::ranges::reverse(ids);
    // Home takes tasks 0 to 11 and Work 4 to 15, so tasks 4 to 11 are in both and the last two, 16
    // and 17, are in neither.
    for (int index = 0; index < 16; ++index) {
        EditEntry(database, ids[index], [&](EntryRecord& task) {
            task.categories.Set(WhoCatPart::PersonalNames, work, index >= 4);
            task.categories.Set(WhoCatPart::PersonalNames, home, index < 12);
        });
    }
    PaneFixture view(database, ViewType::TaskList, CollectorKind::TasksByDate, GetParam());
    view.pane->SetGroupByCategory(true);

    // Home comes first although Work was added first, and the tasks without a category follow at
    // the end: 12 rows under Home, 12 under Work and 2 more make 26 rows for 18 tasks.
    std::vector<EntryId> expected(ids.begin(), ids.begin() + 12);
    expected.insert(expected.end(), ids.begin() + 4, ids.end());
    const std::vector<ListedRow> paged = ReadByPages(view);
    EXPECT_EQ(Ids(paged), expected);
    EXPECT_NE(paged.front().group, paged.back().group);

    view.pane->GoToStart();
    // Reading by lines must give the same rows as reading by pages, down to the group of each row.
    EXPECT_EQ(ReadByLines(view), paged);

    OXScrollBar& bar = view.pane->VerticalScrollBar();
    // The bar counts rows and not entries: 26 rows give a maximum of 25, at which the last row
    // stands on top.
    ASSERT_EQ(bar.maximum() + 1, std::ssize(paged));
    bar.setSliderDown(true);
    for (int position = bar.maximum(); position >= 0; --position) {
        bar.setSliderPosition(position);
        ASSERT_EQ(ListedRows(view).front(), paged[position]) << position;
    }
    bar.setSliderDown(false);

    // The range meets eight entries twice, and leaves them selected.
    view.pane->GoToStart();
    view.ClickItem(1);
    view.pane->GoToEnd();
    // At the end of the list the last row is item 0, so the range runs from row 1 to row 25. These
    // 25 rows hold 17 different entries; if the second meeting with an entry toggled it, eight
    // would drop out.
    view.ClickItem(0, Qt::ShiftModifier);
    EXPECT_EQ(Selection().Count(), 17);
    EXPECT_FALSE(Selection().Contains(ids.front()));
}

INSTANTIATE_TEST_SUITE_P(Descending, PaneOrder, testing::Bool());

TEST(Pane, KeysMoveFocusSelectionAndTextTogether)
{
    TestDatabase database;
    const std::vector<EntryId> ids = AddTasks(database, 20);
    PaneFixture view(database, ViewType::TaskList, CollectorKind::TasksByDate);
    const int page = view.pane->PageSize();

    // Each step starts from where the one before left the focus. Home and End go to the first and
    // last row in sight, and on a second press to the ends of the list. Down from the last row in
    // sight scrolls by one, which is why the Home after it gives 1 and not 0. After the jump to
    // 19, Up brings 18 to the top, so the next Home stays there.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Up, 0},
        {Qt::Key_Down, 1},
        {Qt::Key_End, page - 1},
        {Qt::Key_PageUp, page - 1},
        {Qt::Key_Down, page},
        {Qt::Key_Home, 1},
        {Qt::Key_Up, 0},
        {Qt::Key_PageDown, page},
        {Qt::Key_End, 2 * page - 1},
        {Qt::Key_End, 19},
        {Qt::Key_Up, 18},
        {Qt::Key_Home, 18},
        {Qt::Key_Home, 0},
    };
    for (const auto& [key, index] : steps) {
        QTest::keyClick(view.pane.get(), key);
        EXPECT_THAT(Selection().Ids(), ElementsAre(ids[index])) << key;
        EXPECT_EQ(view.textEntry, ids[index]) << key;
    }

    // Minus on the keypad must make more rows fit in the same height.
    QTest::keyClick(view.pane.get(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_GT(view.pane->PageSize(), page);
}

TEST(Pane, OneRowScrollKeepsEachRowsOwnRights)
{
    TestDatabase database(DatabaseKind::Network);
    AddUser(database, "Bo");
    std::vector<EntryId> ids;
    std::set<EntryId> hidden;
    for (int index = 0; index < 30; ++index) {
        // With one private meeting in three, moving the list by one row puts a private row where a
        // public one was. Rights that stayed with the place on screen, and did not move with the
        // entry, would show up at once.
        const bool isPrivate = index % 3 == 0;
        ids.push_back(
            AddEntry(database, EntryType::Schedule, QString("Meeting %1").arg(index), [&](EntryRecord& event) {
                // Twenty minutes apart from eight o'clock, the thirty meetings have different
                // times and end the series at 17:40, so they stay within today and are listed in
                // the order of adding.
                event.entryDate = DateToday().WithMinute(8 * MinutesPerHour + index * 20);
                event.rights.view = isPrivate ? Sharing::Private : Sharing::Everyone;
            }));
        if (isPrivate)
            hidden.insert(ids.back());
    }
    // Opens the same database as Bo. The view must be built on this one, because the user who
    // added the meetings is not the one whose rights are tested.
    TestDatabase other(database.Path(), "Bo");
    PaneFixture view(other, ViewType::Timeline, CollectorKind::Dated);

    const std::vector<ListedRow> rows = ReadByLines(view);
    EXPECT_EQ(Ids(rows), ids);
    for (const ListedRow& row : rows)
        EXPECT_EQ(row.mayView, !hidden.contains(row.id)) << row;
}

// A drop target that agrees or refuses as the test tells it, and notes the entries it is given. It
// is a child widget of the pane, which deletes it, so tests make it with new and do not free it.
struct Basket : QWidget, DropTarget {
    using QWidget::QWidget;
    DropEffect CanDrop(const EntryDrag&) override { return effect; }
    Result DropEntry(const EntryDrag& drag) override
    {
        dropped.push_back(drag.entry.id);
        return Result::Ok;
    }

    DropEffect effect = DropEffect::Move;
    std::vector<EntryId> dropped;
};

TEST(Pane, ALeftClickOnItsHeaderOrScrollBarMakesThePaneActiveAndARightClickDoesNot)
{
    TestDatabase database;
    const std::vector<EntryId> ids = AddTasks(database, 3);
    PaneFixture view(database, ViewType::TaskList, CollectorKind::TasksByDate);

    // The fixture makes its pane active from the start, so this is cleared before each click to
    // see whether the click sets it again.
    view.activePane = nullptr;
    QTest::mouseClick(view.pane.get(), Qt::RightButton, {}, view.Item(1).rect.center());
    EXPECT_EQ(view.activePane, nullptr);
    EXPECT_THAT(Selection().Ids(), ElementsAre(ids[1]));

    view.activePane = nullptr;
    auto& header = Find<PaneHeader>(*view.pane);
    QTest::mouseClick(&header, Qt::LeftButton, {}, header.CaptionRect(FieldCode::Who).center());
    EXPECT_EQ(view.activePane, view.pane.get());

    view.activePane = nullptr;
    QTest::mouseClick(&view.pane->VerticalScrollBar(), Qt::LeftButton);
    EXPECT_EQ(view.activePane, view.pane.get());
}

TEST(Pane, AnEntryIsDraggedOnlyOnceTheMouseLeavesTheSquareAroundThePress)
{
    TestDatabase database;
    const std::vector<EntryId> ids = AddTasks(database, 2);
    PaneFixture view(database, ViewType::TaskList, CollectorKind::TasksByDate);
    auto* basket = new Basket(view.pane.get());
    basket->show();

    // The square holds its left and top edges, but not its right and bottom ones.
    const int reach = QApplication::startDragDistance();
    // With a drag distance of 10, a move by -10 or by 9 stays inside the square, while -11 and 10
    // leave it.
    const struct {
        QPoint move;
        bool drags;
    } cases[] = {
        {{-reach, 0}, false}, {{-reach - 1, 0}, true},         {{0, -reach}, false}, {{0, -reach - 1}, true},
        {{reach, 0}, true},   {{reach - 1, reach - 1}, false}, {{0, reach}, true},
    };
    const QPoint press = view.Item(0).rect.center();
    for (const auto& [move, drags] : cases) {
        basket->dropped.clear();
        // The basket is three pixels wide and centred on the point of release, so a drag that does
        // start ends on it. A drop in the basket is thus the sign that a drag took place.
        basket->setGeometry(QRect(press + move - QPoint(1, 1), QSize(3, 3)));
        DragMouse(*view.pane, press, press + move);
        EXPECT_EQ(basket->dropped.size(), drags ? 1U : 0U) << move.x() << ", " << move.y();
    }
}

TEST(Pane, OpensAnEntryAndAddsOneOnAnEmptyLine)
{
    TestDatabase database;
    const std::vector<EntryId> ids = AddTasks(database, 2);
    PaneFixture view(database, ViewType::TaskList, CollectorKind::TasksByDate);
    std::vector<EntryId> modified;
    Commands().Bind(Command::ModifyEntry, [&] { modified = Selection().Ids(); });

    QTest::mouseDClick(view.pane.get(), Qt::LeftButton, {}, view.Item(1).rect.center());
    // Lets events that the double click posted run before the result is read.
    QCoreApplication::processEvents();
    EXPECT_THAT(modified, ElementsAre(ids[1]));

    // There are two tasks, at items 0 and 1, so item 3 is a blank line.
    QTest::mouseDClick(view.pane.get(), Qt::LeftButton, {}, view.Item(3).rect.center());
    EXPECT_EQ(view.addedEntries, 1);
    EXPECT_THAT(Selection().Ids(), IsEmpty());
}

TEST(Pane, ALineCutOffAtTheBottomShowsTheEntryThatAClickThereActsOn)
{
    TestDatabase database;
    AddTasks(database, 40);
    PaneFixture view(database, ViewType::TaskList, CollectorKind::TasksByDate);
    // Half of the last line in sight.
    const auto lastItem = [&] { return view.pane->Rows().front().items.back(); };
    const int pitch = view.Item(1).rect.top() - view.Item(0).rect.top();
    const int inSight = view.pane->Rows().front().rect.bottom() - lastItem().rect.top() + 1;
    // Leaves half a line in sight, whatever was there before: with a pitch of 20 and 14 pixels in
    // sight the pane shrinks by 4, and with 4 in sight it grows by 6. The 1 added above is needed
    // because QRect::bottom() lies within the rectangle.
    view.pane->resize(view.pane->width(), view.pane->height() + pitch / 2 - inSight);
    // The lambda returns a copy, so this item stays as it was when the click below changes the
    // pane.
    const OXEntryLoc cutOff = lastItem();
    ASSERT_TRUE(cutOff.partial);
    ASSERT_TRUE(cutOff.HasEntry());

    const auto inkInSight = [&] {
        const QImage picture = view.pane->grab().toImage();
        // Only the visible part is counted, since the item's rectangle reaches below the row area
        // and reading there would pick up other pixels or go outside the picture.
        const QRect part = cutOff.rect.intersected(view.pane->Rows().front().rect);
        int ink = 0;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x)
                ink += qGray(picture.pixel(x, y)) < 128;
        }
        return ink;
    };
    EXPECT_GT(inkInSight(), 0);

    // Two pixels below the top edge of the line, because its centre may already lie in the half
    // that is cut off.
    QTest::mouseClick(view.pane.get(), Qt::LeftButton, {}, {cutOff.rect.center().x(), cutOff.rect.top() + 2});
    EXPECT_THAT(Selection().Ids(), ElementsAre(cutOff.entry.id));
    EXPECT_EQ(view.textEntry, cutOff.entry.id);
}

TEST(Pane, KeepsItsPlaceWhenEntriesGo)
{
    TestDatabase database;
    const std::vector<EntryId> ids = AddTasks(database, 20);
    PaneFixture view(database, ViewType::TaskList, CollectorKind::TasksByDate);
    view.pane->ScrollToPosition(10);
    // Position 10 is on top, so item 2 is ids[12].
    view.ClickItem(2);

    ASSERT_EQ(ReadEntry(database, ids[10]).DeleteEntry(), Result::Ok);
    view.pane->RefreshWindow();
    EXPECT_EQ(view.Page().front(), ids[11]);
    EXPECT_EQ(view.pane->FocusEntryId(), ids[12]);

    for (int index = 3; index < 20; ++index) {
        // Entry 10 was deleted above; a second attempt is left out.
        if (index != 10)
            ASSERT_EQ(ReadEntry(database, ids[index]).DeleteEntry(), Result::Ok);
    }
    view.pane->RefreshWindow();
    EXPECT_THAT(view.Page(), ElementsAreArray(ids.data(), 3));
    EXPECT_FALSE(view.pane->VerticalScrollBar().isEnabled());
    // The focus was on ids[12], second in sight below ids[11]. Of the three entries left, ids[1]
    // is the second, so focus and text keep their place on screen.
    EXPECT_EQ(view.textEntry, ids[1]);
}

TEST(Pane, HeaderSizesMovesRemovesAndRestoresColumns)
{
    TestDatabase database;
    PaneFixture view(database, ViewType::Notebook, CollectorKind::NotesByTitle);
    auto& header = Find<PaneHeader>(*view.pane);
    const auto box = [&](FieldCode code) { return header.CaptionRect(code); };

    // The divider is taken from three pixels left of a column's end to four right of it.
    const QPoint end(box(FieldCode::Who).right() + 1, box(FieldCode::Who).center().y());
    for (const int offset : {-4, -3, 4, 5}) {
        QTest::mouseMove(&header, end + QPoint(offset, 0));
        EXPECT_EQ(header.cursor().shape() == Qt::SplitHCursor, offset >= -3 && offset <= 4) << offset;
    }

    // The mouse goes far past any width that is allowed, so the column stops at MaxWidth; that
    // makes the columns wider than the pane and brings up the horizontal bar.
    DragMouse(header, box(FieldCode::Who).topRight(), {5000, 0});
    EXPECT_EQ(box(FieldCode::Who).width(), KVColumnSet::MaxWidth);
    EXPECT_TRUE(view.pane->HorizontalScrollBar().isVisible());
    // The rectangle is asked for anew, because the drag before moved the column's right edge.
    DragMouse(header, box(FieldCode::Who).topRight(), box(FieldCode::Who).topRight() - QPoint(400, 0));
    EXPECT_EQ(box(FieldCode::Who).width(), KVColumnSet::MaxWidth - 400);

    // Released ten pixels past the middle of Date, Who lands behind it.
    DragMouse(header, box(FieldCode::Who).center(), box(FieldCode::Date).center() + QPoint(10, 0));
    EXPECT_LT(box(FieldCode::Date).left(), box(FieldCode::Who).left());

    // A release above the header takes the column out, and its caption then has an empty
    // rectangle.
    DragMouse(header, box(FieldCode::Date).center(), {50, -20});
    EXPECT_TRUE(box(FieldCode::Date).isEmpty());

    QMenu* menu = Find<QToolButton>(header, "columnButton").menu();
    // The menu is filled when it is about to show. Sending the signal by hand fills it without
    // opening a popup.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().first()->text(), "Date");
    menu->actions().first()->trigger();
    // A column that is brought back is placed behind Category, not where it was before.
    EXPECT_GT(box(FieldCode::Date).left(), box(FieldCode::Category).left());
}

TEST(Pane, TheColumnMenuOfAViewWithFixedColumnsOffersNothing)
{
    // Laid out with columns, and then without any: the button may still be reached.
    struct FixedColumns : PaneFixture {
        using PaneFixture::PaneFixture;
        // While the constructor of PaneFixture runs, a virtual call still reaches the ColumnSet()
        // of PaneFixture, so the pane is laid out with columns. Once this object is complete, the
        // pane gets null.
        KVColumnSet* ColumnSet() override { return nullptr; }
    };
    TestDatabase database;
    FixedColumns view(database, ViewType::Notebook, CollectorKind::NotesByTitle);
    QMenu* menu = Find<QToolButton>(Find<PaneHeader>(*view.pane), "columnButton").menu();
    emit menu->aboutToShow();
    EXPECT_TRUE(menu->actions().isEmpty());
}

QString ContextMenuItems(PaneFixture& view)
{
    view.pane->ShowContextMenu({});
    // Takes over the menu and deletes it on return, so that a second call finds the new menu and
    // not the old one.
    const std::unique_ptr<QMenu> menu(&Find<QMenu>(*view.pane, "entryMenu"));
    QStringList texts;
    // iconText() drops the mnemonic sign, and the cut at the tab drops a shortcut written behind
    // the name. Separators give empty texts, which are removed below.
    for (const QAction* action : menu->actions())
        texts << action->iconText().section('\t', 0, 0);
    texts.removeAll(QString());
    return texts.join(", ");
}

TEST(Pane, ContextMenuSuitsTheSelection)
{
    TestDatabase database;
    AddAddress(database, "Ann", "Lee");
    AddAddress(database, "Bo", "Ray");
    {
        // One fixture at a time: each stands for the running program.
        PaneFixture view(database, ViewType::AddressList, CollectorKind::AddressesByName);
        view.ClickItem(0);
        EXPECT_EQ(ContextMenuItems(view),
                  "Modify, Delete, Finish, Duplicate, Change Type, Export, Dial, Copy to Clipboard, Phone Dialer, "
                  "Send External Email, Launch Web Browser, Calendar, Print Envelopes, Print Labels");
        // With two addresses selected, the commands that work on a single entry, such as Duplicate
        // and Dial, are gone, while the printing of envelopes and labels stays.
        view.ClickItem(1, Qt::ControlModifier);
        EXPECT_EQ(ContextMenuItems(view), "Modify, Delete, Finish, Export, Calendar, Print Envelopes, Print Labels");
    }

    // Without an address there is no one to dial, mail or print on an envelope.
    AddTasks(database, 1);
    PaneFixture tasks(database, ViewType::TaskList, CollectorKind::TasksByDate);
    tasks.ClickItem(0);
    EXPECT_EQ(ContextMenuItems(tasks),
              "Modify, Delete, Finish, Duplicate, Change Type, Export, Copy to Clipboard, Calendar");
}

TEST(Pane, DropsOnlyWhereTheTargetAgrees)
{
    TestDatabase database;
    const std::vector<EntryId> ids = AddTasks(database, 2);
    PaneFixture view(database, ViewType::TaskList, CollectorKind::TasksByDate);
    view.pane->resize(500, 400);
    auto* basket = new Basket(view.pane.get());
    basket->setGeometry(100, 300, 50, 50);
    basket->show();

    DragMouse(*view.pane, view.Item(1).rect.center(), basket->geometry().center());
    // This drop falls beside the basket, which covers x from 100 to 149, and the next one falls on
    // it but is refused. So the first drag alone leaves an entry.
    DragMouse(*view.pane, view.Item(0).rect.center(), {300, 320});
    basket->effect = DropEffect::Refused;
    DragMouse(*view.pane, view.Item(0).rect.center(), basket->geometry().center());
    EXPECT_THAT(basket->dropped, ElementsAre(ids[1]));
}

} // namespace

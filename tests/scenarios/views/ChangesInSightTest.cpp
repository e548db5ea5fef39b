// Every open view shows a change of entries that reaches it, whoever made it, and only those views read and paint
// again: a change of other dates, another type or another search leaves a view as it was.
#include "os/Clock.h"
#include "support/TestUsers.h"
#include "support/app/ListTest.h"
#include "viewkit/OXViewWindow.h"
#include "viewkit/panes/OXScrollBar.h"

#include <QSignalSpy>

#include <set>

using namespace std::chrono_literals;

namespace {

constexpr PackedDateTime Today = TestNow.WithMinute(10 * MinutesPerHour);
/// In another month, a year on.
constexpr PackedDateTime NextYear{2027, 5, 4, 14 * MinutesPerHour};

class ChangesInSightTest : public ListTest {
protected:
    void SetUp() override
    {
        StartShared();
        // Given before the views open, so that each shows it in its first reading.
        m_today = AddSchedule(CurrentDatabase(), "Dentist", Today);
        m_later = AddSchedule(CurrentDatabase(), "Conference", NextYear);
        for (const ViewType type :
             {ViewType::DailyPlanner, ViewType::MonthlyPlanner, ViewType::TaskList, ViewType::GlobalList}) {
            auto& view = dynamic_cast<OXViewWindow&>(OpenView(type));
            m_views.push_back({type, &view, std::make_unique<QSignalSpy>(&view, &OXViewWindow::Redrawn)});
        }
        Settle();
    }

    OXViewWindow& View(ViewType type) const { return *Find(type).window; }
    std::vector<EntryId> ListedIn(ViewType type) const
    {
        return ListTest::ListedIn(dynamic_cast<OXListView&>(View(type)));
    }

    /// The entries in sight in all of the view's panes.
    std::set<EntryId> Shown(ViewType type) const
    {
        std::set<EntryId> ids;
        for (const OXViewPane* pane : View(type).Panes()) {
            for (const OXCellLoc& row : pane->Rows()) {
                for (const OXEntryLoc& item : row.items) {
                    if (item.HasEntry())
                        ids.insert(item.entry.id);
                }
            }
        }
        return ids;
    }
    bool Shows(ViewType type, EntryId id) const { return Shown(type).contains(id); }

    /// The views that have read and painted their entries again since the last call.
    std::set<ViewType> Redrawn()
    {
        std::set<ViewType> types;
        for (const Opened& opened : m_views) {
            if (!opened.redrawn->isEmpty())
                types.insert(opened.type);
            opened.redrawn->clear();
        }
        return types;
    }

    EntryId m_today = NoEntry;
    EntryId m_later = NoEntry;

private:
    struct Opened {
        ViewType type;
        OXViewWindow* window;
        std::unique_ptr<QSignalSpy> redrawn;
    };

    const Opened& Find(ViewType type) const { return *std::ranges::find(m_views, type, &Opened::type); }

    std::vector<Opened> m_views;
};

TEST_F(ChangesInSightTest, OnlyTheViewsThatAChangeReachesReadAgain)
{
    ASSERT_TRUE(Shows(ViewType::DailyPlanner, m_today));
    ASSERT_FALSE(Shows(ViewType::DailyPlanner, m_later));
    ASSERT_TRUE(Shows(ViewType::MonthlyPlanner, m_today));
    Redrawn();

    // Next year's appointment lies outside the day and the month, and is no task: only the list of everything, where it
    // comes first, has it.
    EditEntry(CurrentDatabase(), m_later, [](EntryRecord& record) { record.text = "Trade fair"; });
    Settle();
    EXPECT_EQ(Redrawn(), std::set{ViewType::GlobalList});
    EXPECT_EQ(ListedIn(ViewType::GlobalList).front(), m_later);

    EditEntry(CurrentDatabase(), m_today, [](EntryRecord& record) { record.text = "Dentist, bring the card"; });
    Settle();
    EXPECT_EQ(Redrawn(), (std::set{ViewType::DailyPlanner, ViewType::MonthlyPlanner, ViewType::GlobalList}));
}

TEST_F(ChangesInSightTest, AnEntryMovedIntoOrOutOfAViewsPeriodOrTypeIsShownThereOrNoLonger)
{
    struct Case {
        const char* change;
        std::function<void(EntryRecord&)> edit;
        bool inDay;
        bool inMonth;
        bool inTasks;
    };
    const std::vector<Case> cases{
        {"moved to today", [](EntryRecord& record) { record.entryDate = Today.WithMinute(12 * MinutesPerHour); }, true,
         true, false},
        {"moved later in the month", [](EntryRecord& record) { record.entryDate = Today.AddDays(9); }, false, true,
         false},
        {"made a task of", [](EntryRecord& record) { record.type = EntryType::Task; }, false, true, true},
        {"moved to next year", [](EntryRecord& record) { record.entryDate = NextYear; }, false, false, true},
        {"deleted", {}, false, false, false},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.change);
        if (step.edit) {
            EditEntry(CurrentDatabase(), m_later, step.edit);
        } else {
            OXEntry doomed = ReadEntry(CurrentDatabase(), m_later, ReadMode::ForChange);
            ASSERT_OK(doomed.DeleteEntry());
        }
        Settle();
        EXPECT_EQ(Shows(ViewType::DailyPlanner, m_later), step.inDay);
        EXPECT_EQ(Shows(ViewType::MonthlyPlanner, m_later), step.inMonth);
        EXPECT_EQ(Shows(ViewType::TaskList, m_later), step.inTasks);
        EXPECT_EQ(Shows(ViewType::GlobalList, m_later), step.edit != nullptr);
        EXPECT_TRUE(Shows(ViewType::MonthlyPlanner, m_today));
    }
}

TEST_F(ChangesInSightTest, ASeriesThatBeganYearsAgoShowsItsOccurrenceInTheMonth)
{
    const RecurrencePattern yearly{.kind = RecurrenceKind::YearlyDate, .day = 20, .month = 3};
    const EntryId birthday =
        AddSeries(CurrentDatabase(), EntryType::Schedule, "Birthday", yearly, {2019, 3, 20, NoTime});
    Settle();
    EXPECT_TRUE(Shows(ViewType::MonthlyPlanner, birthday));
    EXPECT_FALSE(Shows(ViewType::DailyPlanner, birthday));

    // A year with no day in March no longer meets the month.
    EditEntry(CurrentDatabase(), birthday, [](EntryRecord& record) {
        record.recurrence = RecurrenceWords::From({.kind = RecurrenceKind::YearlyDate, .day = 20, .month = 4});
    });
    Settle();
    EXPECT_FALSE(Shows(ViewType::MonthlyPlanner, birthday));
}

TEST_F(ChangesInSightTest, WhatAnotherProgramWritesIsShownWhereItBelongs)
{
    TestDatabase other(CurrentDatabase().Path(), "Supervisor");
    const EntryId task = AddEntry(other, EntryType::Task, "Order the spring catalogue");
    Clock::Advance(1min);
    EditEntry(other, m_later, [](EntryRecord& record) { record.entryDate = Today.WithMinute(11 * MinutesPerHour); });
    // This program hears of it at the next tick of its timer, with the ids from the change log.
    PassTime(500ms);
    EXPECT_TRUE(Shows(ViewType::TaskList, task));
    EXPECT_TRUE(Shows(ViewType::DailyPlanner, m_later));
    EXPECT_TRUE(Shows(ViewType::MonthlyPlanner, m_later));
    EXPECT_EQ(ListedIn(ViewType::GlobalList).front(), m_later);
}

TEST_F(ChangesInSightTest, AChangeOfTheStoredTablesRedrawsEveryView)
{
    Redrawn();
    AddWhoCat(CurrentDatabase(), {.kind = {WhoCatFamily::Categories, WhoCatPart::PersonalNames}, .name = "Travel"});
    Settle();
    EXPECT_EQ(Redrawn(),
              (std::set{ViewType::DailyPlanner, ViewType::MonthlyPlanner, ViewType::TaskList, ViewType::GlobalList}));
}

/// Lists that stand at their start, with far more rows than they have room for: a change that leaves the rows in sight
/// as they were reads nothing again, and one that reaches them shows at once.
class ListsAtTheirStart : public ListTest {
protected:
    void SetUp() override
    {
        StartShared();
        for (int day = 0; day < 60; ++day)
            m_visits.push_back(AddSchedule(CurrentDatabase(), QString("Visit %1").arg(day), Today.AddDays(day)));
    }

    /// All that the entry's item in sight shows, or nothing where it is not in sight.
    static QString ShownText(const OXViewPane& pane, EntryId id)
    {
        for (const OXCellLoc& row : pane.Rows()) {
            for (const OXEntryLoc& item : row.items) {
                if (item.HasEntry() && item.entry.id == id) {
                    QStringList texts;
                    for (const OXFieldLoc& box : item.boxes)
                        texts << item.texts.ReadString(box.key);
                    return texts.join(' ');
                }
            }
        }
        return {};
    }

    std::vector<EntryId> m_visits;
};

/// Another program's commit that the list takes in before the view is told of it: the rows kept at the first change
/// must not count the second as shown.
TEST_F(ListsAtTheirStart, AChangeTheListTookInBeforeTheViewHeardOfItShowsWhenItDoes)
{
    auto& view = dynamic_cast<OXListView&>(OpenView(ViewType::Timeline));
    Settle();
    OXViewPane& pane = view.Pane();
    const std::vector<EntryId> before = ListedIn(view);
    ASSERT_GT(before.size(), 4U);
    // Two programs' commits close together: the feed has read the change log after the first, and the list, when the
    // view asks it, after the second.
    EditEntry(CurrentDatabase(), before[1], [](EntryRecord& record) { record.text += " (first)"; });
    EditEntry(CurrentDatabase(), before[3], [](EntryRecord& record) { record.text += " (second)"; });
    view.OnEntryChanged(ChangedEntries{.everything = false, .ids = {before[1]}});
    view.UpdateIfDirty(false);
    ASSERT_TRUE(ShownText(pane, before[1]).contains("(first)"));
    // Then the feed tells of the second.
    view.OnEntryChanged(ChangedEntries{.everything = false, .ids = {before[3]}});
    view.UpdateIfDirty(false);
    Settle();
    EXPECT_TRUE(ShownText(pane, before[3]).contains("(second)")) << ShownText(pane, before[3]).toStdString();
}

/// The timeline of a file with a past, as every file in use has, starts at today.
TEST_F(ListsAtTheirStart, ATimelineWithPastEntriesReadsNothingAgainAfterAChangeOutOfSight)
{
    for (int day = 1; day <= 5; ++day)
        AddSchedule(CurrentDatabase(), QString("Past %1").arg(day), Today.AddDays(-day));
    auto& view = dynamic_cast<OXListView&>(OpenView(ViewType::Timeline));
    Settle();
    const std::vector<EntryId> before = ListedIn(view);
    ASSERT_GT(before.size(), 3U);
    ASSERT_EQ(std::ranges::count(before, m_visits.back()), 0);
    const QSignalSpy redrawn(&view, &OXViewWindow::Redrawn);
    EditEntry(CurrentDatabase(), m_visits.back(), [](EntryRecord& record) { record.text += " (moved)"; });
    Settle();
    EXPECT_TRUE(redrawn.isEmpty());
    EXPECT_EQ(ListedIn(view), before);
}

TEST_F(ListsAtTheirStart, AChangeOutOfSightReadsNothingAgainAndOneInSightShowsAtOnce)
{
    struct Case {
        ViewType type;
        /// Changes an entry out of sight, and leaves the rows in sight as they were.
        std::function<void(EntryId)> away;
    };
    const auto edit = [](EntryId id) {
        Clock::Advance(1min);
        EditEntry(CurrentDatabase(), id, [](EntryRecord& record) { record.text += " (moved)"; });
    };
    const auto drop = [](EntryId id) {
        OXEntry doomed = ReadEntry(CurrentDatabase(), id, ReadMode::ForChange);
        ASSERT_OK(doomed.DeleteEntry());
    };
    // The timeline lists the visits by day from today; the list of everything the latest change first, so that an
    // edit brings an entry to its top, and only a deletion leaves it out of sight. There an entry edited again at the
    // top comes back with another key in the same place, and the rows below it are kept.
    for (const Case& step : {Case{ViewType::Timeline, edit}, Case{ViewType::GlobalList, drop}}) {
        SCOPED_TRACE(int(step.type));
        auto& view = dynamic_cast<OXListView&>(OpenView(step.type));
        Settle();
        OXViewPane& pane = view.Pane();
        const std::vector<EntryId> before = ListedIn(view);
        ASSERT_GT(before.size(), 3U);
        const EntryId away = step.type == ViewType::Timeline ? m_visits.back() : m_visits[10];
        ASSERT_EQ(std::ranges::count(before, away), 0);
        pane.SetFocusPlace({0, 2});
        Select({before[2]});
        const int top = pane.VerticalScrollBar().maximum();
        const QSignalSpy redrawn(&view, &OXViewWindow::Redrawn);

        step.away(away);
        Settle();
        EXPECT_TRUE(redrawn.isEmpty());
        EXPECT_EQ(ListedIn(view), before);
        EXPECT_EQ(pane.FocusEntryId(), before[2]);
        EXPECT_TRUE(Selection().Contains(before[2]));
        if (step.type == ViewType::GlobalList)
            EXPECT_LT(pane.VerticalScrollBar().maximum(), top); // The bar follows the shorter list.

        // An entry in sight, changed, added before the first, or deleted. The visit's row in the timeline keeps its
        // place and key, and shows the new text all the same.
        edit(before[1]);
        Settle();
        EXPECT_EQ(redrawn.size(), 1);
        EXPECT_TRUE(ShownText(pane, before[1]).contains("(moved)"));
        EXPECT_TRUE(ShownText(pane, before[2]).contains("Visit"));
        const std::vector<EntryId> edited = ListedIn(view);
        edit(edited.front());
        Settle();
        EXPECT_EQ(ListedIn(view), edited);
        EXPECT_TRUE(
            ShownText(pane, edited.front()).contains(step.type == ViewType::Timeline ? "(moved)" : "(moved) (moved)"));
        SavePicture(Frame(), step.type == ViewType::Timeline ? "timeline-kept-rows" : "global-list-kept-rows");
        const EntryId early = AddSchedule(CurrentDatabase(), "Breakfast", Today.WithMinute(7 * MinutesPerHour));
        Settle();
        EXPECT_EQ(ListedIn(view).front(), early);
        drop(before[3]);
        Settle();
        EXPECT_EQ(std::ranges::count(ListedIn(view), before[3]), 0);
        EXPECT_EQ(pane.FocusEntryId(), before[2]);
        view.Window().close();
        Settle();
        drop(early);
    }
}

} // namespace

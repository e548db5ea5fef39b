#include "support/app/ListTest.h"
#include "viewkit/OXViewWindow.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

using testing::UnorderedElementsAre;

class OtherLoginsTest : public ListTest {
protected:
    void SetUp() override { StartShared(); }
};

TEST_F(OtherLoginsTest, WhatAnotherLoginWritesIsInSightAtTheNextTick)
{
    const EntryId kept = AddEntry(CurrentDatabase(), EntryType::Note, "Kept");
    const EntryId gone = AddEntry(CurrentDatabase(), EntryType::Note, "Gone");
    auto& everything = dynamic_cast<OXListView&>(OpenView(ViewType::GlobalList));
    auto& notebook = dynamic_cast<OXViewWindow&>(OpenView(ViewType::Notebook));
    ASSERT_THAT(Listed(), UnorderedElementsAre(kept, gone));

    // The same user, logged in at another desk.
    TestDatabase other(CurrentDatabase().Path(), "Supervisor");
    const EntryId added = AddEntry(other, EntryType::Note, "Added");
    OXEntry doomed = ReadEntry(other, gone, ReadMode::ForChange);
    ASSERT_OK(doomed.DeleteEntry());
    EXPECT_THAT(Listed(), UnorderedElementsAre(kept, gone));
    EXPECT_THAT(ListedIn(everything), UnorderedElementsAre(kept, gone));
    PassTime(500ms);
    EXPECT_THAT(Listed(), UnorderedElementsAre(kept, added));
    // Every view, not only the active one.
    EXPECT_THAT(ListedIn(everything), UnorderedElementsAre(kept, added));

    // This program's own change is drawn once, as soon as control returns to the event loop, and not again at the next
    // tick. Another login's change that comes before that is drawn with it.
    QSignalSpy redrawn(&notebook, &OXViewWindow::Redrawn);
    const EntryId own = AddEntry(CurrentDatabase(), EntryType::Note, "Own");
    Settle();
    PassTime(500ms);
    EXPECT_EQ(redrawn.count(), 1);
    EXPECT_THAT(Listed(), UnorderedElementsAre(kept, added, own));

    EditEntry(CurrentDatabase(), own, [](EntryRecord& record) { record.text = "Mine"; });
    EditEntry(other, own, [](EntryRecord& record) { record.text = "Theirs"; });
    Settle();
    PassTime(500ms);
    EXPECT_EQ(redrawn.count(), 2);
    EXPECT_EQ(ReadEntry(CurrentDatabase(), own).Record().text, "Theirs");
}

} // namespace

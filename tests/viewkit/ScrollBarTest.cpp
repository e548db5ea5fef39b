#include "PaneFixture.h"
#include "sample/SampleDatabase.h"

namespace {

// More than a bar of 16-bit positions could count one by one.
constexpr int LongList = 40'000;

TEST(ScrollBar, EveryRowOfALongListHasAThumbPositionOfItsOwn)
{
    TestDatabase database;
    ASSERT_OK(FillSampleDatabase(database, LongList));
    for (const auto& [descending, grouped] : {std::pair(false, false), {true, false}, {true, true}}) {
        PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification, descending);
        view.pane->SetGroupByCategory(grouped);
        OXScrollBar& bar = view.pane->VerticalScrollBar();
        const OXEntryCollector& collector = view.pane->Collector();
        ASSERT_GE(collector.Count(), LongList);
        EXPECT_EQ(bar.maximum(), collector.Count() - 1);

        bar.setSliderDown(true);
        for (const int position : {0, 1, 32'767, 32'768, 32'769, LongList - 1, bar.maximum()}) {
            bar.setSliderPosition(position);
            const std::optional<OXKey> top = view.pane->TopKey();
            ASSERT_TRUE(top);
            EXPECT_EQ(bar.KeyToPosition(*top), position)
                << position << (descending ? " descending" : "") << (grouped ? " grouped" : "");
            EXPECT_EQ(bar.PositionToKey(position), top) << position;
        }
        bar.setSliderDown(false);
        EXPECT_TRUE(view.pane->HasRowsAbove());
        bar.triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_FALSE(view.pane->HasRowsAbove()) << (grouped ? "grouped" : "");
        EXPECT_EQ(bar.value(), bar.KeyToPosition(*view.pane->TopKey()));
    }
}

} // namespace

/*
 * Checks the set of columns that a list view keeps: moving columns, storing them as text and
 * reading them back, and the captions of custom fields. The move and storage tests start from the
 * defaults of a view type and compare either the shown codes in order or the whole column list.
 * After using enum, a bare EntryType is a field code here, while EntryType::Task still names the
 * type, because lookup before :: passes over enumerators.
 */
#include "viewkit/columns/KVColumnSet.h"

#include "engine/tables/KVCustomLabels.h"
#include "support/TestDatabase.h"

#include <gmock/gmock.h>

namespace {

using enum FieldCode;
using Side = KVColumnSet::Side;

std::vector<FieldCode> ShownCodes(const KVColumnSet& columns)
{
    std::vector<FieldCode> codes;
    for (const KVColumnSet::Column& column : columns.Columns()) {
        if (column.shown)
            codes.push_back(column.code);
    }
    return codes;
}

TEST(ColumnSet, MovesColumnsButNeverBeforeAFixedOne)
{
    struct Case {
        FieldCode code;
        FieldCode target;
        Side side;
        std::vector<FieldCode> order;
    };
    const std::vector unchanged{Priority, EntryType, Who, ModifiedOn, Category};
    // Priority is the fixed column: Category sent before it lands just behind it. The last three
    // moves change nothing, because Who already stands there or because the target, Amount, is not
    // shown.
    const Case cases[] = {
        {EntryType, ModifiedOn, Side::After, {Priority, Who, ModifiedOn, EntryType, Category}},
        {EntryType, ModifiedOn, Side::Before, {Priority, Who, EntryType, ModifiedOn, Category}},
        {Category, Who, Side::After, {Priority, EntryType, Who, Category, ModifiedOn}},
        {Category, Priority, Side::Before, {Priority, Category, EntryType, Who, ModifiedOn}},
        {Who, ModifiedOn, Side::Before, unchanged},
        {Who, EntryType, Side::After, unchanged},
        {Who, Amount, Side::After, unchanged},
    };
    for (const Case& each : cases) {
        KVColumnSet columns(ViewType::GlobalList);
        EXPECT_EQ(columns.MoveColumn(each.code, each.target, each.side), each.order != unchanged);
        EXPECT_EQ(ShownCodes(columns), each.order);
    }
}

TEST(ColumnSet, StoredTextBringsBackOrderWidthsAndScale)
{
    KVColumnSet columns(ViewType::Notebook);
    EXPECT_TRUE(columns.Format().startsWith("8,1,160,61,1,160,2,"));
    columns.AppendColumn(OnList);
    columns.HideColumn(Who);
    columns.Rescale(6);

    KVColumnSet restored(ViewType::Notebook);
    restored.Parse(columns.Format());
    // The restored set is given the same scale again, and its widths must not shrink a second
    // time.
    restored.Rescale(6);
    EXPECT_EQ(restored.Columns(), columns.Columns());
    EXPECT_THAT(ShownCodes(restored), testing::ElementsAre(Date, Category, OnList));
    // Three quarters of 160. Comparing the two sets alone would also pass if neither had been
    // scaled.
    EXPECT_EQ(restored.Columns()[1].width, 120);
}

TEST(ColumnSet, SurvivesDamagedText)
{
    const KVColumnSet defaults(ViewType::Notebook);
    for (const char* text : {"", "0,1,50,61", "-3,1,50,61", "junk", "8,0,50"}) {
        KVColumnSet columns(ViewType::Notebook);
        columns.Parse(text);
        columns.Rescale(8);
        EXPECT_EQ(columns.Columns(), defaults.Columns()) << text;
    }
}

TEST(ColumnSet, ACustomFieldIsCalledByItsLabelWhereTheTypeIsKnown)
{
    TestDatabase database;
    KVCustomLabels labels(database);
    labels.SetLabel(EntryType::Task, 5, "Budget");
    EXPECT_EQ(GetCustomFieldCaption(labels, EntryType::Task, 5), "Budget");
    // Indexes count from zero and captions from one, so index 4, which has no label, gives "Custom
    // Field5".
    EXPECT_EQ(GetCustomFieldCaption(labels, EntryType::Task, 4), "Custom Field5");
    EXPECT_EQ(GetCustomFieldCaption(labels, std::nullopt, 5), "Custom Field6");
    EXPECT_EQ(FieldCaption(CustomFieldCode(5)), "Custom Field6");
    EXPECT_EQ(FieldCaption(FieldCode::Links), "Links");
    EXPECT_EQ(FieldCaption(FieldCode::Urgent), "");
}

} // namespace

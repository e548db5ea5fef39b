/*
 * Supplies the ready-made label and rotary card forms as two fixed tables. Sheet works out the
 * margins of a form on cut paper from the label size and grid, while Continuous describes a single
 * column with no margins. Lengths are in thousandths of an inch, so the metric entries pass
 * through Millimetres first.
 */
#include "report/LabelForm.h"

#include "report/Lengths.h"

namespace {

struct Grid {
    int across;
    int down;
    QSize gaps = {0, 0};
};

/// The labels of a ready-made sheet lie in its middle.
LabelForm Sheet(const QString& name, QPageSize::PageSizeId paper, QSize label, Grid grid)
{
    // Letter, 215.9 x 279.4 mm, becomes 8500 x 11000.
    const QSize sheet = (QPageSize::size(paper, QPageSize::Millimeter) * UnitsPerInch / MillimetresPerInch).toSize();
    // Gaps lie only between labels, hence one fewer than the labels. Three labels of 2625 with
    // gaps of 125 use 8125 of Letter's 8500, which leaves a left margin of 187 after integer
    // division. A grid larger than the paper would make the margin negative.
    const int usedWidth = grid.across * label.width() + (grid.across - 1) * grid.gaps.width();
    const int usedHeight = grid.down * label.height() + (grid.down - 1) * grid.gaps.height();
    return {.name = name,
            .height = label.height(),
            .width = label.width(),
            .across = grid.across,
            .down = grid.down,
            .topMargin = (sheet.height() - usedHeight) / 2,
            .leftMargin = (sheet.width() - usedWidth) / 2,
            .columnDistance = grid.gaps.width(),
            .rowDistance = grid.gaps.height(),
            .custom = false,
            .paper = paper};
}

// With one label down, rowDistance is the gap from one label to the next: 938 + 62 repeats every
// 1000, one inch.
LabelForm Continuous(const QString& name, QSize label, int rowDistance)
{
    return {.name = name,
            .height = label.height(),
            .width = label.width(),
            .across = 1,
            .down = 1,
            .topMargin = 0,
            .leftMargin = 0,
            .columnDistance = 0,
            .rowDistance = rowDistance,
            .laser = false,
            .custom = false};
}

constexpr QSize Millimetres(double width, double height)
{
    return {FromMillimetres(width), FromMillimetres(height)};
}

} // namespace

const std::vector<LabelForm>& SuppliedLabelForms()
{
    // Names give the height first, but QSize takes the width first: "1 x 2⅝ in" is {2625, 1000}.
    // The grid then lists labels across, labels down and the gaps, which are zero when left out.
    // The table is built on the first call, and the reference returned stays valid while the
    // program runs.
    static const std::vector<LabelForm> forms = {
        Sheet("1 x 2⅝ in, 30 on Letter", QPageSize::Letter, {2625, 1000}, {3, 10, {125, 0}}),
        Sheet("1 x 4 in, 20 on Letter", QPageSize::Letter, {4000, 1000}, {2, 10, {188, 0}}),
        Sheet("1⅓ x 4 in, 14 on Letter", QPageSize::Letter, {4000, 1333}, {2, 7, {188, 0}}),
        Sheet("2 x 4 in, 10 on Letter", QPageSize::Letter, {4000, 2000}, {2, 5, {188, 0}}),
        Sheet("3⅓ x 4 in, 6 on Letter", QPageSize::Letter, {4000, 3333}, {2, 3, {188, 0}}),
        Sheet("38.1 x 63.5 mm, 21 on A4", QPageSize::A4, Millimetres(63.5, 38.1), {3, 7, Millimetres(2.5, 0)}),
        Sheet("33.9 x 99.1 mm, 16 on A4", QPageSize::A4, Millimetres(99.1, 33.9), {2, 8, Millimetres(2.5, 0)}),
        Sheet("38.1 x 99.1 mm, 14 on A4", QPageSize::A4, Millimetres(99.1, 38.1), {2, 7, Millimetres(2.5, 0)}),
        Sheet("37 x 70 mm, 24 on A4", QPageSize::A4, Millimetres(70, 37), {3, 8}),
        Sheet("67.7 x 99.1 mm, 8 on A4", QPageSize::A4, Millimetres(99.1, 67.7), {2, 4, Millimetres(2.5, 0)}),
        Continuous("15/16 x 3½ in, continuous", {3500, 938}, 62),
        Continuous("1 7/16 x 4 in, continuous", {4000, 1438}, 62),
    };
    return forms;
}

const std::vector<LabelForm>& SuppliedRotaryForms()
{
    // The cards adjoin without gaps, on sheets and continuous paper alike. For "3 x 5 in, 3 on
    // Letter" the margins are 1750 at the left and 1000 at the top.
    static const std::vector<LabelForm> forms = {
        Sheet("2⅙ x 4 in, 8 on Letter", QPageSize::Letter, {4000, 2167}, {2, 4}),
        Sheet("3 x 5 in, 3 on Letter", QPageSize::Letter, {5000, 3000}, {1, 3}),
        Sheet("57 x 102 mm, 8 on A4", QPageSize::A4, Millimetres(102, 57), {2, 4}),
        Sheet("74 x 105 mm, 3 on A4", QPageSize::A4, Millimetres(105, 74), {1, 3}),
        Continuous("2⅙ x 4 in, continuous", {4000, 2167}, 0),
        Continuous("3 x 5 in, continuous", {5000, 3000}, 0),
    };
    return forms;
}

/*
 * Works out how many sides a report needs, then goes through the slots of each side and asks which
 * page belongs there. Page, side and slot numbers all count from 0. Pages are moved out of the
 * document into the job, and cut marks are added to the fronts once their pages are in place.
 */
#include "report/output/PrintJob.h"

#include "report/page/ReportDocument.h"

namespace {

constexpr qreal MarkGap = 60;
constexpr qreal MarkLength = 200;
constexpr int PagesPerFoldedSheet = 4;

int DivideRoundingUp(int count, int size)
{
    return (count + size - 1) / size;
}

int CountSides(const PaperPlan& plan, int pages)
{
    // With several pages on a side, a back can be needed before its front is full. Two pages, two
    // to a side, lie on the front and back of one leaf, so they need 2 sides where a plain
    // division gives 1.
    if (!plan.doubleSided || plan.PagesPerSide() == 1)
        return DivideRoundingUp(pages, plan.PagesPerSide());
    return 2 * DivideRoundingUp(pages, 2 * plan.PagesPerSide());
}

/// The outermost sheet carries the last and first page on its front, the second and the last but one on its back.
int BookletPage(int side, int slot, int pages)
{
    // The count is filled up to whole folded sheets. Six pages give 7 as the last number: side 0
    // holds 7 and 0, side 1 holds 1 and 6, side 2 holds 5 and 2, side 3 holds 3 and 4. Pages 6 and
    // 7 stay blank.
    const int lastPage = DivideRoundingUp(pages, PagesPerFoldedSheet) * PagesPerFoldedSheet - 1;
    const bool isFront = side % 2 == 0;
    const bool isLeft = slot == 0;
    return isFront == isLeft ? lastPage - side : side;
}

/// It may lie beyond the last page, which leaves the slot blank.
int PageInSlot(const PaperPlan& plan, int side, int slot, int pages)
{
    if (!plan.doubleSided)
        return side * plan.PagesPerSide() + slot;
    if (plan.IsBooklet())
        return BookletPage(side, slot, pages);

    // Turning the sheet over exchanges left and right.
    const int back = side % 2;
    const int column = slot % plan.across;
    // A back takes the leaf of the slot it lies behind. With two across, slot 0 of side 1 is
    // behind slot 1 of side 0, which is leaf 1 with page 2 on its front, so it gets page 3.
    const int frontSlot = back ? slot - column + (plan.across - 1 - column) : slot;
    const int leaf = side / 2 * plan.PagesPerSide() + frontSlot;
    return 2 * leaf + back;
}

/// A mark stands outside the pages where the sheet has room, and else just inside its edge.
void AddMarks(ReportPage& side, const QLineF& cut, qreal room)
{
    const QPointF direction = (cut.p2() - cut.p1()) / cut.length();
    // With more than 260 units of room the mark runs from 260 to 60 units before the cut line's
    // end. Otherwise the start is -100, and it runs from 100 to 300 units inside that end.
    const qreal start = room > MarkGap + MarkLength ? MarkGap + MarkLength : -MarkLength / 2;
    const QPointF first = cut.p1() - direction * start;
    const QPointF last = cut.p2() + direction * start;
    side.AddLine(first, first + direction * MarkLength, ThinLine);
    side.AddLine(last, last - direction * MarkLength, ThinLine);
}

void AddCutMarks(ReportPage& side, const PaperPlan& plan)
{
    const QRectF block = plan.SlotRect(0) | plan.SlotRect(plan.PagesPerSide() - 1);
    // Without room beside the block its outer edges get no marks. Two columns are then marked only
    // at 1, and otherwise at 0, 1 and 2.
    const int firstColumn = block.left() > MarkGap ? 0 : 1;
    for (int column = firstColumn; column <= plan.across - firstColumn; ++column) {
        const qreal x = block.left() + column * plan.pageSize.width();
        AddMarks(side, {x, block.top(), x, block.bottom()}, block.top());
    }
    const int firstRow = block.top() > MarkGap ? 0 : 1;
    for (int row = firstRow; row <= plan.down - firstRow; ++row) {
        const qreal y = block.top() + row * plan.pageSize.height();
        AddMarks(side, {block.left(), y, block.right(), y}, block.left());
    }
}

} // namespace

PrintJob RearrangePages(ReportDocument& document, const QString& name)
{
    const PaperPlan& plan = document.Plan();
    const int pageCount = document.PageNumber();
    std::deque<ReportPage> pages = document.TakePages();

    PrintJob job{name, plan, std::vector<ReportPage>(CountSides(plan, pageCount))};
    for (int side = 0; side < std::ssize(job.sides); ++side) {
        for (int slot = 0; slot < plan.PagesPerSide(); ++slot) {
            if (const int page = PageInSlot(plan, side, slot, pageCount); page < pageCount)
                job.sides[side].Place(std::move(pages[page]), plan.SlotRect(slot).topLeft());
        }
        const bool isBack = plan.doubleSided && side % 2 == 1;
        if (plan.NeedsCutting() && !isBack)
            AddCutMarks(job.sides[side], plan);
    }
    return job;
}

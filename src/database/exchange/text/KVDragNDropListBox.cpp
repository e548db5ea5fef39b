/*
 * A flat list whose lines carry their field as user data, and which is both source and target of
 * drags. BeginDrag packs the field and the list it comes from; the target list then asks its owner
 * through acceptsAt and passes the drop on through dropped. Both callbacks must be set before a
 * drag can reach the list, as they are called without a test.
 */
#include "database/exchange/text/KVDragNDropListBox.h"

#include "ui/Icons.h"

#include <QScrollBar>

namespace {

struct KVDragNDropListBoxData : KVDialogDragNDropData {
    const KVDragNDropListBox* source = nullptr;
};

} // namespace

KVDragNDropListBox::KVDragNDropListBox(int columns)
{
    setColumnCount(columns);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
}

void KVDragNDropListBox::SetLines(const std::vector<Line>& lines)
{
    const int top = verticalScrollBar()->value();
    // The current row is clamped to the new lines: row 7 of a list that now has 5 becomes row 4.
    // An empty list gets no current item.
    const int current = std::max(CurrentRow(), 0);
    clear();
    for (const Line& line : lines)
        (new QTreeWidgetItem(this, line.texts))->setData(0, Qt::UserRole, static_cast<int>(line.field));
    setCurrentItem(topLevelItem(std::min(current, topLevelItemCount() - 1)));
    // The scroll range is stale until the new items are laid out, and setValue() would cut the old
    // position to it.
    doItemsLayout();
    verticalScrollBar()->setValue(top);
}

FieldKind KVDragNDropListBox::FieldAt(int row) const
{
    // The item is null for a negative row or one past the end, so callers may pass on a row that
    // was not found.
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? static_cast<FieldKind>(item->data(0, Qt::UserRole).toInt()) : FieldKind::None;
}

int KVDragNDropListBox::RowAt(QPoint screenPoint) const
{
    return indexAt(viewport()->mapFromGlobal(screenPoint)).row();
}

std::unique_ptr<KVDialogDragNDropData> KVDragNDropListBox::BeginDrag(QPoint screenPoint)
{
    const int row = RowAt(screenPoint);
    if (FieldAt(row) == FieldKind::None)
        return nullptr;
    setCurrentItem(topLevelItem(row));
    auto data = std::make_unique<KVDragNDropListBoxData>();
    data->itemId = static_cast<int>(FieldAt(row));
    data->source = this;
    return data;
}

std::optional<QCursor> KVDragNDropListBox::CanAccept(const KVDialogDragNDropData& data, QPoint screenPoint)
{
    // The cast relies on each drag that reaches this list having begun in a KVDragNDropListBox.
    const bool isOwn = static_cast<const KVDragNDropListBoxData&>(data).source == this;
    return !isOwn && acceptsAt(RowAt(screenPoint)) ? std::optional(Cursor("field-insert")) : std::nullopt;
}

Result KVDragNDropListBox::Drop(const KVDialogDragNDropData& data, QPoint screenPoint)
{
    dropped(static_cast<FieldKind>(data.itemId), RowAt(screenPoint));
    return Result::Ok;
}

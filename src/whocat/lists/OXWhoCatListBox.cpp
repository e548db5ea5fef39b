/*
 * Ties each line to an item: row n shows m_items[n], and Fill replaces both together. Selections
 * are built from the marked rows and applied by testing each row's item against the set. With
 * LeaveGroupsToOwner, choosing a group's line becomes a signal instead of a mark.
 */
#include "whocat/lists/OXWhoCatListBox.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "shell/Shell.h"
#include "ui/Icons.h"

#include <QScrollBar>

OXWhoCatListBox::OXWhoCatListBox(const QString& name, OXWhoCatPaint painter)
    : OXWCOwnerDrawListBox(name)
    , m_painter(std::move(painter))
{
}

void OXWhoCatListBox::Fill(std::vector<OXWhoCatItem> items)
{
    // Both positions are read before clear() loses them. A list without a caret counts as row 0.
    const int caret = std::max(currentRow(), 0);
    const int top = verticalScrollBar()->value();
    clear();
    m_items = std::move(items);
    for (const OXWhoCatItem& item : m_items)
        AddLine(CurrentDatabase().WhoCat().GetName(item), IconOf(item));
    // A caret on row 9 lands on row 4 when five lines remain. An empty list gives -1, which means
    // no current row.
    setCurrentRow(std::min(caret, count() - 1));
    // Comes last, since moving the caret can scroll the list.
    verticalScrollBar()->setValue(top);
}

WhoCatBitSet OXWhoCatListBox::Offered() const
{
    WhoCatBitSet offered;
    for (const OXWhoCatItem& item : m_items)
        offered |= item.AsSet();
    return offered;
}

WhoCatBitSet OXWhoCatListBox::Selection() const
{
    WhoCatBitSet selection;
    for (int row = 0; row < count(); ++row) {
        if (IsLineSelected(row))
            selection |= m_items[row].AsSet();
    }
    return selection;
}

void OXWhoCatListBox::SetSelection(const WhoCatBitSet& selection)
{
    // Lines outside the set lose their marks, and items in the set that have no line are ignored.
    for (int row = 0; row < count(); ++row)
        SetLineSelection(row, m_items[row].IsIn(selection));
}

std::optional<OXWhoCatItem> OXWhoCatListBox::CaretItem() const
{
    return currentItem() ? std::optional(m_items[currentRow()]) : std::nullopt;
}

bool OXWhoCatListBox::MoveCaretTo(const OXWhoCatItem& item)
{
    const auto found = std::ranges::find(m_items, item);
    if (found != m_items.end())
        setCurrentRow(static_cast<int>(found - m_items.begin()));
    return found != m_items.end();
}

void OXWhoCatListBox::ChooseLine(int row)
{
    // Groups are sent on before the base class checks for read-only, so the owner can still open a
    // group's members in a read-only list.
    if (m_ownerTakesGroups && m_items[row].kind.IsGroup())
        emit GroupChosen(m_items[row]);
    else
        OXWCOwnerDrawListBox::ChooseLine(row);
}

QIcon OXWhoCatListBox::IconOf(const OXWhoCatItem& item) const
{
    if (!item.kind.IsGroup())
        return m_painter ? m_painter(item) : QIcon();
    // The painter is not asked about groups. Only a shared group that is not of categories needs
    // the look-up in the database.
    const bool ofPeople =
        !item.kind.IsCategory() && (item.kind.IsPersonal() || CurrentDatabase().WhoCat().IsUser(item));
    return Icon(ofPeople ? "whocat/people-group" : "whocat/group");
}

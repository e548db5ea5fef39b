// A list of assignees or categories, whose marked lines are a set.
#pragma once

#include "engine/values/WhoCatKind.h"
#include "whocat/lists/OXWCOwnerDrawListBox.h"

#include <functional>
#include <optional>

/// Gives the picture beside a name, or a null icon.
using OXWhoCatPaint = std::function<QIcon(const OXWhoCatItem&)>;

class OXWhoCatListBox : public OXWCOwnerDrawListBox {
    Q_OBJECT

public:
    explicit OXWhoCatListBox(const QString& name, OXWhoCatPaint painter = {});

    const OXWhoCatPaint& Painter() const { return m_painter; }
    /// Choosing a group's line then only sends GroupChosen.
    void LeaveGroupsToOwner() { m_ownerTakesGroups = true; }

    /// Shows these, none of them marked. The caret and the scroll position stay.
    void Fill(std::vector<OXWhoCatItem> items);
    /// Everything that has a line.
    WhoCatBitSet Offered() const;
    WhoCatBitSet Selection() const;
    void SetSelection(const WhoCatBitSet& selection);

    std::optional<OXWhoCatItem> CaretItem() const;
    /// Returns whether the item has a line.
    bool MoveCaretTo(const OXWhoCatItem& item);

signals:
    void GroupChosen(OXWhoCatItem group);

private:
    void ChooseLine(int row) override;
    QIcon IconOf(const OXWhoCatItem& item) const;

    OXWhoCatPaint m_painter;
    std::vector<OXWhoCatItem> m_items;
    bool m_ownerTakesGroups = false;
};

/*
 * Resolves a set of marks into items, sorts them, and lists them in one box with all of them
 * marked. Unmarking a line drops its item from Selection().
 */
#include "whocat/lists/CurrentSelectionDialog.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "shell/Shell.h"
#include "whocat/WhoCatHelp.h"

CurrentSelectionDialog::CurrentSelectionDialog(QWidget* parent, WhoCatFamily family, const WhoCatBitSet& selection,
                                               bool readOnly, const OXWhoCatPaint& painter)
    : MembershipDialogBase(help::CurrentSelection, parent, "Current Selection")
    , m_list(new OXWhoCatListBox("list", painter))
{
    const KVWhoCatMgr& whoCat = CurrentDatabase().WhoCat();
    std::vector<OXWhoCatItem> items = whoCat.ItemsOf(family, selection);
    const auto order = [&whoCat](const OXWhoCatItem& item) {
        // False sorts before true, so groups come first, then names regardless of case, and of two
        // equal names the shared one precedes the personal one.
        return std::tuple(!item.kind.IsGroup(), whoCat.GetName(item).toCaseFolded(), item.kind.IsPersonal());
    };
    std::ranges::sort(items, {}, order);

    m_list->SetReadOnly(readOnly);
    m_list->Fill(std::move(items));
    // Must follow Fill, which leaves the new lines unmarked.
    m_list->SelectAll(true);
    AddList({}, m_list);
}

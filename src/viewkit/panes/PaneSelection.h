// Puts the rows of one pane into the program's selection, and remembers where a range begins.
#pragma once

#include "viewkit/render/OXEntryLoc.h"

class OXEntry;
class OXViewPane;

class PaneSelection {
public:
    explicit PaneSelection(const OXViewPane& pane);

    void SelectOnly(const OXEntryLoc& item);
    void ToggleItem(const OXEntryLoc& item);
    /// Selects exactly the rows from the one last clicked to this one.
    void ExtendTo(const OXEntryLoc& item);

    void AddRange(const OXKey& from, const OXKey& to) const;
    void AddAll() const;

private:
    void AddRow(const OXKey& key, OXEntry& reader) const;

    const OXViewPane& m_pane;
    std::optional<OXKey> m_anchor;
};

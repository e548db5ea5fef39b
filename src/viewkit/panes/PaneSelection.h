// Puts the rows of one pane into the program's selection, and remembers where a range begins.
#pragma once

#include "viewkit/render/OXEntryLoc.h"

#include <optional>
#include <vector>

class OXEntry;
class OXEntryCollector;
class OXViewPane;

class PaneSelection {
public:
    explicit PaneSelection(const OXViewPane& pane);

    void SelectOnly(const OXEntryLoc& item);
    void ToggleItem(const OXEntryLoc& item);
    /// Selects exactly the rows from the one last clicked to this one.
    void ExtendTo(const OXEntryLoc& item);

    void AddRange(const OXKey& from, const OXKey& to) const;
    /// Adds every row of the list, a slice at a time between events, so that the window never stands still over a
    /// long list: the selection grows as the list is counted and walked, and whatever reads it meanwhile completes
    /// the walk first (OXSelectionMgr::Grow), letting the window repaint on the way. The walk ends where the user
    /// selects otherwise. Where the list changes on the way it goes on from the last row that it added, and adds the
    /// rows of the entries changed meanwhile wherever they now are.
    void AddAll();
    /// Before the pane reads another list, as after a change of its mode: the rows of the list that the user chose.
    void FinishBeforeTheListGoes();

private:
    /// How far the walk of AddAll has come: the row's index, in the list as it was when the walk last looked.
    struct AddingAll {
        int generation = 0;
        const OXEntryCollector* collector = nullptr;
        qint64 revision = 0;
        /// The collector's reading of the list: one read anew has moved its rows, changed or not.
        qint64 reading = 0;
        /// The change stamp that the list was at least of when the walk last looked.
        qint64 stamp = 0;
        int index = 0;
        /// The last row added, from which the walk goes on where the list has changed.
        std::optional<OXKey> last;
        bool changed = false;
        /// The entries changed since the walk began, whose rows may now lie behind it.
        std::vector<EntryId> recheck;
    };

    void AddAllOn(int generation);
    /// Adds rows for a slice of time; ends the walk where it has added the last. False where a read failed.
    bool AddSlice();
    /// After a change of the list: the walk's place, from the last row that it added.
    void GoOnAfterChange(AddingAll& walk) const;
    void FinishAddingAll();
    void GiveUpAddingAll();
    void AddRow(const OXKey& key, OXEntry& reader) const;

    const OXViewPane& m_pane;
    std::optional<OXKey> m_anchor;
    std::optional<AddingAll> m_addingAll;
    int m_generation = 0;
};

// The address book's tabs "#" and "A" to "Z", which both show and move the position of its list.
#pragma once

#include "controls/tabs/OXViewTabsControl.h"

class OXViewPane;

/// While the list is sorted by date, they stay on "#" and do nothing.
class LetterTabs final : public OXViewTabsControl {
public:
    explicit LetterTabs(OXViewPane& pane);

    /// Empty for "#".
    QString SelectedLetter() const;

private:
    void EvLetterTab(int tab, ChosenBy chosenBy);
    void SyncLetterTab();
    /// Goes to the first card under the tab. Returns false, and stays, when a letter has none.
    bool GoToTab(int tab);
    bool IsTopUnder(int tab) const;

    OXViewPane& m_pane;
};

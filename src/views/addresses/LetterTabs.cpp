/*
 * Keeps a strip of letter tabs and a sorted list in step, in both directions. When the pane is
 * filled, the tab of its top key is selected; when a tab is chosen, the pane moves and the
 * selection is then taken from its top key again. The pane is held by reference and must outlive
 * the tabs' use of it.
 */
#include "views/addresses/LetterTabs.h"

#include "engine/query/OXEntryCollector.h"
#include "viewkit/panes/OXViewPane.h"

namespace {

constexpr QStringView TabCaptions = u"#ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int OtherTab = 0;

int TabOf(const std::optional<OXKey>& key)
{
    if (!key || key->text.isEmpty())
        return OtherTab;
    // "miller" gives M, index 13. A digit or an accented letter is not among the captions, and
    // max() turns the -1 from indexOf into "#".
    return std::max<int>(TabCaptions.indexOf(key->text.front().toUpper()), OtherTab);
}

} // namespace

LetterTabs::LetterTabs(OXViewPane& pane)
    : OXViewTabsControl(TabEdge::Right)
    , m_pane(pane)
{
    setObjectName("letters");
    QList<ViewTab> tabs;
    for (const QChar caption : TabCaptions)
        tabs.append({caption});
    SetTabs(tabs);

    connect(this, &TabStrip::TabChosen, this, &LetterTabs::EvLetterTab);
    connect(&pane, &OXViewPane::Filled, this, &LetterTabs::SyncLetterTab);
    SyncLetterTab();
}

QString LetterTabs::SelectedLetter() const
{
    return GetSelection() == OtherTab ? QString() : Caption(GetSelection());
}

void LetterTabs::SyncLetterTab()
{
    SelectTab(TabOf(m_pane.TopKey()));
}

void LetterTabs::EvLetterTab(int tab, ChosenBy chosenBy)
{
    if (!IsSortedByDate(m_pane.Collector().Kind())) {
        // Choosing the tab of the top card again pages on through that letter.
        if (IsTopUnder(tab))
            m_pane.Scroll(ScrollStep::PageDown);
        else if (!GoToTab(tab) && chosenBy == ChosenBy::Keyboard)
            return; // The tab stays selected, or the arrow keys could never get past a letter without cards.
    }
    SyncLetterTab();
}

/// "#" also stands for what sorts after Z, but from there it leads back to the digits.
bool LetterTabs::IsTopUnder(int tab) const
{
    const std::optional<OXKey> top = m_pane.TopKey();
    return top && (tab == OtherTab ? top->text < OXKey::BeforeText("A").text : TabOf(top) == tab);
}

bool LetterTabs::GoToTab(int tab)
{
    OXKey start = OXKey::BeforeText(tab == OtherTab ? "0" : Caption(tab));
    // Stays in the group of the top card; in an empty list the key keeps its own group.
    start.group = m_pane.TopKey().value_or(start).group;
    // Looks before moving: if no card begins with Q, the next key belongs to another tab and the
    // list stays put. "#" is exempt from this test.
    if (tab != OtherTab && TabOf(m_pane.FirstForward(start)) != tab)
        return false;
    m_pane.ReloadAtItem(start);
    return true;
}

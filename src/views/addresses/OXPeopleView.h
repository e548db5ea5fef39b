// The address book: cards in one of four orders, with letter tabs and a box for typing ahead.
#pragma once

#include "viewkit/OXListView.h"

class LetterTabs;
class OXPeopleIncrementalSearchEditBox;

namespace help {
inline constexpr HelpContext AddressBook{622};
} // namespace help

class OXPeopleView final : public OXListView {
public:
    OXPeopleView();

    bool ShowsAddresses() const override { return IsSwitchedOn(Command::ToggleAddresses); }

protected:
    void EvCommand(Command command) override;
    void RefreshContents(Command command) override;
    void SetMode(Command command) override;
    void LoadOwnSettings(OXInitFile& settings) override;

private:
    bool IsSortedByText() const { return Mode() != Command::SortAddressByFollowUp; }
    bool IsSortedByLetters() const;
    /// Puts the first card whose sort text is not below `text` at the top.
    void PositionAtText(const QString& text);
    void PositionToTypedText(const QString& text);
    void FindName();
    void UpdateRibbonPrompt();

    LetterTabs* m_tabs = nullptr;
    OXPeopleIncrementalSearchEditBox* m_searchBox;
};

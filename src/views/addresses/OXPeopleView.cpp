/*
 * Describes an address list to OXListView and adds ways of moving through it by text. Typing in
 * the ribbon's box, the find dialog and a refresh in a letter order lead to PositionAtText, which
 * reloads the pane at a key made from the text; the letter tabs follow when the pane reports that
 * it was filled. The current order decides what the box asks for and whether Find opens this
 * view's dialog, so a change of mode has to update the prompt as well.
 */
#include "views/addresses/OXPeopleView.h"

#include "engine/settings/OXInitFile.h"
#include "viewkit/panes/OXViewPane.h"
#include "views/addresses/LetterTabs.h"
#include "views/addresses/OXPeopleIncrementalSearchEditBox.h"
#include "whocat/search/OXFindNameDlg.h"

namespace {

using enum Command;

// Bits of the option word: the order, and the addresses shown.
constexpr std::uint32_t ByNameOption = 0x040;
constexpr std::uint32_t ByOrganizationOption = 0x080;
constexpr std::uint32_t ByZipOption = 0x100;
constexpr std::uint32_t ByFollowUpOption = 0x002;
constexpr std::uint32_t AddressesOption = 0x200;

/// Older settings store the follow-up order as this.
constexpr int FormerFollowUpSort = 4;

// What an order by text needs beyond its ListMode: the kind of search for the find dialog and the
// prompt for the box.
struct TextOrder {
    FindNameKind find;
    const char* prompt;
};

// The follow-up order has no entry, and at() throws for a missing key, so look up Mode() only
// after IsSortedByText() has returned true.
const std::map<Command, TextOrder> TextOrders = {
    {SortAddressByName, {FindNameKind::Name, "Find Name"}},
    {SortAddressByOrganization, {FindNameKind::Organization, "Find Company"}},
    {SortAddressByZip, {FindNameKind::ZipCode, "Find Zip"}},
};

// The three orders by text hide the date column, which holds the follow-up date; the order by that
// date leaves it visible.
std::vector<ListMode> Modes()
{
    return {
        {.command = SortAddressByName,
         .storedSort = 0,
         .kind = CollectorKind::AddressesByName,
         .caption = "Address List - by Name",
         .hiddenColumns = {FieldCode::Date},
         .captions = {{FieldCode::NameAndAddress, "Name"}},
         .menuTexts = {{Find, "&Find Name..."}},
         .optionBits = ByNameOption},
        {.command = SortAddressByOrganization,
         .storedSort = 1,
         .kind = CollectorKind::AddressesByCompany,
         .caption = "Address List - by Organization",
         .hiddenColumns = {FieldCode::Date},
         .menuTexts = {{Find, "&Find Organization..."}},
         .optionBits = ByOrganizationOption},
        {.command = SortAddressByZip,
         .storedSort = 2,
         .kind = CollectorKind::AddressesByWorkZip,
         .caption = "Address List - by Zip Code",
         .hiddenColumns = {FieldCode::Date},
         .menuTexts = {{Find, "&Find Zip Code..."}},
         .optionBits = ByZipOption},
        {.command = SortAddressByFollowUp,
         .storedSort = 3,
         .kind = CollectorKind::AddressesByFollowUp,
         .caption = "Address List - by Follow Up Date",
         .optionBits = ByFollowUpOption},
    };
}

ListDescription Description()
{
    const ListCommands commands{
        .modes = {SortAddressByName, SortAddressByOrganization, SortAddressByZip, SortAddressByFollowUp},
        .groupings = {GroupByCategory}};
    return {
        .view = {.type = ViewType::AddressList,
                 .help = help::AddressBook,
                 .colour = ViewColour::Blue,
                 .menu = commands.MenuItems(),
                 .displayButtons = commands.DisplayItems(),
                 .searchButtons = ListSearchItems(CustomSearch),
                 .offeredSearches = BasicCriteria | Criterion::Custom},
        .modes = Modes(),
        .entryType = EntryType::Address,
        .captions = {{FieldCode::NameAndAddress, "Organization"},
                     {FieldCode::Phone, "Phone"},
                     {FieldCode::Date, text::FollowUpColumn}},
        .switches = {TimeOnListSwitch(),
                     {.command = ToggleAddresses,
                      .showText = "Show Add&resses",
                      .hideText = "Hide Add&resses",
                      .optionBit = AddressesOption}},
    };
}

} // namespace

OXPeopleView::OXPeopleView()
    : OXListView(Description())
    , m_searchBox(new OXPeopleIncrementalSearchEditBox(*this))
{
    Ribbon().SetCentreWidget(m_searchBox);
    connect(m_searchBox, &QLineEdit::textEdited, this, &OXPeopleView::PositionToTypedText);
    UpdateRibbonPrompt();
    // The box is created and given its prompt before this, and the tabs come after it, since their
    // constructor already asks the pane for its top key.
    SetupWindow();

    m_tabs = new LetterTabs(Pane());
    AddBesidePage(m_tabs, Qt::RightEdge);
}

void OXPeopleView::EvCommand(Command command)
{
    // In follow-up order there is no text to look for, so Find is left to the base class.
    if (command == Find && IsSortedByText())
        FindName();
    else
        OXListView::EvCommand(command);
}

bool OXPeopleView::IsSortedByLetters() const
{
    return Mode() == SortAddressByName || Mode() == SortAddressByOrganization;
}

void OXPeopleView::RefreshContents(Command command)
{
    // Read before the base class refreshes, because refilling the pane moves the tabs to the new
    // top card. With M selected the list returns to the first card from M on; "#" gives an empty
    // letter, and no position is restored.
    const QString letter = IsSortedByLetters() ? m_tabs->SelectedLetter() : QString();
    // The switch is set ahead of the base call so that the same refresh can take it into account.
    if (command == SortAddressByZip)
        SetSwitch(ToggleAddresses, true);
    OXListView::RefreshContents(command);
    // The order is tested again because the letter must not be applied to a list that is by now
    // sorted by zip code or date.
    if (IsSortedByLetters() && !letter.isEmpty())
        PositionAtText(letter);
}

void OXPeopleView::SetMode(Command command)
{
    OXListView::SetMode(command);
    // The prompt is looked up by Mode(), so the base class has to set the mode first.
    UpdateRibbonPrompt();
}

void OXPeopleView::LoadOwnSettings(OXInitFile& settings)
{
    OXListView::LoadOwnSettings(settings);
    // The current number for this order is 3, as in Modes(). A stored 4 is translated after the
    // base class has loaded, so that the mode set here is the one that stays.
    if (settings.ReadShort(SortKey) == FormerFollowUpSort)
        SetMode(SortAddressByFollowUp);
}

void OXPeopleView::UpdateRibbonPrompt()
{
    // The empty prompt makes the box read-only in follow-up order.
    m_searchBox->SetPrompt(IsSortedByText() ? TextOrders.at(Mode()).prompt : "");
}

void OXPeopleView::PositionAtText(const QString& text)
{
    Pane().ReloadAtItem(OXKey::BeforeText(text));
}

void OXPeopleView::PositionToTypedText(const QString& text)
{
    PositionAtText(text);
    // Typing also selects the card, after the reload has moved the list; the find dialog only
    // moves the list.
    Pane().SelectFocus();
}

void OXPeopleView::FindName()
{
    // No value means that there is nothing to find, and the list stays where it is.
    if (const std::optional<QString> text = AskFindName(TextOrders.at(Mode()).find, this))
        PositionAtText(*text);
}

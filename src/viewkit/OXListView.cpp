#include "viewkit/OXListView.h"

#include "controls/editor/OXTextEditor.h"
#include "engine/OXDatabase.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/settings/OXInitFile.h"
#include "engine/tables/KVCustomLabels.h"
#include "shell/Shell.h"
#include "viewkit/ViewTextArea.h"
#include "viewkit/page/CaptionBar.h"
#include "viewkit/panes/OXViewPane.h"
#include "viewkit/render/Fonts.h"

namespace {

// Heights of the pane above the text area, in lines of text.
constexpr int FirstPaneLines = 3;
/// The bar can be dragged up to one line of the list; a new size of the window gives the list two lines again.
constexpr int LeastDraggedPaneLines = 1;
constexpr int LeastPaneLines = 2;
constexpr int PanePadding = 16;
/// The text area is at least so many times as high as its bar.
constexpr int LeastTextAreaBars = 3;
constexpr int TextBarGap = 2;

const std::map<EntryType, Command> NewEntryCommands = {
    {EntryType::Task, Command::NewTask},           {EntryType::Address, Command::NewAddress},
    {EntryType::Note, Command::NewNote},           {EntryType::Message, Command::NewMessage},
    {EntryType::PhoneCall, Command::NewPhoneCall}, {EntryType::Expense, Command::NewExpense},
};

} // namespace

OXListView::OXListView(ListDescription description)
    : OXViewWindow(description.view)
    , m_list(std::move(description))
    , m_columns(GetViewType())
    , m_textArea(new ViewTextArea(*widget(), &Page()))
{
    m_textArea->hide();
    m_textArea->Bar().SetColour(GetBackgroundColor());
    m_textArea->Bar().setFont(HeaderFont());
    connect(&m_textArea->Bar(), &CaptionBar::Dragged, this, &OXListView::TrackSplitter);
    connect(m_textArea, &ViewTextArea::EditingChanged, this, &OXListView::OnEditingChanged);
    connect(m_textArea, &ViewTextArea::TextStored, this, &OXListView::FollowEditedEntry);
}

// Modes, switches and columns

CollectorKind OXListView::GetPaneSortKind(int) const
{
    return CurrentMode().kind;
}

bool OXListView::IsPaneDescending(int) const
{
    return CurrentMode().descending;
}

QString OXListView::Caption() const
{
    return CurrentMode().caption.isEmpty() ? OXViewWindow::Caption() : CurrentMode().caption;
}

void OXListView::EvCommand(Command command)
{
    if (command == Command::GrowShrinkText) {
        ToggleTextArea();
    } else if (std::ranges::count(m_list.modes, command, &ListMode::command) > 0) {
        if (m_textArea->CommitEditorText())
            RefreshContents(command);
    } else if (HasSwitch(command)) {
        SetSwitch(command, !IsSwitchedOn(command));
        PositionPanes();
        RedrawPanes();
    } else {
        OXViewWindow::EvCommand(command);
    }
}

void OXListView::RefreshContents(Command command)
{
    SetMode(command);
    ShowSearchResult();
}

void OXListView::SetMode(Command command)
{
    m_mode = std::ranges::find(m_list.modes, command, &ListMode::command) - m_list.modes.begin();
    Q_ASSERT(m_mode < m_list.modes.size());
    Pane().CreateCollector();
}

bool OXListView::HasSwitch(Command command) const
{
    return std::ranges::count(m_list.switches, command, &ListSwitch::command) > 0;
}

bool OXListView::IsSwitchedOn(Command command) const
{
    const auto found = std::ranges::find(m_list.switches, command, &ListSwitch::command);
    return found != m_list.switches.end() && found->on;
}

void OXListView::SetSwitch(Command command, bool on)
{
    for (ListSwitch& option : m_list.switches) {
        if (option.command == command)
            option.on = on;
    }
}

void OXListView::UpdateViewMenus(ViewMenus& menus) const
{
    for (const ListMode& mode : m_list.modes) {
        if (mode.command != Command::None)
            menus.Check(mode.command, mode.command == Mode());
    }
    for (const auto& [command, text] : CurrentMode().menuTexts)
        menus.SetText(command, text);
    for (const ListSwitch& option : m_list.switches)
        menus.SetText(option.command, option.on ? option.hideText : option.showText);
    menus.Check(Command::GrowShrinkText, IsTextAreaShown());
}

void OXListView::SetUpColumns(OXViewPane& pane)
{
    std::vector<FieldCode> hidden = CurrentMode().hiddenColumns;
    if (!ShowsWhoColumn())
        hidden.push_back(FieldCode::Who);
    for (const ListSwitch& option : m_list.switches) {
        if (!option.on)
            hidden.insert(hidden.end(), option.columns.begin(), option.columns.end());
    }
    pane.SetColumns(m_columns, [&](FieldCode code) { return std::ranges::count(hidden, code) == 0; });
}

QString OXListView::GetSortCaption(FieldCode code) const
{
    for (const auto* captions : {&CurrentMode().captions, &m_list.captions}) {
        if (captions->contains(code))
            return captions->at(code);
    }
    if (const std::optional<int> customField = CustomFieldIndex(code))
        return GetCustomFieldCaption(CurrentDatabase().CustomLabels(), m_list.entryType, *customField);
    return OXViewWindow::GetSortCaption(code);
}

void OXListView::AddEntry(int, std::optional<int>, std::optional<int>)
{
    if (m_list.entryType)
        Commands().Run(NewEntryCommands.at(*m_list.entryType));
}

std::uint32_t OXListView::OptionWord() const
{
    std::uint32_t word = CurrentMode().optionBits;
    for (const ListSwitch& option : m_list.switches) {
        if (option.on)
            word |= option.optionBit;
    }
    if (IsGroupedByCategory())
        word |= GroupedByCategoryOption;
    if (IsGroupedByAssignee())
        word |= GroupedByAssigneeOption;
    return word;
}

/// The mode is read from "Sort", which is written with it.
void OXListView::ApplyOptionWord(std::uint32_t word)
{
    for (ListSwitch& option : m_list.switches) {
        if (option.optionBit)
            option.on = (word & option.optionBit) != 0;
    }

    // A list offers grouping by category when it is a list, and by assignee when its entries have due dates.
    const bool byCategory = (word & GroupedByCategoryOption) != 0 && IsListView();
    const bool byAssignee = (word & GroupedByAssigneeOption) != 0 && HasDueDates();
    if (byCategory) {
        SetGroupByCategory(true);
    } else if (byAssignee) {
        SetGroupByAssignee(true);
    } else {
        SetGroupByCategory(false);
        SetGroupByAssignee(false);
    }
}

void OXListView::LoadOwnSettings(OXInitFile& settings)
{
    // The switches' own keys, which older settings hold alone, come after the option word and win.
    if (const std::optional<qint64> word = settings.ReadLong(OptionsKey))
        ApplyOptionWord(static_cast<std::uint32_t>(*word));
    const auto mode = std::ranges::find(m_list.modes, settings.ReadShort(SortKey), &ListMode::storedSort);
    if (mode != m_list.modes.end())
        SetMode(mode->command);
    for (ListSwitch& option : m_list.switches) {
        if (option.settingsKey)
            option.on = settings.ReadBool(option.settingsKey).value_or(option.on);
    }
    std::ignore = m_columns.Load(settings); // Without usable stored columns, the present ones stay.
}

void OXListView::SaveOwnSettings(OXInitFile& settings) const
{
    settings.WriteLong(OptionsKey, OptionWord());
    if (Mode() != Command::None)
        settings.WriteShort(SortKey, CurrentMode().storedSort);
    for (const ListSwitch& option : m_list.switches) {
        if (option.settingsKey)
            settings.WriteBool(option.settingsKey, option.on);
    }
    m_columns.Save(settings);
}

// Keeping up with changes

bool OXListView::RunSearch(SearchKind kind)
{
    if (!m_textArea->CommitEditorText() || !OXViewWindow::RunSearch(kind))
        return false;
    const OXKeyPhrase& words = Query().Search().words;
    if (words.IsSet() && (kind == SearchKind::Word || kind == SearchKind::ApplyLast))
        m_textArea->Editor().SetFindText(words.Text());
    return true;
}

void OXListView::UpdateIfDirty(bool force)
{
    // During an edit the scroll bar is off, and every position would pass for the start.
    const bool changed = TakeChange();
    const bool restart = (changed || force) && StaysAtStart() && !m_textArea->IsEditing() && Pane().CheckFocusEntry();
    if (!restart)
        return UpdateFor(changed, force);
    if (!force && KeepsRowsInSight())
        return;

    RestartKeepingFocus(!force && TookOnlyEntries());
    if (force) {
        UpdateFor(false, force); // New columns call for another reading.
        return;
    }
    // The restart has read the rows in sight anew; reading them a second time would show the same.
    MarkRedrawn();
    EditFocusedEntryText();
}

/// Where the change that was taken in has left the rows in sight as they were, the start read again would show the
/// same: the focus and the selection stay, and only the scroll bar follows the list.
bool OXListView::KeepsRowsInSight()
{
    if (!TookOnlyEntries())
        return false;
    // A pane that kept its rows before another did not is read again with the others all the same.
    return std::ranges::all_of(Panes(), [](OXViewPane* pane) { return pane->KeepRowsIfUnchanged(pane->StartKey()); });
}

void OXListView::RestartKeepingFocus(bool keepingRows)
{
    OXViewPane& pane = Pane();
    const EntryId focused = pane.FocusEntryId();
    if (keepingRows) {
        for (OXViewPane* each : Panes())
            each->RestartKeepingRows();
    } else {
        ClearSelectedTime();
    }
    for (ItemPlace place; focused != NoEntry && pane.ItemAt(place); ++place.item) {
        if (pane.ItemAt(place)->entry.id == focused)
            return pane.SetFocusPlace(place);
    }
}

void OXListView::RedrawPanes()
{
    OXViewWindow::RedrawPanes();
    EditFocusedEntryText();
}

// The text area

bool OXListView::IsTextAreaShown() const
{
    return !m_textArea->isHidden();
}

void OXListView::ToggleTextArea()
{
    if (!m_textArea->CommitEditorText())
        return;
    const std::optional<OXKey> focus = Pane().FocusItem() ? Pane().FocusItem()->key : std::nullopt;
    m_textArea->setVisible(!IsTextAreaShown());
    LayoutPanes();
    if (focus)
        Pane().ReloadAtItem(*focus);
    EditFocusedEntryText();
    OnViewFocus();
}

void OXListView::EditFocusedEntryText()
{
    if (IsTextAreaShown())
        m_textArea->ShowEntry(Pane().FocusEntryId());
}

void OXListView::CommitEditorText()
{
    std::ignore = m_textArea->CommitEditorText(); // It has told the user, and the entry stays locked.
}

bool OXListView::CanClose()
{
    return m_textArea->CommitEditorText();
}

void OXListView::OnEditingChanged(bool editing)
{
    Pane().EnableControls(!editing);
    if (!editing)
        RedrawPanes();
    if (IsActiveView())
        OnViewFocus();
}

/// A new text can give an entry another place in the list, out of sight.
void OXListView::FollowEditedEntry(EntryId id)
{
    if (Pane().FocusEntryId() == id)
        return;
    if (const std::optional<OXKey> key = Pane().Collector().KeyOfEntry(id))
        Pane().ReloadAtItem(*key);
}

void OXListView::OnViewFocus()
{
    // While the text area is open, the keys belong to the list or to the text, not to the ribbon.
    if (m_textArea->IsEditing())
        m_textArea->Editor().setFocus();
    else if (IsTextAreaShown() || !Ribbon().TakeFocus())
        OXViewWindow::OnViewFocus();
}

int OXListView::PaneHeight(int lines) const
{
    return QFontMetrics(HeaderFont()).height() + lines * TextLineHeight(ListFont()) + PanePadding;
}

/// Where the window is too small for both, the pane keeps its room.
int OXListView::TextBarTop(int wanted, int leastPaneLines) const
{
    const QRect area = Page().PaneArea();
    const int lowest = area.bottom() - LeastTextAreaBars * m_textArea->Bar().sizeHint().height();
    return std::max(std::min(wanted, lowest), area.top() + PaneHeight(leastPaneLines) + TextBarGap);
}

void OXListView::TrackSplitter(QPoint barOnScreen)
{
    m_textBarTop = TextBarTop(Page().mapFromGlobal(barOnScreen).y(), LeastDraggedPaneLines);
    LayoutPanes();
}

void OXListView::LayoutPanes()
{
    QRect list = Page().PaneArea();
    const bool resized = std::exchange(m_laidOutSize, list.size()) != list.size();
    if (m_textBarTop && resized)
        m_textBarTop = TextBarTop(*m_textBarTop, LeastPaneLines);
    if (IsTextAreaShown()) {
        QRect text = list;
        const int firstTop = list.top() + PaneHeight(FirstPaneLines) + TextBarGap;
        text.setTop(TextBarTop(m_textBarTop.value_or(firstTop), LeastDraggedPaneLines));
        m_textArea->setGeometry(text);
        list.setBottom(text.top() - TextBarGap - 1);
    }
    Pane().setGeometry(list);
}

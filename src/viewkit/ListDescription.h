// What a list view declares beyond what every view does: its modes, column captions and switches.
#pragma once

#include "engine/query/CollectorKind.h"
#include "engine/record/EntryType.h"
#include "viewkit/ViewDescription.h"
#include "viewkit/ViewMenus.h"
#include "viewkit/columns/FieldCode.h"

#include <cstdint>
#include <map>

/// One order or filter of a list.
struct ListMode {
    /// Chooses it. None for the only mode of a list.
    Command command = Command::None;
    /// Stands for it in the settings.
    int storedSort = 0;
    CollectorKind kind = CollectorKind::Dated;
    bool descending = false;
    /// The window's; empty for the name of the view's type.
    QString caption = {};
    /// Columns that say nothing in this mode, whatever the user has chosen.
    std::vector<FieldCode> hiddenColumns = {};
    /// Captions that hold in this mode only.
    std::map<FieldCode, QString> captions = {};
    /// Texts of menu items, such as Find, that hold in this mode only.
    std::map<Command, QString> menuTexts = {};
    /// Stands for it in the option word that the view saves; none for a list of one mode.
    std::uint32_t optionBits = 0;
};

/// Something that a command turns on and off.
struct ListSwitch {
    Command command = Command::None;
    /// Null for one that is not kept with the settings.
    const char* settingsKey = nullptr;
    /// The menu texts while it is off, and while it is on.
    QString showText;
    QString hideText;
    /// Columns that are shown only while it is on.
    std::vector<FieldCode> columns = {};
    bool on = true;
    /// Stands for it in the view's option word while it is on.
    std::uint32_t optionBit = 0;
};

struct ListDescription {
    ViewDescription view;
    /// It opens in the first.
    std::vector<ListMode> modes;
    /// For a list of one type: its custom field labels head the columns, and an empty line adds such an entry.
    std::optional<EntryType> entryType = {};
    std::map<FieldCode, QString> captions = {};
    std::vector<ListSwitch> switches = {};
};

/// A list's own Display buttons, followed by those for the entry size and the text area.
RibbonItems ListDisplayItems(RibbonItems ownItems);

/// A list with several modes offers them, and its groupings, both in the View menu and on its ribbon.
struct ListCommands {
    std::vector<Command> modes;
    std::vector<Command> groupings;

    std::vector<Command> MenuItems() const;
    RibbonItems DisplayItems() const;
};

/// The searches that every list offers.
inline constexpr Criteria BasicCriteria = Criterion::Words | Criterion::Assignees | Criterion::Categories;

/// The Search group of a list of one type, with the search that is that type's own if it has one.
RibbonItems ListSearchItems(Command ownSearch);
/// The same, followed by Find Date.
RibbonItems DatedListSearchItems(Command ownSearch = Command::None);

/// Bits of a list's option word that several lists share. The others are each list's own.
inline constexpr std::uint32_t TimeOnListOption = 0x1;
inline constexpr std::uint32_t GroupedByCategoryOption = 0x100000;
inline constexpr std::uint32_t GroupedByAssigneeOption = 0x200000;

ListSwitch TimeOnListSwitch();

namespace text {
inline constexpr char FollowUpColumn[] = "Follow Up";
} // namespace text

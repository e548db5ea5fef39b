/*
 * Keeps the fixed table of main ribbon buttons and loads and saves which of them are shown. The
 * choice is stored as a bare list of flags, matched to the table by position alone. Loading
 * prefers the newer list; failing that, it reads the older one and works out from its length which
 * buttons it lacks.
 */
#include "viewkit/ribbon/MainRibbonLayout.h"

#include "engine/settings/OXInitFile.h"

namespace {

using enum Command;
using enum MainRibbonButton::Cluster;

constexpr char Section[] = "Misc";
// Saving writes this list and leaves the older one alone. Once this one exists, loading no longer
// looks at the other.
constexpr char LayoutList[] = "ButtonBar21";
constexpr char OlderLayoutList[] = "ButtonBar";

constexpr bool Shown = true;
constexpr bool Hidden = false;
constexpr bool Drops = true;
constexpr bool NoDrops = false;

// Moving, inserting or removing a row shifts the meaning of the flags that users have stored. A
// row that ends after its cluster is hidden by default, takes no drops and has no menu.
constexpr std::array<MainRibbonButton, MainRibbonButtonCount> Buttons{{
    {ViewDaily, Planners, Shown},
    {ViewWeekly, Planners, Shown},
    {ViewMonthly, Planners, Shown},
    {ViewTeamBoard, Planners, Shown},
    {ViewTaskList, Lists, Shown},
    {ViewAddressList, Lists, Shown},
    {ViewPhoneLog, Lists, Shown},
    {ViewNotebook, Lists, Shown},
    {ViewExpenses, Lists, Shown},
    {ViewTimeline, Lists, Shown},
    {ViewGlobalList, Lists, Shown},
    {ViewMessages, Lists, Shown},
    {AddEntry, Entries, Shown, NoDrops, MenuId::NewEntry},
    {ModifyEntry, Entries, Shown, Drops},
    {DeleteEntry, Entries, Shown, Drops},
    {FinishEntry, Entries, Shown, Drops},
    {CopyEntry, Entries, Shown, Drops},
    {DuplicateEntry, Entries, Hidden, Drops},
    {ChangeType, Entries, Hidden, NoDrops, MenuId::ChangeType},
    {PositionNote, Entries},
    {LinkEntry, Entries, Hidden, Drops},
    {Print, Output, Shown, Drops},
    {PrintEnvelopes, Output, Hidden, Drops},
    {PrintLabels, Output, Hidden, Drops},
    {MailMerge, Output, Hidden, Drops},
    {Dialer, Output, Shown},
    {SpeedDial, Output, Hidden, NoDrops, MenuId::SpeedDial},
    {SendExternalEmail, Output},
    {LaunchWebBrowser, Output},
    {Calendar, Database, Hidden, Drops},
    {ApplyLastSearch, Database},
    {ImportEntries, Database, Hidden, NoDrops, MenuId::Import},
    {Export, Database, Hidden, Drops},
    {Exit, Database},
}};

/// An earlier version's list is known by its length, which tells the buttons that it lacked.
std::vector<Command> ButtonsMissingFrom(const QStringList& olderList)
{
    // With 34 buttons, a list of 33 lacks the first set and a list of 30 the second. Any other
    // length, an empty list included, counts as lacking nothing.
    const std::vector<std::vector<Command>> versions{{LaunchWebBrowser},
                                                     {PrintEnvelopes, PrintLabels, SpeedDial, LaunchWebBrowser}};
    for (const std::vector<Command>& missing : versions) {
        if (olderList.size() + missing.size() == MainRibbonButtonCount)
            return missing;
    }
    return {};
}

MainRibbonLayout ParseLayout(QStringList flags, const std::vector<Command>& missing)
{
    // Starting from the defaults covers a list that is empty or too short: buttons past its end
    // keep their default.
    MainRibbonLayout layout = DefaultRibbonLayout();
    for (std::size_t i = 0; i < layout.size() && !flags.isEmpty(); ++i) {
        const bool listed = std::ranges::find(missing, Buttons[i].command) == missing.end();
        // A flag is taken just for a button that the list knew; a missing one is hidden and uses
        // up none, which keeps the later flags in step. With 33 flags, LaunchWebBrowser at index
        // 28 is skipped and the 29th flag goes to Calendar at index 29. Text that is no number
        // counts as 0, hidden.
        layout[i] = listed && flags.takeFirst().toInt() != 0;
    }
    return layout;
}

} // namespace

const std::array<MainRibbonButton, MainRibbonButtonCount>& MainRibbonButtons()
{
    return Buttons;
}

MainRibbonLayout DefaultRibbonLayout()
{
    MainRibbonLayout layout;
    std::ranges::transform(Buttons, layout.begin(), &MainRibbonButton::shownByDefault);
    return layout;
}

MainRibbonLayout LoadRibbonLayout()
{
    OXInitFile settings;
    settings.SelectSection(Section);
    if (settings.SelectSubsection(LayoutList))
        return ParseLayout(settings.ListItems(), {});
    const QStringList older = settings.ReadList(OlderLayoutList);
    return ParseLayout(older, ButtonsMissingFrom(older));
}

Result SaveRibbonLayout(const MainRibbonLayout& layout)
{
    QStringList flags;
    for (const bool shown : layout)
        flags.append(shown ? "1" : "0");
    OXInitFile settings;
    settings.CreateSection(Section);
    settings.WriteList(LayoutList, flags);
    return settings.Commit();
}

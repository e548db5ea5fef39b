// How quickly the lists open in each of their modes, and the address book goes to a name. Repaints are included.
#include "app/frame/ViewFactory.h"
#include "controls/tabs/TabStrip.h"
#include "harness/Bench.h"
#include "shell/Shell.h"
#include "viewkit/OXListView.h"
#include "viewkit/panes/OXViewPane.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>

namespace {

using enum Command;

constexpr int OpenRuns = 5;
constexpr int KeyRuns = 51;

// One figure to report: the list to open, the command that puts it in its mode, and the end of the
// figure's name.
struct ListCase {
    const char* name;
    ViewType type;
    Command mode;
};

constexpr ListCase Lists[] = {
    {"addresses_by_name", ViewType::AddressList, SortAddressByName},
    {"addresses_by_organization", ViewType::AddressList, SortAddressByOrganization},
    {"addresses_by_zip", ViewType::AddressList, SortAddressByZip},
    {"addresses_by_follow_up", ViewType::AddressList, SortAddressByFollowUp},
    {"tasks_by_date", ViewType::TaskList, ShowTasksByDate},
    {"tasks_by_priority", ViewType::TaskList, ShowTasksByPriority},
    {"tasks_finished", ViewType::TaskList, ShowFinishedTasks},
    {"notes_by_title", ViewType::Notebook, SortNotesByTitle},
    {"notes_by_position", ViewType::Notebook, SortNotesByPosition},
    {"notes_by_follow_up", ViewType::Notebook, SortNotesByDueDate},
    {"calls", ViewType::PhoneLog, ShowAllCalls},
    {"calls_incoming", ViewType::PhoneLog, ShowIncomingCalls},
    {"expenses", ViewType::ExpenseBoard, ShowAllExpenses},
    {"expenses_unsubmitted", ViewType::ExpenseBoard, ShowUnsubmittedExpenses},
    {"expenses_submitted", ViewType::ExpenseBoard, ShowSubmittedExpenses},
    {"messages_incoming", ViewType::Messages, ShowIncomingMessages},
    {"messages_outgoing", ViewType::Messages, ShowOutgoingMessages},
    {"messages_history", ViewType::Messages, ShowSavedMessages},
    {"global", ViewType::GlobalList, None},
};

// Only for views derived from OXListView; the cast to a reference throws std::bad_cast for others.
OXViewPane& PaneOf(View& view)
{
    return dynamic_cast<OXListView&>(view).Pane();
}

// The caller owns the view. MeasureLists drops it at once within the timed call, so its figures
// include taking the view down again.
std::unique_ptr<View> OpenList(QMdiArea& desk, ViewType type)
{
    std::unique_ptr<View> view = CreateView(type);
    desk.addSubWindow(&view->Window());
    view->Window().show();
    // Handles the events that showing the window has posted, so that the painting happens here and
    // within the measured time.
    QApplication::processEvents();
    // An empty list would open quickly and give a figure that says nothing.
    Require(PaneOf(*view).TopKey().has_value(), "filling the list");
    return view;
}

/// The next view of that type opens in this mode.
void SaveMode(ViewType type, Command mode)
{
    // A view that is never shown, made only to take the mode and save it under the name of its
    // type, where the next one finds it.
    const std::unique_ptr<View> view = CreateView(type);
    view->RunViewCommand(mode);
    Require(view->SaveViewSettings(ViewTypeName(type), false));
}

void MeasureAddressBook(QMdiArea& desk)
{
    SaveMode(ViewType::AddressList, SortAddressByName);
    const std::unique_ptr<View> view = OpenList(desk, ViewType::AddressList);
    auto* tabs = view->Window().findChild<TabStrip*>();
    auto* box = view->Window().findChild<QLineEdit*>("typeAhead");

    // Both measurements share this letter and switch it before each move, so the first goes to M
    // and no move asks for the letter already in sight.
    char letter = 'S';
    const auto measure = [&](const QString& name, const std::function<void(char)>& goTo) {
        const auto goAndPaint = [&] {
            const std::optional<OXKey> before = PaneOf(*view).TopKey();
            letter = letter == 'S' ? 'M' : 'S';
            goTo(letter);
            QApplication::processEvents();
            Require(PaneOf(*view).TopKey() != before, "going to a letter");
        };
        Report(name, CpuMilliseconds(goAndPaint, KeyRuns), "ms");
    };
    // Tab 0 comes before the letters, so A is tab 1, M is tab 13 and S is tab 19.
    measure("lists.letter_tab", [&](char letter) { emit tabs->TabChosen(letter - 'A' + 1, ChosenBy::Mouse); });
    measure("lists.type_ahead", [&](char letter) {
        // Qt's key codes for A to Z equal the capital letters' character codes, so the letter
        // serves as key and as text.
        QKeyEvent key(QEvent::KeyPress, letter, {}, QChar(letter));
        // With the old text selected, the key replaces it. Otherwise the letters would pile up in
        // the box into a longer name to look for.
        box->selectAll();
        QApplication::sendEvent(box, &key);
    });
}

void MeasureLists()
{
    // Messages are only sent in a network database, and three of the modes list messages.
    const auto database = OpenSample(LargeSample, DatabaseKind::Network);
    Shell shell;
    shell.SetDatabase(database.get());
    QMdiArea desk;
    desk.resize(ScreenSize);
    desk.show();
    for (const ListCase& list : Lists) {
        // Must come before the opening, since modes of the same type overwrite each other's saved
        // setting. It stays outside the measured time.
        SaveMode(list.type, list.mode);
        Report(QString("lists.open.") + list.name, CpuMilliseconds([&] { OpenList(desk, list.type); }, OpenRuns), "ms");
    }
    MeasureAddressBook(desk);
}

const Benchmark registration("list_views", MeasureLists);

} // namespace

#include "screenshots/Tour.h"

#include "screenshots/PictureTaker.h"

#include "app/OXApp.h"
#include "app/frame/KVFrame.h"
#include "controls/tabs/TabStrip.h"
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/query/KVViewQuery.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Paths.h"
#include "print/PrintStyles.h"
#include "print/ReportParams.h"
#include "print/reports/ReportSettings.h"
#include "print/reports/RunReport.h"
#include "report/PrinterChoice.h"
#include "sample/SampleDatabase.h"
#include "shell/CommandTable.h"
#include "shell/Shell.h"
#include "shell/ShownEntry.h"
#include "shell/ViewList.h"
#include "shell/ViewType.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QTabWidget>

using enum Command;

namespace {

/// Busy enough to fill every view, small enough to be made in a few seconds.
constexpr int SampleEntries = 3000;
constexpr char SampleName[] = "Sample";
/// The supervisor may use every command.
constexpr char SampleUser[] = "Supervisor";
/// A desktop of the usual size, with room around the main window for the dialogs.
constexpr QRect FrameGeometry{0, 0, 1100, 720};
/// Narrow enough that the ribbon must give way.
constexpr int NarrowFrameWidth = 520;
/// The resolution of the print pictures, in dots per inch: a page on a screen.
constexpr int PrintResolution = 72;
/// The users of the sample whose days the TeamBoard shows side by side.
constexpr const char* TeamMembers[] = {"Alice Moreno", "Bruno Keller", "Chen Wei", "Dana Fox"};

struct CommandPicture {
    Command command;
    const char* name;
};

/// The dialogs that the menus open over the daily planner, with an entry of today selected.
struct StylePicture {
    PrintStyle style;
    const char* name;
};

/// Every print style but the merge into a word processor, which hands its document to another program.
constexpr StylePicture PrintPictures[] = {
    {PrintStyle::Daily, "print-daily-planner"},        {PrintStyle::Weekly, "print-weekly-planner"},
    {PrintStyle::Monthly, "print-monthly-planner"},    {PrintStyle::AddressBook, "print-address-book"},
    {PrintStyle::PhoneBook, "print-phone-book"},       {PrintStyle::Labels, "print-labels"},
    {PrintStyle::Envelopes, "print-envelopes"},        {PrintStyle::RotaryCards, "print-rotary-cards"},
    {PrintStyle::ScheduleList, "print-schedule-list"}, {PrintStyle::TaskList, "print-task-list"},
    {PrintStyle::NotesList, "print-notes-list"},       {PrintStyle::AddressList, "print-address-list"},
    {PrintStyle::MessagesList, "print-messages-list"}, {PrintStyle::Timeline, "print-timeline"},
    {PrintStyle::PhoneLog, "print-phone-log"},         {PrintStyle::Expenses, "print-expenses"},
    {PrintStyle::GlobalList, "print-global-list"},     {PrintStyle::MailMerge, "print-mail-merge"},
    {PrintStyle::AssigneeList, "print-assignee-list"}, {PrintStyle::CategoryList, "print-category-list"},
};

constexpr CommandPicture MenuDialogs[] = {
    {NewDatabase, "dialog-new-database"},
    {OpenDatabase, "dialog-open-database"},
    {RenameDatabase, "dialog-rename-database"},
    {DeleteDatabase, "dialog-delete-database"},
    {Backup, "dialog-backup"},
    {Restore, "dialog-restore"},
    {ImportNative, "dialog-import-native"},
    {ImportArchive, "dialog-import-archive"},
    {ImportAscii, "dialog-import-ascii"},
    {ImportIntellilink, "dialog-import-intellilink"},
    {Export, "dialog-export"},
    {Synchronize, "dialog-synchronize"},
    {TranslateOrganizer10, "dialog-translate-organizer-1"},
    {TranslateOrganizer20, "dialog-translate-organizer-2"},
    {TranslateAddressBook, "dialog-translate-address-book"},
    {TranslateOtherProducts, "dialog-translate-other-products"},
    {RebuildDatabase, "dialog-rebuild-database"},
    {RebuildRecurring, "dialog-rebuild-recurring"},
    {PaperHandling, "dialog-paper-handling"},

    {NewNote, "dialog-entry-note"},
    {NewAddress, "dialog-entry-address"},
    {NewTask, "dialog-entry-task"},
    {NewPhoneCall, "dialog-entry-phone-call"},
    {NewExpense, "dialog-entry-expense"},
    {NewMessage, "dialog-entry-message"},
    {ModifyEntry, "dialog-entry-modify"},
    {DeleteEntry, "dialog-delete-entry"},
    {LinkEntry, "dialog-link-entry"},
    {ChangeToTask, "dialog-change-entry-type"},

    {SearchByWord, "dialog-search-word"},
    {SearchByAssignee, "dialog-search-assignee"},
    {SearchByCategory, "dialog-search-category"},
    {SearchByPriority, "dialog-search-priority"},
    {SearchByCallStatus, "dialog-search-call-status"},
    {SearchByExpenseType, "dialog-search-expense-type"},
    {SearchByEntryType, "dialog-search-entry-type"},
    {TimeScan, "dialog-time-scan"},
    {Find, "dialog-find"},

    {Calendar, "dialog-calendar"},
    {Dialer, "dialog-phone-dialer"},
    {SpeedDialList, "dialog-speed-dial-list"},
    {CallerId, "dialog-caller-id"},
    {Proxy, "dialog-proxy"},
    {SpeedupTextSearch, "dialog-speed-up-text-search"},
    {SendExternalEmail, "dialog-send-email"},
    {Totals, "dialog-totals"},

    {Preferences, "dialog-preferences"},
    {SetupStartupScreen, "dialog-setup-startup-screen"},
    {SetupTelephone, "dialog-setup-telephone"},
    {SetupCategories, "dialog-setup-categories"},
    {SetupAssignees, "dialog-setup-assignees"},
    {SetupExpenseTypes, "dialog-setup-expense-types"},
    {SetupCustomFields, "dialog-setup-custom-fields"},
    {SetupHolidays, "dialog-setup-holidays"},
    {SetupDatabase, "dialog-setup-database"},

    {HelpIndex, "help-index"},
    {HelpHowToAdd, "help-how-to-add"},
    {About, "dialog-about"},
};

/// The dialogs of the menus whose other pages are pictured too.
constexpr std::string_view PagedDialogs[] = {"dialog-entry-address", "dialog-preferences", "dialog-setup-telephone",
                                             "dialog-setup-database"};

/// Chooses a tab as a click on it would.
void ClickTab(TabStrip& tabs, int tab)
{
    const QPointF centre = tabs.TabRect(tab).center();
    const QPointF onScreen = tabs.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, onScreen, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&tabs, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, onScreen, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&tabs, &release);
}

/// Pictures each page of the dialog but the one it opened on, as its list of pages or its tabs choose them.
void TakeOtherPages(PictureTaker& pictures, QWidget& dialog, const QString& name)
{
    if (auto* list = dialog.findChild<QListWidget*>("pageList")) {
        const int first = list->currentRow();
        for (int row = 0; row < list->count(); ++row) {
            if (row == first)
                continue;
            list->setCurrentRow(row);
            pictures.Save(dialog, name + '-' + PictureName(list->item(row)->text()));
        }
        return;
    }
    if (auto* tabs = dialog.findChild<TabStrip*>("tabs")) {
        const int first = tabs->GetSelection();
        for (int tab = 0; tab < tabs->Count(); ++tab) {
            if (tab == first)
                continue;
            ClickTab(*tabs, tab);
            pictures.Save(dialog, name + '-' + PictureName(tabs->Caption(tab)));
        }
        return;
    }
    pictures.Report("No pages to choose in " + name);
}

PictureTaker::Step StepFor(PictureTaker& pictures, std::string_view name)
{
    if (std::ranges::find(PagedDialogs, name) == std::end(PagedDialogs))
        return {};
    return [&pictures, name = QString::fromUtf8(name)](QWidget& dialog) { TakeOtherPages(pictures, dialog, name); };
}

void MaximizeActiveView()
{
    if (View* view = ActiveView())
        view->Window().showMaximized();
    PictureTaker::Settle();
}

View& OpenView(ViewType type)
{
    Commands().Run(ViewOpenCommand(type));
    MaximizeActiveView();
    View* view = ActiveView();
    if (!view || ActiveViewType() != type)
        throw std::runtime_error("The view did not open: " + ViewTypeName(type).toStdString());
    return *view;
}

/// Invites the team, as Search by Assignee would: until someone is invited, a TeamBoard is empty.
void InviteTheTeam(View& board)
{
    WhoCatBitSet people;
    for (const char* name : TeamMembers) {
        const std::optional<OXWhoCatItem> member = CurrentDatabase().WhoCat().FindItem(WhoCatFamily::Assignees, name);
        if (!member)
            throw std::runtime_error(std::string("The sample has no user ") + name);
        people |= member->AsSet();
    }
    board.Query().Search().assignees = MemberCriterion{.selected = people};
    board.ShowSearchResult();
    PictureTaker::Settle();
}

/// Opens the view as the user would see it at work.
View& OpenFilledView(ViewType type)
{
    View& view = OpenView(type);
    if (type == ViewType::TeamBoard)
        InviteTheTeam(view);
    return view;
}

/// Adds an entry of the picture day, for the commands that work on the selected entries.
ShownEntry AddEntryOfTheDay(EntryType type, const QString& text)
{
    OXEntry entry(CurrentDatabase());
    entry.InitNew(type);
    entry.Record().text = text;
    entry.Record().entryDate = PictureDay.WithMinute(11 * MinutesPerHour);
    if (entry.Write() != Result::Ok)
        throw std::runtime_error("Could not add an entry");
    RefreshViews(true);
    return {entry.Id(), type, PictureDay};
}

/// A dialog that reopens the database, such as the rebuild, leaves nothing selected.
void Select(const ShownEntry& entry)
{
    Selection().Clear();
    Selection().Add(entry);
}

/// Clicks the button in `parent` that opens a dialog, and pictures that.
void ClickToOpen(PictureTaker& pictures, QWidget& parent, const QString& button, const QString& name,
                 PictureTaker::Step step = {})
{
    auto* found = parent.findChild<QAbstractButton*>(button);
    if (!found || !found->isEnabled()) {
        pictures.Report("No usable button " + button + " for " + name);
        return;
    }
    pictures.Expect(name, std::move(step));
    pictures.Open([found] { found->click(); });
}

/// The frame as it comes, without a database: the splash with the dialog that offers to make one.
void TakeFirstStart(PictureTaker& pictures)
{
    pictures.Expect("dialog-no-databases", [&](QWidget&) { pictures.SaveScreen("screen-no-databases"); });
    pictures.Open([] {
        OXApp application(ParseCommandLine({}));
        (void)application.InitInstance();
    });
}

std::unique_ptr<OXApp> StartOnSample(PictureTaker& pictures)
{
    const QString path = Paths::FilesDirectory() + '/' + SampleName;
    if (CreateSampleDatabase(path, DatabaseKind::Network, SampleEntries) != Result::Ok)
        throw std::runtime_error("Could not make the sample database");

    auto application = std::make_unique<OXApp>(ParseCommandLine({"-x" + path}));
    pictures.Expect("dialog-login", [&](QWidget& login) {
        pictures.SaveScreen("screen-login");
        login.findChild<QComboBox*>("userName")->setCurrentText(SampleUser);
        login.findChild<QLineEdit*>("password")->setText(SamplePassword);
        static_cast<QDialog&>(login).accept();
    });
    pictures.Expect("dialog-view-chooser");
    // The tip of the day follows, as it does at every start until the user turns it off.
    pictures.Expect("dialog-daily-tip");
    bool started = false;
    pictures.Open([&] { started = application->InitInstance(); });
    if (!started)
        throw std::runtime_error("The organizer did not start");
    KVFrame& frame = application->Frame();
    frame.showNormal();
    frame.setGeometry(FrameGeometry);
    Commands().Run(CloseAll);
    PictureTaker::Settle();
    return application;
}

void TakeViews(PictureTaker& pictures, KVFrame& frame)
{
    pictures.Save(frame, "frame-without-views");
    for (const ViewTypeInfo& info : AllViewTypes()) {
        OpenFilledView(info.type);
        pictures.Save(frame, "view-" + PictureName(info.name));
        Commands().Run(CloseAll);
    }

    OpenView(ViewType::WeeklyPlanner);
    const QRect wide = frame.geometry();
    frame.resize(NarrowFrameWidth, wide.height());
    pictures.Save(frame, "frame-narrow");
    frame.setGeometry(wide);
    Commands().Run(CloseAll);
}

void TakePrintDialog(PictureTaker& pictures)
{
    pictures.Expect("dialog-print", [&](QWidget& dialog) {
        auto* styles = dialog.findChild<QListWidget*>("styles");
        for (int row = 0; styles && row < styles->count(); ++row) {
            styles->setCurrentRow(row);
            pictures.Save(dialog, "dialog-print-" + PictureName(styles->item(row)->text()));
        }
        ClickToOpen(pictures, dialog, "printSetup", "dialog-print-setup");
        ClickToOpen(pictures, dialog, "font", "dialog-print-font");
        ClickToOpen(pictures, dialog, "paperHelp", "dialog-paper-help");
    });
    pictures.Run(Print);
}

struct ButtonPicture {
    const char* button;
    const char* name;
};

/// The dialogs that the buttons of an appointment's entry dialog open.
constexpr ButtonPicture AppointmentDialogs[] = {
    {"recurrence", "dialog-entry-recurring"}, {"alarm", "dialog-entry-alarm"},
    {"advanceNotice", "dialog-entry-notice"}, {"multiDay", "dialog-entry-multi-day"},
    {"assignees", "dialog-entry-assignees"},  {"categories", "dialog-entry-categories"},
    {"mailTo", "dialog-entry-notify"},        {"rights", "dialog-entry-rights"},
};

void TakeAppointmentDialogs(PictureTaker& pictures)
{
    pictures.Expect("dialog-entry-appointment", [&](QWidget& entry) {
        for (const auto& [button, name] : AppointmentDialogs)
            ClickToOpen(pictures, entry, button, name);
        TakeOtherPages(pictures, entry, "dialog-entry-appointment");
    });
    pictures.Run(NewSchedule);
}

/// The launcher is a bar of buttons; its dialogs are on its context menu.
void TakeLauncher(PictureTaker& pictures)
{
    pictures.Expect("window-launcher", [&](QWidget& launcher) {
        const QStringList names{"dialog-launcher-add-application", "dialog-launcher-orientation"};
        const QList<QAction*> items = launcher.actions();
        for (qsizetype index = 0; index < std::min(items.size(), names.size()); ++index) {
            pictures.Expect(names[index]);
            pictures.Open([item = items[index]] { item->trigger(); });
        }
    });
    pictures.Run(Launcher);
}

void TakeDialogs(PictureTaker& pictures)
{
    OpenView(ViewType::DailyPlanner);
    const ShownEntry meeting = AddEntryOfTheDay(EntryType::Schedule, "Review the quarterly figures");
    for (const CommandPicture& dialog : MenuDialogs) {
        Select(meeting);
        pictures.Expect(dialog.name, StepFor(pictures, dialog.name));
        pictures.Run(dialog.command);
    }
    TakeAppointmentDialogs(pictures);
    TakeLauncher(pictures);
    TakePrintDialog(pictures);
    Select(AddEntryOfTheDay(EntryType::Task, "Call the printer about the brochure"));
    pictures.Expect("dialog-finish-entry");
    pictures.Run(FinishEntry);
    Commands().Run(CloseAll);

    OpenView(ViewType::Notebook);
    Select(AddEntryOfTheDay(EntryType::Note, "Ideas for the spring fair"));
    pictures.Expect("dialog-position-note");
    pictures.Run(PositionNote);
    Commands().Run(CloseAll);

    OpenView(ViewType::AddressList);
    for (const auto& [command, name] :
         {CommandPicture{CustomSearch, "dialog-search-custom"}, CommandPicture{MailMerge, "dialog-mail-merge"}}) {
        pictures.Expect(name);
        pictures.Run(command);
    }
    Commands().Run(CloseAll);

    OpenFilledView(ViewType::TeamBoard);
    pictures.Expect("dialog-free-time");
    pictures.Run(FreeTime);
    Commands().Run(CloseAll);
}

/// Prints the first page of each style to a file, as the Print command would, and turns it into a picture.
void TakePrints(PictureTaker& pictures, const QString& directory)
{
    OXEntry letter(CurrentDatabase());
    letter.InitNew(EntryType::Note);
    letter.Record().text = "Moving\nDear [First Name] [Last Name],\n\nWe have moved to 12 Elm Lane.";
    (void)letter.Write();

    const QString pdf = directory + "/print.pdf";
    for (const auto& [style, name] : PrintPictures) {
        ReportParams params(CurrentDatabase());
        SetStyleDefaults(params, style);
        params.style = style;
        params.printer = {.name = PdfPrinterName, .outputFile = pdf};
        params.fromDate = params.toDate = PictureDay;
        params.mergeNote = letter.Id();
        // The planners' first page is then the day itself, not the list of overdue tasks before it.
        params.printOverdueSection = false;
        QFile::remove(pdf);
        if (style == PrintStyle::AddressList) {
            // Its columns are wider than a page; the user prints them as they are.
            pictures.Expect("message-columns-do-not-fit",
                            [](QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::No)->click(); });
        }
        pictures.Open([&] { (void)RunReport(params, ReportOutput::Print); });
        const int status =
            QProcess::execute("pdftoppm", {"-png", "-singlefile", "-f", "1", "-l", "1", "-r",
                                           QString::number(PrintResolution), pdf, directory + '/' + QString(name)});
        if (status != 0)
            pictures.Report(QString("No first page for ") + name);
    }
    QFile::remove(pdf);

    // And the preview of the daily planner, its white sheet on the screen's desk.
    ReportParams params(CurrentDatabase());
    SetStyleDefaults(params, PrintStyle::Daily);
    params.style = PrintStyle::Daily;
    params.fromDate = params.toDate = PictureDay;
    params.printOverdueSection = false;
    pictures.Expect("print-preview");
    pictures.Open([&] { (void)RunReport(params, ReportOutput::Preview); });
}

} // namespace

void TakeAllPictures(PictureTaker& pictures, const QString& directory)
{
    TakeFirstStart(pictures);
    const std::unique_ptr<OXApp> application = StartOnSample(pictures);
    TakeViews(pictures, application->Frame());
    TakeDialogs(pictures);
    TakePrints(pictures, directory);
    application->CloseDatabase();
    pictures.Save(application->Frame(), "frame-without-database");
}

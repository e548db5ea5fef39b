/*
 * Plays the user of the running program for the benchmarks: answers the dialogs of its start,
 * opens and closes views, searches, and changes an entry's note through its dialog. The actions go
 * through commands, key events and button clicks; Settle then handles the events that they leave
 * behind, and Require checks the outcome. The state lies in the program's own lists of views and
 * entry dialogs and in its current database, so most of these functions need a started program.
 * The figures of a save or a search hold only if the steps around them keep their order.
 */
#include "desk/Desk.h"

#include "WordAnswerer.h"
#include "app/startup/OXViewDialog.h"
#include "app/tips/KVPopupTipDialog.h"
#include "controls/editor/OXTextEditor.h"
#include "engine/OXEntry.h"
#include "engine/query/OXEntryCollector.h"
#include "entry/OXEntryModify.h"
#include "entry/StartEntryDialog.h"
#include "harness/Bench.h"
#include "sample/SampleDatabase.h"
#include "shell/CommandTable.h"
#include "shell/EntryDialogList.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "shell/ViewList.h"
#include "viewkit/panes/OXScrollBar.h"
#include "viewkit/panes/OXViewPane.h"
#include "whocat/login/OXUserPasswordDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include <malloc.h>

namespace {

constexpr double KibPerMib = 1024;
/// A list of a million entries counts in some three seconds on a busy machine.
constexpr double MostCountingMs = 60'000;

OXEntry Read(EntryId id)
{
    OXEntry entry(CurrentDatabase());
    Require(entry.ReadById(id));
    return entry;
}

} // namespace

// The filter sits on the application, so it also sees dialogs that do not exist yet; the answerer
// has to be there before the program starts and stay until its dialogs are answered.
StartAnswerer::StartAnswerer(LoginAnswer answer)
    : m_answer(answer)
{
    qApp->installEventFilter(this);
}

// Sees the events of the whole application and returns false throughout, so they go on to their
// receivers. The answers wait in zero timers, because Show arrives while the dialog is still being
// shown.
bool StartAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_unpaintedLogin && watched == m_unpaintedLogin) {
        // Once the paint has reached the screen, as the user's first key would.
        QTimer::singleShot(0, m_unpaintedLogin.get(), &QDialog::accept);
        // Forgotten at the first paint, so that later paints do not accept the login again.
        m_unpaintedLogin = nullptr;
    }
    if (event->type() != QEvent::Show)
        return false;
    if (auto* login = qobject_cast<OXUserPasswordDialog*>(watched)) {
        if (auto* password = login->findChild<QLineEdit*>("password"))
            password->setText(SamplePassword);
        // With OncePainted the login is only remembered here; its first paint event accepts it.
        if (m_answer == LoginAnswer::OncePainted)
            m_unpaintedLogin = login;
        else
            QTimer::singleShot(0, login, &QDialog::accept);
    }
    if (qobject_cast<OXViewDialog*>(watched) || qobject_cast<KVPopupTipDialog*>(watched))
        QTimer::singleShot(0, static_cast<QDialog*>(watched), &QDialog::reject);
    return false;
}

PaintCounter::PaintCounter(QWidget& window)
    : m_window(window)
{
    qApp->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // isAncestorOf() stops at window borders, so the paints of a separate dialog do not count
        // even if the window is its parent.
        if (widget == &m_window || m_window.isAncestorOf(widget))
            ++m_count;
    }
    return false;
}

namespace {

/// Types the key at the end of the dialog's note.
void TypeAtEndOfNote(OXEntryModify& dialog, QKeyEvent& key)
{
    auto* editor = dialog.findChild<OXTextEditor*>();
    Require(editor != nullptr, "finding the note");
    editor->setFocus();
    // Ctrl+End puts the caret behind the last letter, so a letter typed is appended and a
    // backspace removes the last one, wherever the caret stood.
    QKeyEvent toEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(editor, &toEnd);
    QApplication::sendEvent(editor, &key);
}

} // namespace

void ChangeNote(OXEntryModify& dialog)
{
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    TypeAtEndOfNote(dialog, letter);
}

// Removes whatever character ends the note, so it restores the text only after a stored
// ChangeNote.
void TakeBackLetter(OXEntryModify& dialog)
{
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    TypeAtEndOfNote(dialog, backspace);
}

void Settle()
{
    QApplication::processEvents();
    // processEvents() does not carry out deleteLater(), so closed windows would stay alive without
    // this; the second pass handles what their deletion posts.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void OpenEveryView()
{
    for (const ViewTypeInfo& view : AllViewTypes()) {
        if (!Views().FirstOfType(view.type))
            Require(Commands().Run(view.openCommand), view.name);
    }
    Settle();
    // Every type has a view by now, so equal sizes also mean that no type has two.
    Require(Views().All().size() == AllViewTypes().size(), "opening every view");
}

// Panes whose scroll bars do not count rows are passed over, and without any counting pane the
// answer is true.
bool AreTheListsCounted()
{
    return std::ranges::all_of(QApplication::allWidgets(), [](QWidget* widget) {
        const auto* pane = dynamic_cast<OXViewPane*>(widget);
        return !pane || !pane->VerticalScrollBar().CountsRows() || pane->Collector().IsCounted();
    });
}

namespace {

/// Waits while the program has that to do, letting it handle its events, for no longer than a large file needs.
void WaitWhile(const std::function<bool()>& busy, const char* what)
{
    constexpr int PollMs = 10;
    constexpr qint64 LongestWaitMs = 300'000;
    QElapsedTimer waited;
    waited.start();
    while (busy()) {
        Require(waited.elapsed() < LongestWaitMs, what);
        // The work waited for may need the main thread's events to go on, so each turn handles
        // them before it sleeps.
        Settle();
        QThread::msleep(PollMs);
    }
}

} // namespace

void WaitUntilCounted()
{
    WaitWhile([] { return !AreTheListsCounted(); }, "counting the lists");
}

void WaitForPageCheck()
{
    WaitWhile([] { return CurrentDatabase().IsCheckingPages(); }, "reading the file for damaged pages");
}

double StatusMebibytes(QByteArrayView key)
{
    QFile status("/proc/self/status");
    Require(status.open(QIODevice::ReadOnly), "reading the process status");
    // A line keeps its line break, so an empty one means the end of the file.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // The file gives kibibytes: after the key, "51200 kB" yields 51200, thus 50 MiB.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').front().toDouble() / KibPerMib;
    }
    Require(false, "finding a line of the process status");
    return 0;
}

double HeapInUseMebibytes()
{
    const struct mallinfo2 heap = mallinfo2();
    // uordblks counts the bytes in use within the heap's arenas, and hblkhd those of large blocks
    // mapped on their own; neither contains the other.
    return double(heap.uordblks + heap.hblkhd) / KibPerMib / KibPerMib;
}

double PeakResidentMebibytes()
{
    return StatusMebibytes("VmHWM:");
}

// Gives the lowest id that fits, so repeated calls find the same entry while the file keeps it.
// The search has no upper end: the file must hold such an appointment, and every id before it must
// be readable.
EntryId FindAppointment()
{
    for (EntryId id = 1;; ++id) {
        const OXEntry entry = Read(id);
        if (entry.Type() == EntryType::Schedule && !entry.Record().IsSeries())
            return id;
    }
}

OXEntryModify& TopEntryDialog()
{
    Require(!EntryDialogs().IsEmpty(), "opening the entry dialog");
    return dynamic_cast<OXEntryModify&>(EntryDialogs().All().back()->Window());
}

OXEntryModify& OpenEntryDialog(EntryId id)
{
    Require(StartModifyEntry(id));
    Settle();
    return TopEntryDialog();
}

// The press may close and delete the dialog, so its reference must not be used afterwards.
void Press(QWidget& dialog, const char* button)
{
    auto* found = dialog.findChild<QAbstractButton*>(button);
    Require(found != nullptr, button);
    found->click();
    Settle();
}

double MeasureOneSave(bool takeBack)
{
    const EntryId id = FindAppointment();
    OXEntryModify& dialog = OpenEntryDialog(id);
    if (takeBack)
        TakeBackLetter(dialog);
    else
        ChangeNote(dialog);
    // Opening the dialog and typing stay outside the clock; the time covers the click on OK and
    // the events that Settle handles after it.
    const double start = WallClockMilliseconds();
    Press(dialog, "ok");
    const double time = WallClockMilliseconds() - start;
    Require(EntryDialogs().IsEmpty(), "saving the entry");
    return time;
}

// Returns the wall-clock moment of the OK, not a duration, so that the caller can count from it to
// whatever it waits for.
double SearchWord(const QString& word)
{
    Require(Commands().Run(ViewOpenCommand(ViewType::GlobalList)), "bringing up the list of everything");
    Settle();
    // Must exist before the command runs, since it catches the dialog as it is shown; its time
    // stays at -1 if no dialog came.
    const WordAnswerer answerer(word, WallClockMilliseconds);
    Require(Commands().Run(Command::SearchByWord), "searching by word");
    Settle();
    Require(answerer.OkTime() >= 0, "answering the word dialog");
    return answerer.OkTime();
}

void OpenViewsInTurn(const QString& prefix)
{
    for (const ViewTypeInfo& view : AllViewTypes()) {
        const double start = WallClockMilliseconds();
        if (!Views().FirstOfType(view.type))
            Require(Commands().Run(view.openCommand), view.name);
        Settle();
        // A view that was already open is reported too, with little more than the time of Settle.
        if (!prefix.isEmpty())
            Report(prefix + QString(view.name).toLower().replace(' ', '_'), WallClockMilliseconds() - start, "ms");
    }
    Require(Views().All().size() == AllViewTypes().size(), "opening every view");
}

void CloseEveryView()
{
    for (View* view : Views().All())
        view->Window().close();
    Settle();
    Require(Views().All().empty(), "closing every view");
}

void RunSessionRound(int round)
{
    OpenViewsInTurn();
    SearchWord(WordsToSearch[round % WordsToSearch.size()]);
    Require(Commands().Run(Command::ClearSearch), "clearing the search");
    Settle();
    const qsizetype length = Read(FindAppointment()).Record().text.size();
    // Even rounds append a letter and odd ones remove it, so the note is back at its old length
    // after every two rounds: 40, 41, 40. The rounds must therefore run in order from an even one.
    const bool takeBack = round % 2 == 1;
    MeasureOneSave(takeBack);
    // Read again from the database, so this checks what was stored and not what the dialog showed.
    Require(Read(FindAppointment()).Record().text.size() == length + (takeBack ? -1 : 1), "storing the change");
    CloseEveryView();
}

double MeasureSave(int runs)
{
    const double countingSince = WallClockMilliseconds();
    // Counting that still ran would add its processor time to the saves.
    while (!AreTheListsCounted()) {
        Require(WallClockMilliseconds() - countingSince < MostCountingMs, "counting the lists");
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const EntryId id = FindAppointment();
    OXEntryModify* dialog = &OpenEntryDialog(id);
    const qsizetype length = Read(id).Record().text.size();
    const auto saveAndRepaint = [&] {
        ChangeNote(*dialog);
        Press(*dialog, "ok");
        Require(EntryDialogs().IsEmpty(), "saving the entry");
    };
    // A save closes its dialog, so the last argument opens a new one for the next run; the one
    // left after the final run is cancelled below.
    const double median = CpuMilliseconds(saveAndRepaint, runs, [&] { dialog = &OpenEntryDialog(id); });
    Press(*dialog, "cancel");
    // Each run adds one letter and the cancelled dialog none: 40 letters and 11 runs must give 51.
    Require(Read(id).Record().text.size() == length + runs, "storing every change");
    return median;
}

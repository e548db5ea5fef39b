// How quickly an entry dialog opens, and how quickly its OK stores the entry and repaints every view behind it. The
// whole program runs, with all twelve views open on the desk.
#include "app/OXApp.h"
#include "app/frame/KVFrame.h"
#include "app/startup/OXViewDialog.h"
#include "app/tips/KVPopupTipDialog.h"
#include "controls/editor/OXTextEditor.h"
#include "engine/users/OXUsers.h"
#include "entry/OXEntryModify.h"
#include "entry/StartEntryDialog.h"
#include "harness/Bench.h"
#include "shell/CommandTable.h"
#include "shell/EntryDialogList.h"
#include "shell/ViewType.h"
#include "whocat/login/OXUserPasswordDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr QSize ScreenSize{1920, 1080};
constexpr int Runs = 15;

/// Answers the start as a user would: logs in as the supervisor, and declines the view chooser and the tip of the day,
/// since the benchmark opens the views itself.
class StartAnswerer : public QObject {
public:
    StartAnswerer() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* login = qobject_cast<OXUserPasswordDialog*>(watched))
            QTimer::singleShot(0, login, &QDialog::accept);
        else if (qobject_cast<OXViewDialog*>(watched) || qobject_cast<KVPopupTipDialog*>(watched))
            QTimer::singleShot(0, static_cast<QDialog*>(watched), &QDialog::reject);
        return false;
    }
};

void Settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

OXEntry Read(EntryId id)
{
    OXEntry entry(Database());
    Require(entry.ReadById(id));
    return entry;
}

/// A stored appointment of one day, so that opening it asks nothing.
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

OXEntryModify& OpenDialog(EntryId id)
{
    Require(StartModifyEntry(id));
    Settle();
    return TopEntryDialog();
}

void Press(QWidget& dialog, const char* button)
{
    auto* found = dialog.findChild<QAbstractButton*>(button);
    Require(found != nullptr, button);
    found->click();
    Settle();
}

/// Types a letter at the end of the note, as a user who adds a word before pressing OK.
void ChangeNote(OXEntryModify& dialog)
{
    auto* editor = dialog.findChild<OXTextEditor*>();
    Require(editor != nullptr, "finding the note");
    editor->setFocus();
    QKeyEvent toEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(editor, &toEnd);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(editor, &letter);
}

void OpenEveryView()
{
    for (const ViewTypeInfo& view : AllViewTypes())
        Require(Commands().Run(view.openCommand), view.name);
    Settle();
}

void MeasureEntryDialog()
{
    const StartAnswerer answerer;
    OXApp application(
        ParseCommandLine({"-x" + SampleCopyPath(LargeSample, DatabaseKind::Network), QString(text::Supervisor)}));
    Require(application.InitInstance(), "starting the program");
    application.Frame().resize(ScreenSize);
    OpenEveryView();
    const EntryId id = FindAppointment();

    Report("entry.open_ms", CpuMilliseconds([&] { OpenDialog(id); }, Runs, [] { Press(TopEntryDialog(), "cancel"); }),
           "ms");

    OXEntryModify* dialog = &OpenDialog(id);
    const qsizetype length = Read(id).Record().text.size();
    const auto saveAndRepaint = [&] {
        ChangeNote(*dialog);
        Press(*dialog, "ok");
        Require(EntryDialogs().IsEmpty(), "saving the entry");
    };
    Report("entry.save_ms", CpuMilliseconds(saveAndRepaint, Runs, [&] { dialog = &OpenDialog(id); }), "ms");
    Press(*dialog, "cancel");
    Require(Read(id).Record().text.size() == length + Runs, "storing every change");
}

const Benchmark registration("entry_dialog", MeasureEntryDialog);

} // namespace

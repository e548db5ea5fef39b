/*
 * Turns short text steps into clicks, typing and choices in entry dialogs. A command opens a
 * dialog, TopDialog() fetches and activates it, and Perform() carries out its steps. Modal dialogs
 * work the other way round: their steps are handed to the script before the action that raises
 * them.
 */
#include "EntryScenario.h"

#include "controls/editor/OXTextEditor.h"
#include "controls/tabs/TabStrip.h"
#include "whocat/lists/OXWhoCatListBox.h"

#include <QApplication>
#include <QTest>

namespace {

// The caption is compared without its '&', so callers leave that mark out. An unknown caption
// records a failure but does not end the test.
void ClickTab(QWidget& dialog, const QString& caption)
{
    auto& tabs = Find<TabStrip>(dialog, "tabs");
    for (int tab = 0; tab < tabs.Count(); ++tab) {
        if (tabs.Caption(tab).remove('&') == caption)
            return QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(tab).center());
    }
    ADD_FAILURE() << "No tab " << caption.toStdString();
}

} // namespace

OXEntryModify& EntryScenario::TopDialog()
{
    // back() needs at least one element, so an empty list is turned into an exception here.
    if (EntryDialogs().IsEmpty())
        throw std::runtime_error("No entry dialog is open");
    auto& dialog = dynamic_cast<OXEntryModify&>(*EntryDialogs().All().back());
    Settle();
    Activate(dialog);
    return dialog;
}

OXEntryModify& EntryScenario::New(Command command)
{
    Trigger(command);
    return TopDialog();
}

OXEntryModify& EntryScenario::Modify(EntryId id)
{
    Select({id});
    return New(Command::ModifyEntry);
}

void EntryScenario::Perform(QWidget& dialog, const QStringList& steps)
{
    for (const QString& step : steps) {
        // A modal dialog of the previous step has taken the activation with it.
        Activate(dialog);
        // The whole note is selected first, so that the typed text replaces it.
        if (step.startsWith("note:")) {
            auto& editor = Find<OXTextEditor>(dialog, "note");
            editor.SetSelection(0, static_cast<int>(editor.Text().size()));
        }

        // A colon is looked for before an equals sign, so a choice made with '=' cannot contain a
        // colon. Only the first mark splits: "begin:9:30 am" types "9:30 am" into "begin".
        if (step.startsWith('#'))
            ClickTab(dialog, step.mid(1));
        else if (step.contains(':'))
            Type(dialog, step.section(':', 0, 0), step.section(':', 1));
        else if (step.contains('='))
            Choose(dialog, step.section('=', 0, 0), step.section('=', 1));
        else
            Click(dialog, step);
    }
}

void EntryScenario::Expect(const QString& title, const QStringList& steps)
{
    // The steps are captured by value because the dialog appears after this call has returned.
    script.ExpectDialog(title, [steps](QDialog& dialog) { Perform(dialog, steps); });
}

void EntryScenario::ExpectAssignment(const WhoCatBitSet& members)
{
    script.ExpectDialog({}, [members](QDialog& dialog) {
        for (OXWhoCatListBox* list : dialog.findChildren<OXWhoCatListBox*>())
            list->SetSelection(members);
        Click(dialog, "ok");
    });
}

EntryId EntryScenario::Save(OXEntryModify& dialog)
{
    Perform(dialog, {"ok"});
    EXPECT_FALSE(dialog.isVisible());
    const EntryId id = dialog.Entry().Id();
    Settle();
    return id;
}

EntryRecord EntryScenario::Stored(EntryId id)
{
    return ReadEntry(CurrentDatabase(), id).Record();
}

QString EntryScenario::FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

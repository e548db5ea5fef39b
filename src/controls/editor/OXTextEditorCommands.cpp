// The note editor's commands, from its keys and its menus.
#include "controls/editor/OXTextEditor.h"

#include "controls/calendar/OXCalendarDlg.h"
#include "controls/editor/EditorFindTextDialog.h"
#include "controls/editor/EditorMenus.h"
#include "controls/editor/EditorReplaceTextDialog.h"
#include "controls/editor/EditorTabsAndMarginsDialog.h"
#include "controls/editor/EditorTools.h"
#include "controls/editor/OXEditorMailMergeDlg.h"
#include "os/Clock.h"
#include "shell/Shell.h"

#include <QAbstractButton>
#include <QMenu>

// Commands pass through here in a fixed order: the check for changes, the parent's commands, then
// the editor's own, whose outcome FollowCaret shows. Perform itself does not check for changes, so
// calling it directly would skip the refusal.
void OXTextEditor::Run(EditorCommand command)
{
    m_document.Caret().RestartCycle();
    if (InfoOf(command).access == EditorAccess::Changes && !MayChange())
        return;
    // After a true answer no member may be touched, not even to follow the caret.
    if (TellParent(command))
        return;
    Perform(command);
    FollowCaret();
}

// Warns on each refusal, so it suits a direct attempt to change the text. Code that only needs to
// know asks RefusesChanges, which is silent.
bool OXTextEditor::MayChange() const
{
    if (RefusesChanges())
        ShowWarning("Changes not allowed in read-only mode.", text::ProductName);
    return !RefusesChanges();
}

/// Returns whether the command was one for the parent, which may have destroyed the editor in answer.
bool OXTextEditor::TellParent(EditorCommand command)
{
    // Escape with a selection falls through to Perform, which drops the selection; a second Escape
    // then reaches the parent. GrowShrink goes to the parent if the grow button is not hidden,
    // otherwise to the shell's commands if there is a shell.
    if (command == EditorCommand::Accept)
        emit AcceptPressed();
    else if (command == EditorCommand::Escape && !m_document.Caret().HasSelection())
        emit EscapePressed();
    else if (command == EditorCommand::GrowShrink && !m_growButton->isHidden())
        emit GrowShrinkPressed();
    else if (command == EditorCommand::GrowShrink && Shell::Exists())
        Commands().Run(Command::GrowShrinkText);
    else
        return false;
    return true;
}

void OXTextEditor::Perform(EditorCommand command)
{
    using enum EditorCommand;
    switch (command) {
    case Cut:
        // The copy has to come first, while there is still a selection to take.
        CopyToClipboard(m_document);
        return m_document.DeleteSelection();
    case Copy:
        return CopyToClipboard(m_document);
    case Paste:
        return PasteFromClipboard(m_document);
    case TabsAndMargins:
        return CmTabsAndMargins();
    case InsertDate:
        return InsertDateText(m_document, DateToday());
    case InsertTime:
        return InsertTimeText(m_document);
    case InsertIndent:
        return m_document.InsertIndentMark();
    case InsertMergeCodes:
        return InsertMailMergeCodes();
    case DeleteLine:
        return m_document.DeleteLine();
    case DeleteWord:
        return m_document.DeleteWord();
    case Find:
        return CmFind();
    case Replace:
        return CmReplace();
    case Dial:
        return DialSelection(m_document, window());
    case SendMail:
        return MailSelection(m_document);
    case Browse:
        return BrowseSelection(m_document);
    case Calendar:
        return CmCalendar();
    case DeleteBackward:
        return m_document.DeleteBackward();
    case DeleteForward:
        return m_document.DeleteForward();
    case ToggleInsertMode:
        return m_document.ToggleInsertMode();
    case Escape:
        return m_document.Caret().DropSelection();
    case ShowMenu:
        return ShowCornerMenu();
    // TellParent has already dealt with Accept. GrowShrink gets here only with the grow button
    // hidden and no shell, and then has nothing to do.
    case GrowShrink:
    case Accept:
    case Ignore:
        return;
    }
}

void OXTextEditor::CmFind()
{
    const auto find = [this](bool again) {
        const bool found = FindNext(m_document, m_search, again);
        // Run follows the caret only once the dialog has closed, so each search shows its own
        // result here.
        FollowCaret();
        return found;
    };
    EditorFindTextDialog(*this, m_search, find).Execute();
}

void OXTextEditor::CmReplace()
{
    // The callback lets ReplaceAll bring the caret into view and repaint before Run does so at the
    // end.
    if (EditorReplaceTextDialog(window(), m_search).Execute())
        ReplaceAll(m_document, m_search, [this] { FollowCaret(); });
}

void OXTextEditor::CmTabsAndMargins()
{
    // A fixed margin is shown as it was stored, so that going through pixels cannot move it.
    const int shownWrapWidth = WrapsAtWindow()
                                   ? qRound(m_document.Store().Wrapper().wrapWidth * HundredthsPerInch / logicalDpiX())
                                   : m_layout.wrapWidth;
    EditorTabsAndMarginsDialog dialog(window(), StoredLayout(), shownWrapWidth);
    // Choosing the layout that is already in force neither wraps the text again nor marks it as
    // modified.
    if (!dialog.Execute() || dialog.Chosen() == StoredLayout())
        return;
    m_layout = dialog.Chosen();
    Layout();
    // Where changes are refused, the new layout applies to the display but does not count as a
    // change to be saved.
    if (!RefusesChanges())
        m_document.SetModified(true);
}

void OXTextEditor::CmCalendar()
{
    const std::optional<PackedDateTime> date = PickDate(window(), DateToday());
    // The calendar opens even where changes are refused; a picked date is then dropped without a
    // warning.
    if (date && !RefusesChanges())
        InsertDateText(m_document, *date);
}

void OXTextEditor::InsertMailMergeCodes()
{
    OXEditorMailMergeDlg dialog(window());
    // The set says only which fields were ticked; WriteMergeCodes gives them their order and line
    // breaks.
    if (dialog.Execute())
        m_document.InsertText(WriteMergeCodes(dialog.Fields()));
}

void OXTextEditor::ShowContextMenu(QPoint position)
{
    // With the focus here first, the editor's items are in the frame before the menu opens. The
    // popup then takes the focus for a reason that focusOutEvent lets pass, so they stay.
    setFocus();
    m_menus->ContextMenu()->popup(position);
}

void OXTextEditor::ShowCornerMenu()
{
    // Without a menu button the menu hangs centred from the top edge: an editor 400 wide and a
    // menu 150 wide put it at x 125.
    if (m_menuButton)
        ShowContextMenu(m_menuButton->mapToGlobal(m_menuButton->rect().bottomLeft()));
    else
        ShowContextMenu(mapToGlobal(QPoint((width() - m_menus->ContextMenu()->sizeHint().width()) / 2, 0)));
}

/*
 * Manages the list of assignees or categories and the two defaults that go with it. Actions take
 * effect at once and there is just a Close button, so closing neither saves nor undoes anything.
 * Most of them change the database and then refill the list or show the stored selection again, so
 * that the dialog displays what was really kept. The open views are dealt with after the dialog
 * has closed.
 */
#include "whocat/setup/WhocatSetupDialog.h"

#include "drivers/NameService.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"
#include "os/Messages.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/WaitCursor.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/WhoCatTexts.h"
#include "whocat/access/OXNetNameServerUsersDlg.h"
#include "whocat/items/WhocatModifyDialog.h"
#include "whocat/setup/DeleteWhoCatItem.h"
#include "whocat/setup/ImportNetworkUsers.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

namespace {

bool ManagesUsers(WhoCatFamily family)
{
    // The cheap conditions come first, so the user table is consulted only for assignees in a
    // network database. The answer decides both the title and whether names can be taken from the
    // network.
    return family == WhoCatFamily::Assignees && CurrentDatabase().IsNetwork() &&
           CurrentDatabase().Users().MayManageUsers();
}

QString SetupTitle(WhoCatFamily family)
{
    if (family == WhoCatFamily::Categories)
        return "Category - Setup";
    return ManagesUsers(family) ? "Assignee/User - Setup" : "Assignee - Setup";
}

bool ConfirmDefaultSearch(WhoCatFamily family)
{
    const QString notice = "Current selection will become your Default Search.";
    // Categories allow the change to be declined here; for assignees the notice is information and
    // the change always goes ahead.
    if (family == WhoCatFamily::Categories)
        return AskYesNo(notice);
    ShowInformation(notice);
    return true;
}

NetworkNames ReadNamesWhileWaiting()
{
    // The wait cursor ends with this function, before the dialog for choosing names appears.
    const WaitCursor waiting;
    return ReadNetworkNames();
}

} // namespace

WhocatSetupDialog::WhocatSetupDialog(QWidget* parent, WhoCatFamily family)
    : WhocatDialog(family == WhoCatFamily::Categories ? help::CategorySetup : help::AssigneeSetup, parent,
                   SetupTitle(family), "Show select&ion", {.family = family}, QDialogButtonBox::Close)
{
    Button(QDialogButtonBox::Close)->setDefault(true);
    CreateItemButtons();
    CreateDefaultButtons();
    // Comes last because it goes through m_itemButtons and m_setButtons, which the two calls above
    // fill.
    UpdateButtons();
}

void WhocatSetupDialog::CreateItemButtons()
{
    // After an addition the old marks are dropped and the caret moves to the new item, ready for
    // Modify or Delete.
    QMenu* addMenu = CreateAddButton([this](const OXWhoCatItem& item) {
        SetSelection({});
        MoveCaretTo(item);
    });
    if (ManagesUsers(Family()))
        addMenu->addAction("U&se " + NameOfNameService(), this, &WhocatSetupDialog::CmUseNameService);

    m_itemButtons = {AddSideButton("modify", "&Modify", [this] { CmModifyItem(); }),
                     AddSideButton("delete", "De&lete", [this] { CmDeleteItem(); })};
    // The application prints the lists; the dialog's own tests run without it.
    const auto print = [this] {
        if (WhoCatPrinting::Provided())
            WhoCatPrinting::Require().PrintWhoCatList(this, Family());
    };
    AddSideButton("report", "&Report", print)->setEnabled(WhoCatPrinting::Provided());
}

void WhocatSetupDialog::CreateDefaultButtons()
{
    QPushButton* showAssignment = CreateListButton("showAssignment", "Sh&ow", [this] { ShowDefaultAssignment(); });
    QPushButton* setAssignment = CreateListButton("setAssignment", "S&et...", [this] { SetDefaultAssignment(); });
    QPushButton* showSearch = CreateListButton("showSearch", "Sho&w", [this] { ShowDefaultSearch(); });
    QPushButton* setSearch = CreateListButton("setSearch", "Se&t...", [this] { SetDefaultSearch(); });
    m_setButtons = {setAssignment, setSearch};
    Body()->addLayout(Row({Group("Default assignment", Row({showAssignment, setAssignment})),
                           Group("Default search", Row({showSearch, setSearch}))}));
}

void WhocatSetupDialog::UpdateButtons()
{
    WhocatDialog::UpdateButtons();
    // Modify and Delete work on the item at the caret, not on the marked ones. CmModifyItem and
    // CmDeleteItem dereference it unchecked and rely on being greyed without one.
    for (QPushButton* button : m_itemButtons)
        button->setEnabled(CaretItem().has_value());
    for (QPushButton* button : m_setButtons)
        button->setEnabled(Family() == WhoCatFamily::Categories || !Selection().IsEmpty());
}

void WhocatSetupDialog::CmModifyItem()
{
    const OXWhoCatItem item = *CaretItem();
    if (!CurrentDatabase().WhoCat().MayAddModify(item.kind)) {
        ShowWarning(text::NoRightToModifyItem);
    } else if (item == OXWhoCatItem::OfUser(SupervisorUser)) {
        ShowWarning("This name cannot be modified");
    } else if (WhocatModifyDialog(this, item).Run()) {
        // The list is rebuilt to show the new name, and the caret is then put back on the same
        // item.
        Fill();
        MoveCaretTo(item);
    }
}

void WhocatSetupDialog::CmDeleteItem()
{
    DeleteWhoCatItem(this, *CaretItem());
    // Refilled even if the deletion was refused or cancelled, as the outcome isn't reported back.
    Fill();
}

void WhocatSetupDialog::CmUseNameService()
{
    const NetworkNames names = ReadNamesWhileWaiting();
    OXNetNameServerUsersDlg dialog(this, names);
    if (!dialog.Execute())
        return;
    ImportNetworkUsers(this, dialog.Chosen());
    // The import can stop halfway and leave users behind, so the list is refilled in any case.
    Fill();
}

void WhocatSetupDialog::ShowDefaultAssignment()
{
    SetSelection(CurrentDatabase().WhoCat().GetDefaultAssignment(Family()));
}

void WhocatSetupDialog::SetDefaultAssignment()
{
    if (!AskOkCancel("Current selection will become your Default Assignment."))
        return;
    // Success shows the stored assignment again; after a failure the user's marks stay for another
    // try.
    if (Succeeded(CurrentDatabase().WhoCat().SetDefaultAssignment(Family(), Selection())))
        ShowDefaultAssignment();
}

void WhocatSetupDialog::ShowDefaultSearch()
{
    SetSelection(CurrentDatabase().WhoCat().GetDefaultSearch(Family()));
}

void WhocatSetupDialog::SetDefaultSearch()
{
    KVWhoCatMgr& whoCat = CurrentDatabase().WhoCat();
    if (!ConfirmDefaultSearch(Family()) || !Succeeded(whoCat.SetDefaultSearch(Family(), Selection())))
        return;
    // This has to come before the refill, while the marks are still the user's own. With a default
    // assignment of 1 and 2, marking just 1 brings the warning; the search shown afterwards is the
    // one the database holds.
    if (!Selection().Contains(whoCat.GetDefaultAssignment(Family())))
        ShowWarning("Cannot deselect Default Assignment items.");
    Fill();
    ShowDefaultSearch();
}

void RunWhoCatSetup(QWidget* parent, WhoCatFamily family)
{
    // Kept by value to compare with after the dialog. Setting another default and then the old one
    // again counts as no change.
    const WhoCatBitSet formerSearch = CurrentDatabase().WhoCat().GetDefaultSearch(family);
    WhocatSetupDialog(parent, family).Execute();

    // This is the free function, not the dialog's method of the same name, and it is cleared
    // whether or not anything was changed.
    Selection().Clear();
    if (CurrentDatabase().WhoCat().GetDefaultSearch(family) != formerSearch) {
        // All open views search again, once, however often the default was set in the dialog.
        for (View* view : Views().All())
            view->ShowSearchResult();
    }
}

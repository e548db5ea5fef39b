/*
 * Shows the items of one family in a personal list, a shared list or both, beside a column of
 * buttons and above the description of the item at the caret. Fill reads the items through the
 * filter, and the marks of both lists together form the selection. The list that had the focus
 * last is remembered in m_focusList, and the buttons and the caret refer to it. Subclasses add
 * buttons and extend UpdateButtons, which runs after changes of marks, caret or focus.
 */
#include "whocat/items/WhocatDialog.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "whocat/items/AddChoices.h"
#include "whocat/items/WhocatAddModDialog.h"
#include "whocat/lists/CurrentSelectionDialog.h"
#include "whocat/lists/GroupMembersSelectionDialog.h"
#include "whocat/lists/OXListBoxSpeller.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int DescriptionMargin = 3;

} // namespace

// AddSideButton inserts into m_side, so m_side has to be declared before the three buttons:
// members are initialized in the order of their declaration.
WhocatDialog::WhocatDialog(HelpContext context, QWidget* parent, const QString& title, const QString& showText,
                           Lists lists, QDialogButtonBox::StandardButtons buttons)
    : OXDialog(context, parent, title, buttons)
    , m_options(std::move(lists))
    , m_side(Column({Stretch}))
    , m_description(CreateLabel({}))
    , m_all(AddSideButton("all", "&All", [this] { SetSelection(Offered()); }))
    , m_none(AddSideButton("none", "&None", [this] { SetSelection({}); }))
    , m_show(AddSideButton("show", showText, [this] { CmShowSelection(); }))
{
    // The items are read after the refresh; if it fails, the error is reported and the dialog goes
    // on.
    ReportError(CurrentDatabase().WhoCat().Refresh());
    // A single-user database has no shared list, and without a shared list the personal one is
    // shown even if it was not asked for. So there is at least one list, which front() and back()
    // rely on.
    m_options.shared = m_options.shared && CurrentDatabase().IsNetwork();
    m_options.personal = m_options.personal || !m_options.shared;

    QBoxLayout* row = Row({});
    // The personal list must be created first, as Fill takes the front one for it. It needs no
    // label when it stands alone.
    if (m_options.personal)
        row->addLayout(CreateList("personal", m_options.shared ? "&Personal" : ""), 1);
    if (m_options.shared)
        row->addLayout(CreateList("shared", "&Shared"), 1);
    row->addLayout(m_side);
    // The lists have labels above them in this case, so the buttons start lower by the height of
    // one line and its spacing.
    if (m_options.shared)
        m_side->insertSpacing(0, fontMetrics().height() + Body()->spacing());

    m_description->setObjectName("description");
    m_description->setFrameShape(QFrame::StyledPanel);
    m_description->setMargin(DescriptionMargin);
    // A long text must not widen the dialog, so its own width is ignored; the minimum width below
    // leaves room for about the longest description.
    m_description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_description->setMinimumWidth(OXWhoCatData::MaxDescriptionLength * fontMetrics().averageCharWidth());
    Body()->addLayout(row, 1);
    Body()->addWidget(m_description);

    // This must be set before Fill, which ends in UpdateButtons and there asks this list for its
    // caret.
    m_focusList = m_lists.front();
    new OXListBoxSpeller({m_lists.begin(), m_lists.end()}, this);
    Fill();
}

WhocatDialog::~WhocatDialog()
{
    // The lists outlive this part of the object, and signal as they are emptied.
    for (OXWhoCatListBox* list : m_lists)
        list->disconnect(this);
}

QLayout* WhocatDialog::CreateList(const QString& name, const QString& label)
{
    auto* list = new OXWhoCatListBox(name, m_options.painter);
    m_lists.push_back(list);
    list->SetReadOnly(IsReadOnly());
    // A chosen group is reported through GroupChosen, and SelectGroupMembers opens the dialog for
    // it.
    list->LeaveGroupsToOwner();

    // Through the signal the override of a subclass is called, as UpdateButtons is virtual.
    connect(list, &OXWhoCatListBox::LineToggled, this, &WhocatDialog::UpdateButtons);
    connect(list, &OXWhoCatListBox::currentRowChanged, this, &WhocatDialog::UpdateButtons);
    connect(list, &OXWhoCatListBox::GroupChosen, this,
            [this, list](OXWhoCatItem group) { SelectGroupMembers(*list, group); });
    connect(list, &OXWhoCatListBox::FocusGained, this, [this, list] {
        // The list stays the remembered one while a button has the focus, so that the button's
        // action knows where to work.
        m_focusList = list;
        UpdateButtons();
    });
    return label.isEmpty() ? Column({list}) : Column({CreateLabel(label, list), list});
}

WhoCatBitSet WhocatDialog::Offered() const
{
    // With a single list, front and back are the same one and the union changes nothing.
    return m_lists.front()->Offered() | m_lists.back()->Offered();
}

WhoCatBitSet WhocatDialog::Selection() const
{
    return m_lists.front()->Selection() | m_lists.back()->Selection();
}

void WhocatDialog::SetSelection(const WhoCatBitSet& selection)
{
    for (OXWhoCatListBox* list : m_lists)
        list->SetSelection(selection);
    UpdateButtons();
}

std::optional<OXWhoCatItem> WhocatDialog::CaretItem() const
{
    return m_focusList->CaretItem();
}

void WhocatDialog::Fill()
{
    const KVWhoCatMgr& whoCat = CurrentDatabase().WhoCat();
    // The filter is made anew at each filling, so that it can take account of items added since
    // the last one.
    const OXWhoCatFilter filter = m_options.filter ? m_options.filter() : OXWhoCatFilter();
    const WhoCatBitSet inUse = whoCat.InUse(Family());
    for (OXWhoCatListBox* list : m_lists) {
        // The option is tested as well, because the shared list is at the front when there is no
        // personal one.
        const bool personal = m_options.personal && list == m_lists.front();
        std::vector<OXWhoCatItem> items = whoCat.ItemsOf(Family(), personal ? inUse.Personal() : inUse.Shared());
        std::erase_if(items, [&filter](const OXWhoCatItem& item) { return !filter.Accepts(item); });
        list->Fill(std::move(items));
    }
    UpdateButtons();
}

QPushButton* WhocatDialog::CreateListButton(const QString& name, const QString& text, std::function<void()> action)
{
    return CreateButton(name, text, this, [this, action = std::move(action)] {
        // The click took the focus to the button. It goes back first, so that the keyboard works
        // in the list again after the action.
        m_focusList->setFocus();
        action();
    });
}

QPushButton* WhocatDialog::AddSideButton(const QString& name, const QString& text, std::function<void()> action)
{
    QPushButton* button = CreateListButton(name, text, std::move(action));
    AppendToSide(button);
    return button;
}

void WhocatDialog::AppendToSide(QPushButton* button)
{
    // The last element is the stretch that keeps the buttons at the top. With All and the stretch
    // there, the count is 2 and the next button goes in at 1, between them.
    m_side->insertWidget(m_side->count() - 1, button);
}

QMenu* WhocatDialog::CreateAddButton(const ItemHandler& onAdded)
{
    auto* button = Named<QPushButton>("add", "A&dd");
    auto* menu = new QMenu(button);
    // The action keeps copies of the choice and the handler, since it runs long after this loop
    // and the caller's argument are gone.
    for (const AddChoice& choice : AddChoices(CurrentDatabase(), Family()))
        menu->addAction(choice.menuText, this, [this, choice, onAdded] { AddItem(choice, onAdded); });
    button->setMenu(menu);
    // Otherwise Enter could open this menu instead of pressing the default button.
    button->setAutoDefault(false);
    button->setEnabled(!IsReadOnly());
    AppendToSide(button);
    return menu;
}

void WhocatDialog::UpdateButtons()
{
    const WhoCatBitSet selection = Selection();
    // With 1, 2 and 3 offered, marking only 1 leaves both buttons enabled, marking all three greys
    // All, and marking none greys None.
    const bool everyLine = selection == Offered();
    m_all->setEnabled(!IsReadOnly() && !everyLine);
    m_none->setEnabled(!IsReadOnly() && (everyLine || !selection.IsEmpty()));

    const std::optional<OXWhoCatItem> item = CaretItem();
    m_description->setText(item ? CurrentDatabase().WhoCat().GetDescription(*item) : QString());
}

void WhocatDialog::MoveCaretTo(const OXWhoCatItem& item)
{
    for (OXWhoCatListBox* list : m_lists) {
        // The list that reports the move becomes the remembered one. If neither does, the former
        // list keeps that role and gets the focus.
        if (list->MoveCaretTo(item))
            m_focusList = list;
    }
    m_focusList->setFocus();
    UpdateButtons();
}

void WhocatDialog::SelectGroupMembers(OXWhoCatListBox& list, const OXWhoCatItem& group)
{
    // The dialog works on the list itself, so after OK only the buttons are left to update.
    if (GroupMembersSelectionDialog(this, list, group, m_options.keepGroup).Execute())
        UpdateButtons();
    list.setFocus();
}

void WhocatDialog::CmShowSelection()
{
    // The dialog gets the marks of both lists together, and on OK its result replaces them.
    CurrentSelectionDialog dialog(this, Family(), Selection(), IsReadOnly(), m_options.painter);
    if (dialog.Execute())
        SetSelection(dialog.Selection());
}

void WhocatDialog::AddItem(const AddChoice& choice, const ItemHandler& onAdded)
{
    m_focusList->setFocus();
    const std::optional<OXWhoCatItem> item = WhocatAddModDialog(this, choice.caption, choice.record).Run();
    // After Cancel, a skip or a refusal nothing was stored, so the lists stay as they are and the
    // handler is not called.
    if (!item)
        return;
    // The marks are noted before the lists are refilled and set again afterwards. The handler
    // comes last, so that it can build on them: with 1 and 4 marked and 7 added, an assignment
    // dialog ends with 1, 4 and 7.
    const WhoCatBitSet former = Selection();
    Fill();
    SetSelection(former);
    onAdded(*item);
}

/*
 * Edits who may view and who may modify an entry, or several entries at once. The state on screen
 * is kept in m_choice: PresentRights fills it, the lists change it through Choose and Share, and
 * ShowStates brings the lists back in line with it after each choice. The entry itself is written
 * in CanClose alone. For several entries, the record holds what is to be added, the rights in the
 * reference copy hold the users to be removed, and ModifyOptions tells which sides are changed at
 * all.
 */
#include "entry/rights/OXRightsDialog.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/record/UserAccess.h"
#include "ui/Controls.h"
#include "whocat/assign/OpenAssignmentDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace help {
constexpr HelpContext EntryRightsDialog{525};
}

namespace {

// Without a sharing, the state means that the side is left as each entry has it. List items store
// the index into States, not the row, because some states are left out of a list.
struct State {
    std::optional<Sharing> sharing;
    const char* text;
};

constexpr State States[] = {
    {Sharing::Private, "Private"},
    {Sharing::Shared, "Shared..."},
    {Sharing::Everyone, "Everyone"},
    {std::nullopt, text::Unchanged},
};

std::optional<Sharing> SharingOf(const QListWidgetItem& item)
{
    return States[item.data(Qt::UserRole).toInt()].sharing;
}

// Reads back what CanClose wrote, so that opening the dialog again in a multiple modify shows the
// earlier choices. A side whose option is not set is emptied, which selects the unchanged state.
// The reference copy must exist in that mode.
RightsChoice PresentRights(OXEntry& entry, EditMode mode)
{
    const EntryRights& rights = entry.Record().rights;
    RightsChoice::Side view{rights.view, rights.viewUsers, {}};
    RightsChoice::Side modify{rights.modify, rights.modifyUsers, {}};
    if (mode == EditMode::Multiple) {
        const EntryRights& removals = entry.ReferenceCopy()->rights;
        view.removed = removals.viewUsers;
        modify.removed = removals.modifyUsers;
        if (!entry.ModifyOptions().viewRights)
            view = {};
        if (!entry.ModifyOptions().modifyRights)
            modify = {};
    }
    return {view, modify};
}

// Only a shared side removes chosen users. Any other state gives the full set; for an unchanged
// side the option in ModifyOptions is then false.
WhoCatBitSet RemovedBy(const RightsChoice::Side& side)
{
    return side.sharing == Sharing::Shared ? side.removed : WhoCatBitSet::All();
}

// The choice counts only in a multiple modify; for a single entry it is ignored.
AssignmentMode AssignmentModeFor(EditMode mode, MultipleChoice choice)
{
    if (mode == EditMode::Multiple)
        return choice == MultipleChoice::Deselect ? AssignmentMode::Removal : AssignmentMode::SeveralEntries;
    return mode == EditMode::ReadOnly ? AssignmentMode::ReadOnly : AssignmentMode::OneEntry;
}

} // namespace

// A single entry that the user does not own is shown read-only, whatever mode was asked for.
// CreateList reads m_mode and m_choice, so both must be set before the lists are made. Without
// lastChoices the answers are remembered in the dialog's own map.
OXRightsDialog::OXRightsDialog(OXEntry& entry, EditMode mode, QWidget* parent, LastChoices* lastChoices)
    : OXDialog(help::EntryRightsDialog, parent, "Rights")
    , m_entry(entry)
    , m_mode(mode == EditMode::Single && !entry.Database().Access().Owns(entry.Record()) ? EditMode::ReadOnly : mode)
    , m_choice(PresentRights(entry, mode))
    , m_lastChoices(lastChoices ? *lastChoices : m_ownChoices)
    , m_viewList(CreateList("view", RightsSide::View))
    , m_modifyList(CreateList("modify", RightsSide::Modify))
    , m_mayDelete(Named<QCheckBox>("mayDelete", "Modifiers allowed to &delete entry"))
{
    Body()->addLayout(Row({Group("&View", Column({m_viewList})), Group("&Modify", Column({m_modifyList}))}));
    Body()->addWidget(m_mayDelete);
    SetUpDeleteBox();
    Button(QDialogButtonBox::Ok)->setEnabled(m_mode != EditMode::ReadOnly);
    ShowStates();
}

QListWidget* OXRightsDialog::CreateList(const QString& name, RightsSide side)
{
    auto* list = Named<QListWidget>(name);
    // In this mode the arrow keys pass over "Shared..." without choosing it, and choosing it again is a change too.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int index = 0; index < std::ssize(States); ++index) {
        const State& state = States[index];
        const bool isCurrent = state.sharing == m_choice.Of(side).sharing;
        // Read-only lists show just the state in force, and the unchanged state is offered only
        // for several entries. A single entry that can be edited thus gets three rows, a multiple
        // modify four.
        if (m_mode == EditMode::ReadOnly ? !isCurrent : !state.sharing && m_mode != EditMode::Multiple)
            continue;
        auto* item = new QListWidgetItem(state.text, list);
        item->setData(Qt::UserRole, index);
        if (isCurrent)
            list->setCurrentItem(item);
    }
    // Exactly high enough for all rows and the frame, so nothing has to scroll.
    list->setFixedHeight(list->count() * list->sizeHintForRow(0) + 2 * list->frameWidth());
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    const auto choose = [this, list, side] {
        Choose(side, SharingOf(*list->currentItem()));
        ShowStates();
    };
    // Queued, because a choice may open further dialogs, and the list should first have finished
    // with the click or key that caused it.
    connect(list, &QListWidget::itemSelectionChanged, this, choose, Qt::QueuedConnection);
    return list;
}

void OXRightsDialog::SetUpDeleteBox()
{
    m_mayDelete->setChecked(m_entry.Record().rights.modifiersMayDelete);
    m_mayDelete->setEnabled(m_mode != EditMode::ReadOnly);
    // The third state leaves each entry as it is, and stays on offer after a choice so that it can be taken back.
    m_mayDelete->setTristate(m_mode == EditMode::Multiple);
    if (m_mode == EditMode::Multiple && !m_entry.Changes().testFlag(EntryChange::DeleteRight))
        m_mayDelete->setCheckState(Qt::PartiallyChecked);
}

void OXRightsDialog::Choose(RightsSide side, std::optional<Sharing> sharing)
{
    // Goes through in read-only mode too, so that the users behind "Shared..." can still be looked
    // at.
    if (sharing == Sharing::Shared)
        Share(side);
    else if (m_mode != EditMode::ReadOnly)
        m_choice.Choose(side, sharing);
}

void OXRightsDialog::Share(RightsSide side)
{
    const bool viewing = side == RightsSide::View;
    const AssignmentField field = viewing ? AssignmentField::ViewingRights : AssignmentField::ModifyRights;
    const bool multiple = m_mode == EditMode::Multiple;
    // Stays like this for a single entry, so the removals further down remain empty.
    MultipleChoice answer = MultipleChoice::SelectMore;
    if (multiple) {
        const auto last = m_lastChoices.find(field);
        const std::optional<MultipleChoice> choice =
            OXMultQuestion::Ask(WhoCatFamily::Assignees, last == m_lastChoices.end() ? answer : last->second, this);
        if (!choice)
            return;
        answer = *choice;
    }

    // A copy for the assignment dialog to work on: the record is untouched until OK, and
    // cancelling needs no undoing.
    EntryHeader working = m_entry.Record();
    // The list of modifiers offers to take in the viewers, as they have been chosen so far.
    working.rights.viewUsers = m_choice.Of(RightsSide::View).users;
    WhoCatBitSet& users = viewing ? working.rights.viewUsers : working.rights.modifyUsers;
    // Several entries have no common set to start from, so the user begins with an empty one.
    users = multiple ? WhoCatBitSet() : m_choice.Of(side).users;
    if (!OpenAssignmentDialog(this, field, working, AssignmentModeFor(m_mode, answer)))
        return;
    // Remembered only after the assignment was confirmed, as the proposal for the next time.
    if (multiple)
        m_lastChoices[field] = answer;

    // With users 1 and 2 picked, selecting more adds both and removes nobody; deselecting adds
    // nobody and removes both; replacing adds both and removes everyone else.
    WhoCatBitSet removed;
    if (answer == MultipleChoice::Deselect)
        std::swap(users, removed);
    else if (answer == MultipleChoice::ReplaceAll)
        removed = ~users;
    if (viewing)
        m_choice.ShareView(users, removed);
    else
        m_choice.ShareModify(users, removed);
}

void OXRightsDialog::ShowStates()
{
    for (const auto& [list, side] : {std::pair(m_viewList, RightsSide::View), {m_modifyList, RightsSide::Modify}}) {
        // Without the blocker, each setSelected would queue another choice, and a shared side
        // would open its dialog again.
        const QSignalBlocker blocker(list);
        // Also undoes what the click did to the selection: after a cancelled Share the former
        // state is selected again, and a row that was clicked off comes back.
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSelected(SharingOf(*list->item(row)) == m_choice.Of(side).sharing);
    }
}

bool OXRightsDialog::CanClose()
{
    if (m_mode == EditMode::ReadOnly)
        return true;
    const RightsChoice::Side& view = m_choice.Of(RightsSide::View);
    const RightsChoice::Side& modify = m_choice.Of(RightsSide::Modify);
    m_choice.WriteTo(m_entry.Record().rights);
    // One mark covers both sides. It is taken back only when both are unchanged, which clears a
    // mark left by an earlier visit to the dialog.
    if (view.sharing || modify.sharing)
        m_entry.MarkChanged(EntryChange::Rights);
    else
        m_entry.UnmarkChanged(EntryChange::Rights);
    // The partial state exists only for several entries; there it withdraws the change and leaves
    // the stored flag alone.
    if (m_mayDelete->checkState() != Qt::PartiallyChecked) {
        m_entry.Record().rights.modifiersMayDelete = m_mayDelete->isChecked();
        m_entry.MarkChanged(EntryChange::DeleteRight);
    } else {
        m_entry.UnmarkChanged(EntryChange::DeleteRight);
    }

    // These are the values that PresentRights looks at when the dialog is opened again.
    if (m_mode == EditMode::Multiple) {
        m_entry.ModifyOptions().viewRights = view.sharing.has_value();
        m_entry.ModifyOptions().modifyRights = modify.sharing.has_value();
        m_entry.ReferenceCopy()->rights.viewUsers = RemovedBy(view);
        m_entry.ReferenceCopy()->rights.modifyUsers = RemovedBy(modify);
    }
    return true;
}

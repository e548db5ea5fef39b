/*
 * Moves items between a list of available and a list of chosen ones. The list widgets themselves
 * hold the state: each item carries its id as user data, and ChosenIds reads the ids from top to
 * bottom, including the order made by dragging. Buttons and double clicks both act on the selected
 * item, and a change of selection updates which buttons are enabled.
 */
#include "controls/lists/OXMoverLists.h"

#include "controls/lists/OXDragListBox.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int ButtonWidth = 48;

void Append(QListWidget& list, const MoverItem& item)
{
    // An item without a name could not be told apart by the user and is skipped. The list given to
    // the constructor appends the item and owns it.
    if (!item.name.isEmpty())
        (new QListWidgetItem(item.name, &list))->setData(Qt::UserRole, item.id);
}

void MoveSelected(QListWidget& from, QListWidget& to)
{
    if (from.selectedItems().isEmpty())
        return;
    const int row = from.row(from.selectedItems().first());
    // takeItem gives up the ownership of the item and addItem takes it over, so its id moves along
    // with it.
    to.addItem(from.takeItem(row));
    to.scrollToBottom();
    from.clearSelection();
    // The item that moved up into the gap is selected, so that repeated clicks move a run of
    // items: after B leaves A B C, C is selected. After the last row has gone, nothing is selected
    // and the button goes off.
    if (row < from.count())
        from.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

} // namespace

OXMoverLists::OXMoverLists(QWidget* parent)
    : QWidget(parent)
    , m_available(Named<QListWidget>("available"))
    , m_chosen(Named<OXDragListBox>("chosen"))
    , m_choose(CreateButton("choose", "&>>", this, [this] { MoveToChosen(); }))
    , m_giveBack(CreateButton("giveBack", "&<<", this, [this] { MoveToAvailable(); }))
{
    m_choose->setToolTip("Include the selected item");
    m_giveBack->setToolTip("Omit the selected item");
    m_chosen->setToolTip("Drag an item, or press Ctrl+Up or Ctrl+Down, to change its place");
    for (QPushButton* button : {m_choose, m_giveBack})
        button->setFixedWidth(ButtonWidth);

    setLayout(
        Row({Column({CreateLabel("Om&it", m_available), m_available}), Column({Stretch, m_choose, m_giveBack, Stretch}),
             Column({CreateLabel("I&nclude (in order)", m_chosen), m_chosen})}));
    layout()->setContentsMargins({});

    connect(m_available, &QListWidget::itemDoubleClicked, this, &OXMoverLists::MoveToChosen);
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, &OXMoverLists::MoveToAvailable);
    for (QListWidget* list : {m_available, m_chosen})
        connect(list, &QListWidget::itemSelectionChanged, this, &OXMoverLists::EnableButtons);
    // No selection signal has come yet, so the buttons need their first state here.
    EnableButtons();
}

void OXMoverLists::SetItems(const std::vector<MoverItem>& offered, const std::vector<MoverItem>& chosen)
{
    m_available->clear();
    m_chosen->clear();
    for (const MoverItem& item : chosen)
        Append(*m_chosen, item);
    // An item is never in both lists: with 1, 2, 3 offered and 3, 1 chosen, only 2 is available. A
    // chosen item that is not offered is still shown as chosen.
    for (const MoverItem& item : offered) {
        if (std::ranges::find(chosen, item.id, &MoverItem::id) == chosen.end())
            Append(*m_available, item);
    }
    EnableButtons();
}

std::vector<int> OXMoverLists::ChosenIds() const
{
    std::vector<int> ids;
    for (int row = 0; row < m_chosen->count(); ++row)
        ids.push_back(m_chosen->item(row)->data(Qt::UserRole).toInt());
    return ids;
}

void OXMoverLists::MoveToChosen()
{
    MoveSelected(*m_available, *m_chosen);
}

void OXMoverLists::MoveToAvailable()
{
    MoveSelected(*m_chosen, *m_available);
}

void OXMoverLists::EnableButtons()
{
    m_choose->setEnabled(!m_available->selectedItems().isEmpty());
    m_giveBack->setEnabled(!m_chosen->selectedItems().isEmpty());
}

/*
 * Lists the entries linked to the edited one and offers to add, change, finish, delete or unlink
 * them. One class serves all four pages: the table of traits, indexed by the page kind, decides
 * which types are listed and which buttons exist. RefreshList rebuilds the rows from the pending
 * links and the database, and each row carries its entry's id, which the button handlers use to
 * reach the entry. Deleting and unlinking go through the pending links that the pages share, while
 * new entries are requested from the dialog by a signal.
 */
#include "entry/links/LinksPage.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "engine/record/UserAccess.h"
#include "engine/tables/NameTable.h"
#include "entry/links/PendingLinks.h"
#include "os/Messages.h"
#include "shell/EntryDialogList.h"
#include "shell/EntryMessages.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int MaxTextLength = 60;
constexpr int MaxCallNameLength = 49;

enum ListColumn { TypeColumn, DateColumn, TextColumn, ColumnCount };

/// What sets the pages apart.
struct PageTraits {
    const char* name;
    /// The buttons that add, change and delete an entry of the page.
    const char* newText;
    const char* modifyText;
    const char* deleteText;
    /// The type that the page lists: EntryType::Multiple for every type.
    EntryType type;
    /// Lists only the tasks still to be done, and offers to finish them.
    bool tasksToDo;
    bool breaksLinks;
};

/// In the order of LinksPageKind.
constexpr PageTraits Pages[] = {
    {"linkedEntries", "New Item", "Modify Item", "Delete Item", EntryType::Multiple, false, true},
    {"meetings", "New Meeting", "Modify Meeting", "Delete Meeting", EntryType::Schedule, false, true},
    {"tasks", "New Task", "Modify Task", "Delete Task", EntryType::Task, true, true},
    {"phoneCalls", "New Call", "Modify Call", "Delete Call", EntryType::PhoneCall, false, false},
};

using Filter = std::pair<EntryType, const char*>;

// The rows of the filter box follow this order: CreateFilter looks up the type by the row's index,
// and RefreshList finds the row by the type. Messages have no filter of their own and appear only
// under "All".
constexpr Filter Filters[] = {
    {EntryType::Multiple, "All"},      {EntryType::Schedule, "Meetings"},
    {EntryType::Task, "Tasks"},        {EntryType::PhoneCall, "Phone Calls"},
    {EntryType::Address, "Addresses"}, {EntryType::Expense, "Expenses"},
    {EntryType::Note, "Notes"},
};

constexpr std::pair<EntryType, const char*> AddMenuItems[] = {
    {EntryType::Note, "&Note"},       {EntryType::Address, "&Address"},      {EntryType::Schedule, "&Schedule"},
    {EntryType::Task, "&Task"},       {EntryType::PhoneCall, "&Phone Call"}, {EntryType::Expense, "&Expense"},
    {EntryType::Message, "&Message"},
};

const PageTraits& TraitsOf(LinksPageKind kind)
{
    // The kind's value is the index, so a new kind needs its traits at the same place in the
    // table.
    return Pages[static_cast<int>(kind)];
}

struct OXLinkListItem {
    EntryType type;
    PackedDateTime date;
    EntryId id;
    QString text;

    bool operator<(const OXLinkListItem& other) const
    {
        // The id settles ties between entries of the same type and date, so the rows keep their
        // order from one refresh to the next.
        return std::tie(type, date, id) < std::tie(other.type, other.date, other.id);
    }
};

QString ListText(const OXEntry& entry)
{
    const EntryRecord& record = entry.Record();
    if (record.type == EntryType::Address)
        return FormatAddressSummary(record.address);
    // simplified turns line breaks and runs of blanks into single blanks, so that a note of
    // several lines fits a row. An entry without a note falls back to its call status or its
    // title.
    if (const QString description = PlainNoteText(record).simplified(); !description.isEmpty())
        return description;
    return record.type == EntryType::PhoneCall ? entry.Database().CallStatuses().GetName(record.callStatus)
                                               : record.title;
}

/// A call to the address, at the first number that it has.
EntryEditing::Prefill CallTo(const AddressFields& address)
{
    CallFields call{.name = FormatAddressSummary(address).left(MaxCallNameLength)};
    // If no phone has a number, the call gets the name alone.
    if (const auto phone = std::ranges::find_if(address.phones, &KVPhoneField::HasNumber);
        phone != address.phones.end())
        call.phone = *phone;
    // The call is captured by value, because the prefill may run after the address it was made
    // from has changed or gone.
    return [call](OXEntry& entry) { entry.Record().call = call; };
}

QTreeWidget* CreateList(const QString& name)
{
    auto* list = Named<QTreeWidget>(name);
    list->setColumnCount(ColumnCount);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setUniformRowHeights(true);
    // An ignored height makes the list take whatever the layout has left, rather than ask for room
    // of its own.
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    return list;
}

} // namespace

LinksPage::LinksPage(LinksPageKind kind, const OXEntry& edited, PendingLinks& pending, bool readOnly, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_edited(edited)
    , m_pending(pending)
    , m_list(CreateList(TraitsOf(kind).name))
{
    QBoxLayout* left = Column({m_list});
    if (kind == LinksPageKind::LinkedEntries) {
        CreateFilter();
        left->insertLayout(0, Row({m_filterBox, Stretch}));
    }
    setLayout(Row({left, CreateButtons(readOnly)}));
    // Focus given to the page goes on to the list, so the keyboard works there at once.
    setFocusProxy(m_list);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &LinksPage::EnableButtons);
    // Queued, because the dialog that opens may make this page refill the list that is still handling the click.
    connect(m_list, &QTreeWidget::doubleClicked, this, &LinksPage::ModifyItem, Qt::QueuedConnection);
    // The list is still empty, so this turns off every button that needs a selected entry.
    EnableButtons();
}

QLayout* LinksPage::CreateButtons(bool readOnly)
{
    const PageTraits& traits = TraitsOf(m_kind);
    QPushButton* newItem = CreateButton("newItem", traits.newText, this, [this] { NewItem(); });
    newItem->setEnabled(!readOnly);
    // The menu chooses the type on this page, which is why NewItem does nothing for it.
    if (m_kind == LinksPageKind::LinkedEntries)
        newItem->setMenu(CreateAddMenu());

    // The buttons gathered here appear in this order below the first one, and EnableButtons
    // switches them together.
    m_itemButtons = {CreateButton("modifyItem", traits.modifyText, this, [this] { ModifyItem(); })};
    if (traits.tasksToDo)
        m_itemButtons.append(CreateButton("finishItem", "Finish Task", this, [this] { FinishItem(); }));
    m_itemButtons.append(CreateButton("deleteItem", traits.deleteText, this, [this] { DeleteItem(); }));
    if (traits.breaksLinks)
        m_itemButtons.append(CreateButton("breakLink", "Break Link", this, [this] { BreakLink(); }));

    QBoxLayout* column = Column({newItem});
    for (QPushButton* button : m_itemButtons)
        column->addWidget(button);
    column->addStretch();
    return column;
}

QMenu* LinksPage::CreateAddMenu()
{
    const UserAccess access = m_edited.Database().Access();
    auto* menu = Named<QMenu>("addMenu", this);
    for (const auto& [type, text] : AddMenuItems) {
        // Messages are offered only to users with network access. A guest sees the menu, but with
        // all of its items disabled.
        if (type == EntryType::Message && !access.network)
            continue;
        QAction* action = menu->addAction(text, this, [this, type = type] { emit NewItemWanted(type, {}); });
        action->setEnabled(!access.IsGuest());
    }
    return menu;
}

void LinksPage::CreateFilter()
{
    m_filterBox = Named<QComboBox>("linkFilter");
    for (const auto& [type, text] : Filters)
        m_filterBox->addItem(text);
    connect(m_filterBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { RefreshList(Filters[index].first); });
}

bool LinksPage::Accepts(const OXEntry& entry) const
{
    const PageTraits& traits = TraitsOf(m_kind);
    if (traits.type != EntryType::Multiple && entry.Type() != traits.type)
        return false;
    // Finished tasks are left out of the task page, so a task drops off the list at the refresh
    // after FinishItem.
    return !traits.tasksToDo || !entry.Record().finished;
}

void LinksPage::RefreshList(EntryType filter)
{
    // Calls without an argument, such as those after a delete, go back to all types, and the
    // filter box follows.
    m_filter = filter;
    if (m_filterBox) {
        // Whoever asked for the list, the box says what it shows.
        const QSignalBlocker quiet(m_filterBox);
        // Without the blocker this would emit currentIndexChanged and run RefreshList again from
        // within itself.
        m_filterBox->setCurrentIndex(static_cast<int>(std::ranges::find(Filters, filter, &Filter::first) - Filters));
    }

    std::vector<OXLinkListItem> items;
    OXEntry entry(m_edited.Database());
    for (const EntryId id : m_pending.LinksOf(m_edited.Database(), m_edited.Id())) {
        // One entry object is reused for all links, so the read has to come first: the later tests
        // look at what it has just loaded. Links that cannot be read, or whose entry the user may
        // not view, are passed over.
        const bool shown = entry.ReadById(id) == Result::Ok && Accepts(entry) &&
                           (m_filter == EntryType::Multiple || entry.Type() == m_filter) && entry.CanView();
        if (shown)
            items.push_back({entry.Type(), entry.Record().FilingDate(), id, ListText(entry).left(MaxTextLength)});
    }
    std::sort(items.begin(), items.end());

    // The id has to be saved before clear, which removes the row that holds it.
    const EntryId selected = SelectedId();
    m_list->clear();
    for (const OXLinkListItem& item : items) {
        auto* row = new QTreeWidgetItem(m_list, {EntryTypeName(item.type), FormatDate(item.date), item.text});
        row->setData(TypeColumn, Qt::UserRole, item.id);
        // The first row is selected until the earlier selection turns up. With rows 7, 9 and 12
        // and 9 selected before, 7 is current first, then 9, and 12 changes nothing. If 9 has
        // gone, 7 stays selected.
        if (item.id == selected || !m_list->currentItem())
            m_list->setCurrentItem(row);
    }
    EnableButtons();
}

EntryId LinksPage::SelectedId() const
{
    const QTreeWidgetItem* row = m_list->currentItem();
    return row ? row->data(TypeColumn, Qt::UserRole).toInt() : NoEntry;
}

void LinksPage::EnableButtons()
{
    for (QPushButton* button : m_itemButtons)
        button->setEnabled(m_list->currentItem() != nullptr);
}

void LinksPage::NewItem()
{
    // Only a call made from an address is filled in beforehand; other new entries get an empty
    // prefill.
    const bool callsAddress = m_kind == LinksPageKind::PhoneCalls && m_edited.Type() == EntryType::Address;
    if (m_kind != LinksPageKind::LinkedEntries)
        emit NewItemWanted(TraitsOf(m_kind).type, callsAddress ? CallTo(m_edited.Record().address) : nullptr);
}

void LinksPage::ModifyItem()
{
    OpenEntry(SelectedId());
}

void LinksPage::DeleteItem()
{
    // The id is taken before the question, so the answer applies to the entry chosen at the click
    // even if the selection moves meanwhile.
    const EntryId id = SelectedId();
    if (!ConfirmDelete("this entry"))
        return;
    OXEntry entry(m_edited.Database());
    // The entry is read afresh, so the right to delete is tested on its present state. The
    // deletion itself is handed to the pending links.
    if (entry.ReadById(id) == Result::Ok && entry.CanDelete())
        m_pending.Delete(id);
    else
        ShowEntriesInUseMessage("Delete", 1, "Delete");
    RefreshList();
}

void LinksPage::FinishItem()
{
    OXEntry entry(m_edited.Database());
    // Finishing acts on the linked entry itself and not through the pending links. It is tried
    // only if the entry could be read for change, and either failure leads to the same message.
    if (entry.ReadById(SelectedId(), ReadMode::ForChange) != Result::Ok || entry.FinishTask() != Result::Ok)
        ShowEntriesInUseMessage("Finish", 1, "Modify");
    RefreshList();
}

void LinksPage::BreakLink()
{
    const EntryId id = SelectedId();
    if (!AskYesNo("Do you really want to break this link?"))
        return;
    // The refresh has to follow the break, because it asks the pending links again for what is
    // still linked.
    m_pending.Break(id);
    RefreshList();
}

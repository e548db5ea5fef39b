/*
 * Accepting checks the name, has the subclass store the item, announces the change and clears the
 * fields for another one. The functions at the end keep a record's id in its list line, so that
 * selections are read back by id and not by row or text.
 */
#include "setup/holidays/HolidayItemDialog.h"

#include "controls/edits/OXEdit.h"
#include "os/Messages.h"
#include "setup/SetupControls.h"

#include <QListWidget>

HolidayItemDialog::HolidayItemDialog(HelpContext context, QWidget* parent, const QString& noun, OXHolidayList& holidays,
                                     std::optional<int> id, int maxNameLength)
    : OXDialog(context, parent, (id ? "Modify " : "Add ") + noun)
    , m_holidays(holidays)
    , m_id(id)
    , m_name(CreateEdit("name", maxNameLength, {}))
{
    // Stores just as OK does but ignores the answer, so the dialog stays open for the next item.
    if (!id)
        AddButton("addAnother", "&Add Another", [this] { CanClose(); });
}

bool HolidayItemDialog::CanClose()
{
    // Nothing is stored without a name. Since Add Another clears the name, OK can then end a
    // series of additions.
    if (m_name->text().trimmed().isEmpty())
        return true;
    const Result result = StoreItem();
    if (result == Result::NameExists)
        return Refuse(m_name, "Duplicate name");
    if (result != Result::Ok) {
        ShowWarning(DescribeResult(result));
        // A full table lets the dialog close; after other errors it stays open with the entries
        // kept.
        return result == Result::TableFull;
    }

    emit Stored();
    m_name->clear();
    ClearFields();
    m_name->setFocus();
    return true;
}

QListWidgetItem* AddItemWithId(QListWidget& list, const QString& text, int id)
{
    // Passing the list appends the line and makes the list its owner.
    auto* item = new QListWidgetItem(text, &list);
    item->setData(Qt::UserRole, id);
    return item;
}

int IdOf(const QListWidgetItem& item)
{
    // A line without a stored id gives 0.
    return item.data(Qt::UserRole).toInt();
}

QListWidget* CreateMultipleChoiceList(const QString& name)
{
    auto* list = Named<QListWidget>(name);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    return list;
}

std::set<int> SelectedIds(const QListWidget& list)
{
    std::set<int> ids;
    for (const QListWidgetItem* item : list.selectedItems())
        ids.insert(IdOf(*item));
    return ids;
}

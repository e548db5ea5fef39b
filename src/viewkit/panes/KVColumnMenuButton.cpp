/*
 * Rebuilds the column menu whenever it is about to open, so that it follows the host's current
 * column set. Each hidden column that has a caption, apart from the links column, becomes an entry
 * in the main menu or in the custom fields submenu, with a status tip. Choosing one appends the
 * column to the set and, if that succeeds, emits the signal.
 */
#include "viewkit/panes/KVColumnMenuButton.h"

#include "ui/Icons.h"
#include "viewkit/columns/KVColumnSet.h"
#include "viewkit/panes/PaneHost.h"

#include <QMenu>

namespace {

struct ColumnName {
    FieldCode code;
    const char* name;
};

constexpr ColumnName ColumnNames[] = {
    {FieldCode::Priority, "a priority"},
    {FieldCode::Who, "a who"},
    {FieldCode::Date, "a date"},
    {FieldCode::DateCreated, "a date"},
    {FieldCode::DateFinished, "a completed date"},
    {FieldCode::Start, "a start date"},
    {FieldCode::ElapsedTime, "a elapsed date"},
    {FieldCode::ModifiedOn, "a last modified date"},
    {FieldCode::OnList, "a on list"},
    {FieldCode::Category, "a category"},
    {FieldCode::NameAndAddress, "a name"},
    {FieldCode::Phone, "a phone"},
    {FieldCode::EmailAddress, "email addresses"},
    {FieldCode::BeginTime, "a begin time"},
    {FieldCode::Duration, "a duration"},
    {FieldCode::Incoming, "a incoming"},
    {FieldCode::CallOrExpenseType, "a type"},
    {FieldCode::EntryType, "a entry type"},
    {FieldCode::Amount, "a amount"},
    {FieldCode::MailTo, "a receiver"},
    {FieldCode::Owner, "a sender"},
    {FieldCode::Status, "a status"},
};

// Custom fields are numbered from their zero-based index plus one: index 0 gives "Add a custom
// field 1 column to current view". A code that is neither a custom field nor in the table gets an
// empty tip.
QString StatusHelp(FieldCode code)
{
    const QString pattern = "Add %1 column to current view";
    if (const std::optional<int> index = CustomFieldIndex(code))
        return pattern.arg(QString("a custom field %1").arg(*index + 1));
    const auto* column = std::ranges::find(ColumnNames, code, &ColumnName::code);
    return column == std::end(ColumnNames) ? QString() : pattern.arg(column->name);
}

} // namespace

KVColumnMenuButton::KVColumnMenuButton(PaneHost& host, QWidget* parent)
    : OXMenuButton("column-add", "Add a column", parent)
    , m_host(host)
    , m_customFields(new QMenu("Custom Fields", menu()))
{
    setObjectName("columnButton");
    // It stands on the view's own colour, which is light on any palette.
    setIcon(IconOnLight("column-add"));
    setCursor(Qt::ArrowCursor);
    setStyleSheet("QToolButton { border: none; } QToolButton::menu-indicator { image: none; }");
    connect(menu(), &QMenu::aboutToShow, this, &KVColumnMenuButton::BuildMenu);
}

void KVColumnMenuButton::BuildMenu()
{
    // QMenu::clear deletes only actions that the menu owns, and a submenu's action belongs to the
    // submenu, which therefore survives. Its own entries need the second clear, or they would pile
    // up with each opening.
    menu()->clear();
    m_customFields->clear();
    // A view whose columns are fixed hides the button, but keys can still reach it before the pane is first laid out.
    const KVColumnSet* columns = m_host.ColumnSet();
    if (!columns)
        return;
    for (const KVColumnSet::Column& column : columns->Columns()) {
        QString caption = m_host.GetSortCaption(column.code);
        if (column.shown || caption.isEmpty() || column.code == FieldCode::Links)
            continue;
        QMenu* target = CustomFieldIndex(column.code) ? m_customFields : menu();
        // A menu reads a single ampersand as a shortcut mark, so it is doubled: "R&D" is passed as
        // "R&&D".
        QAction* action = target->addAction(caption.replace('&', "&&"));
        action->setStatusTip(StatusHelp(column.code));
        // Captures the code by value, as the column reference ends with the loop pass.
        connect(action, &QAction::triggered, this, [this, code = column.code] { CmAddColumn(code); });
    }
    menu()->addMenu(m_customFields);
}

void KVColumnMenuButton::CmAddColumn(FieldCode code)
{
    KVColumnSet* columns = m_host.ColumnSet();
    if (columns && columns->AppendColumn(code))
        emit ColumnAdded();
}

// What the dialogs for a country and for a holiday share: a name, and adding one after another.
#pragma once

#include "os/Result.h"
#include "ui/OXDialog.h"

#include <optional>
#include <set>

class OXEdit;
class OXHolidayList;
class QListWidget;
class QListWidgetItem;

class HolidayItemDialog : public OXDialog {
    Q_OBJECT

signals:
    /// The working copy has changed.
    void Stored();

protected:
    /// Without an id the dialog adds. `noun` completes its title.
    HolidayItemDialog(HelpContext context, QWidget* parent, const QString& noun, OXHolidayList& holidays,
                      std::optional<int> id, int maxNameLength);

    /// Adds or modifies the item, whose name is not empty.
    virtual Result StoreItem() = 0;
    /// Makes the fields ready for the next item to add.
    virtual void ClearFields() = 0;

    OXHolidayList& m_holidays;
    const std::optional<int> m_id;
    OXEdit* const m_name;

private:
    bool CanClose() override;
};

QListWidgetItem* AddItemWithId(QListWidget& list, const QString& text, int id);
int IdOf(const QListWidgetItem& item);
/// A list in which a click selects or deselects a line, and the ids of its selected lines.
QListWidget* CreateMultipleChoiceList(const QString& name);
std::set<int> SelectedIds(const QListWidget& list);

// The entry dialog's pages that list the entries linked to the edited one.
#pragma once

#include "shell/Services.h"

#include <QWidget>

class OXEntry;
class PendingLinks;
class QComboBox;
class QLayout;
class QMenu;
class QPushButton;
class QTreeWidget;

enum class LinksPageKind {
    /// Every type, with a filter.
    LinkedEntries,
    Meetings,
    /// The tasks still to be done.
    Tasks,
    PhoneCalls,
};

class LinksPage : public QWidget {
    Q_OBJECT

public:
    /// The entry and the pending links, which a dialog's pages share, must outlive it. It is empty until RefreshList.
    LinksPage(LinksPageKind kind, const OXEntry& edited, PendingLinks& pending, bool readOnly,
              QWidget* parent = nullptr);

    /// Lists the linked entries of the page's kind, and of the filter's type unless that is EntryType::Multiple.
    void RefreshList(EntryType filter = EntryType::Multiple);

signals:
    /// The dialog answers by opening one for a new entry, which is to be linked to its own once it is saved.
    /// `prefill` may be empty.
    void NewItemWanted(EntryType type, const EntryEditing::Prefill& prefill);

private:
    QLayout* CreateButtons(bool readOnly);
    QMenu* CreateAddMenu();
    void CreateFilter();
    bool Accepts(const OXEntry& entry) const;
    EntryId SelectedId() const;
    void EnableButtons();
    void NewItem();
    void ModifyItem();
    void DeleteItem();
    void FinishItem();
    void BreakLink();

    LinksPageKind m_kind;
    const OXEntry& m_edited;
    PendingLinks& m_pending;
    /// The type chosen in the filter of the linked entries, EntryType::Multiple for all.
    EntryType m_filter = EntryType::Multiple;
    QTreeWidget* m_list;
    /// Of the linked entries of every type only.
    QComboBox* m_filterBox = nullptr;
    /// Those that need a selected entry.
    QList<QPushButton*> m_itemButtons;
};
